// The help topics. Their texts are the files in src/settings/help, each named after its topic's code.
#pragma once

#include <QString>
#include <QStringList>

namespace vuk::settings {

struct HelpTopic {
    QString title;
    QString text;
};

QStringList help_codes();
/// The code is compared exactly. An unknown one gives no title and a text that says so.
HelpTopic help_topic(const QString& code);

}  // namespace vuk::settings
