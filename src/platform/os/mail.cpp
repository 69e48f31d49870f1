/*
 * Builds a mail message as bytes and hands the written file to the desktop. `eml` joins the header
 * lines with parts made by `part`, which encodes all content in base64, whether the HTML body or
 * an attachment. Text typed by the user passes through `one_line` before it enters a header, and
 * names and subjects are turned into encoded words.
 */
#include "platform/os/mail.h"

#include <QMimeDatabase>
#include <QRegularExpression>

#include "platform/os/desktop.h"

namespace vuk::os {

namespace {

// Every part is in base64, which has no "-" or "_", so this cannot occur inside one.
const QByteArray boundary = "=_next_part";

// Line breaks are control characters, so a value with CR LF inside cannot start a header of its
// own.
QString one_line(QString text) {
    static const QRegularExpression controls(R"(\p{Cc})");
    return text.replace(controls, " ").simplified();
}

/// Text of any length and alphabet as encoded words, one to a line.
QByteArray encoded_words(const QString& text) {
    constexpr int bytes_per_word = 36;
    QByteArrayList words;
    QByteArray pending;
    const auto flush = [&] { words << "=?UTF-8?B?" + std::exchange(pending, {}).toBase64() + "?="; };
    for (const char byte : one_line(text).toUtf8()) {
        // A byte of the form 10xxxxxx continues a UTF-8 character. Words are cut only before other
        // bytes, so a character is never split: one of four bytes that starts at byte 36 makes a
        // word of 39 bytes, which is 52 in base64 and 64 with its frame, below the 75 that MIME
        // allows.
        const bool inside_character = (byte & 0xC0) == 0x80;
        if (pending.size() >= bytes_per_word && !inside_character) flush();
        pending += byte;
    }
    if (!pending.isEmpty()) flush();
    return words.join("\r\n ");
}

QByteArray address_header(const QByteArray& name, const QString& addresses) {
    // A quoted run counts as a whole, so `"Sales, North" <x>; y` gives two addresses, not three.
    static const QRegularExpression item(R"((?:"[^"]*"|[^;,])+)");
    static const QRegularExpression named(R"re(^"?(.*?)"?\s*(<[^<>]*>)$)re");
    QByteArrayList list;
    for (const QRegularExpressionMatch& found : item.globalMatch(one_line(addresses))) {
        const QString address = found.captured().trimmed();
        const QRegularExpressionMatch parts = named.match(address);
        if (parts.hasMatch()) {
            // An address in brackets without a name leaves just the space in front, which trimming
            // removes.
            list << QByteArray(encoded_words(parts.captured(1)) + " " + parts.captured(2).toUtf8()).trimmed();
        } else if (!address.isEmpty()) {
            list << address.toUtf8();
        }
    }
    return list.isEmpty() ? QByteArray() : name + ": " + list.join(",\r\n ") + "\r\n";
}

QByteArray part(const QByteArray& headers, const QByteArray& content) {
    constexpr int line_width = 76;
    // `headers` must end with a line break, since the next header follows directly; the empty line
    // then closes them.
    QByteArray bytes = headers + "Content-Transfer-Encoding: base64\r\n\r\n";
    const QByteArray text = content.toBase64();
    for (qsizetype at = 0; at < text.size(); at += line_width) bytes += text.mid(at, line_width) + "\r\n";
    return bytes;
}

QByteArray attachment_part(const Path& file) {
    const QByteArray type = QMimeDatabase().mimeTypeForFile(file.name(), QMimeDatabase::MatchExtension).name().toUtf8();
    // MIME forbids base64 for these two families, so an attached message goes out as plain bytes.
    const bool may_be_encoded = !type.startsWith("message/") && !type.startsWith("multipart/");
    return part("Content-Type: " + (may_be_encoded ? type : QByteArray("application/octet-stream")) +
                    "\r\nContent-Disposition: attachment;\r\n filename*=UTF-8''" +
                    one_line(file.name()).toUtf8().toPercentEncoding() + "\r\n",
                file.read());
}

}  // namespace

QByteArray eml(const MailDraft& draft) {
    QByteArray message = "X-Unsent: 1\r\n" + address_header("To", draft.to) + address_header("Cc", draft.cc) +
                         "Subject: " + encoded_words(draft.subject) + "\r\nMIME-Version: 1.0\r\n";
    const QByteArray body = part("Content-Type: text/html; charset=UTF-8\r\n", draft.html.toUtf8());
    // A part begins with its own headers, so here they simply continue those of the message.
    if (draft.attachments.empty()) return message + body;

    const QByteArray next = "--" + boundary + "\r\n";
    message += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n" + next + body;
    for (const Path& file : draft.attachments) message += next + attachment_part(file);
    return message + "--" + boundary + "--\r\n";
}

bool show_draft(Desktop& desktop, const MailDraft& draft, const Path& file) {
    file.write(eml(draft));
    return desktop.open(file);
}

}  // namespace vuk::os
