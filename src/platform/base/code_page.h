// The single-byte code pages of files, printers and old data. Inside the program all text is Unicode.
#pragma once

#include <QByteArray>
#include <QString>

namespace vuk {

enum class CodePage {
    Windows1250,
    Cp852,
    Mazovia,
    Ascii,  ///< letters lose their accents
    Utf8,
};

/// A character that the code page lacks loses its accent, or becomes "?".
QByteArray encode(const QString& text, CodePage page = CodePage::Windows1250);
QString decode(const QByteArray& bytes, CodePage page = CodePage::Windows1250);

}  // namespace vuk
