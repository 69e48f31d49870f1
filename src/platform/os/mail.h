// E-mail is never sent from here: it is written as an unsent draft, which the user's mail program shows.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "platform/base/path.h"

namespace vuk::os {

class Desktop;

struct MailDraft {
    /// Addresses, each bare or as "Name <address>", separated by ";" or ",".
    QString to;
    QString cc;
    QString subject;
    QString html;
    std::vector<Path> attachments;
};

/// The draft as the bytes of an .eml file. No value can add a header or a part to it.
QByteArray eml(const MailDraft& draft);

/// Writes the draft to `file`, whose name ends in ".eml", and shows it. False when no mail program opens it.
bool show_draft(Desktop& desktop, const MailDraft& draft, const Path& file);

}  // namespace vuk::os
