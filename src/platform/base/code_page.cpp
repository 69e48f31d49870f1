/*
 * Converts text to single bytes and back through one table per code page, in which a character's
 * index is its byte less 128. `encode` searches the table and `decode` indexes it, so each table
 * must hold exactly 128 characters in byte order. Bytes below 128 are ASCII and bypass the tables,
 * and UTF-8 is left to Qt.
 */
#include "platform/base/code_page.h"

namespace vuk {

namespace {

// The characters of bytes 128 to 255.
constexpr QStringView windows_1250 =
    u"€\x81‚\x83„…†‡\x88‰Š‹ŚŤŽŹ\x90‘’“”•–—\x98™š›śťžź"
    u"\u00a0ˇ˘Ł¤Ą¦§¨©Ş«¬\u00ad®Ż°±˛ł´µ¶·¸ąş»Ľ˝ľż"
    u"ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß"
    u"ŕáâăäĺćçčéęëěíîďđńňóôőö÷řůúűüýţ˙";
constexpr QStringView cp_852 =
    u"ÇüéâäůćçłëŐőîŹÄĆÉĹĺôöĽľŚśÖÜŤťŁ×č"
    u"áíóúĄąŽžĘę¬źČş«»░▒▓│┤ÁÂĚŞ╣║╗╝Żż┐"
    u"└┴┬├─┼Ăă╚╔╩╦╠═╬¤đĐĎËďŇÍÎě┘┌█▄ŢŮ▀"
    u"ÓßÔŃńňŠšŔÚŕŰýÝţ´\u00ad˝˛ˇ˘§÷¸°¨˙űŘř■\u00a0";
constexpr QStringView mazovia =
    u"ÇüéâäàąçêëèïîćÄĄĘęłôöĆûùŚÖÜ¢Ł¥śƒ"
    u"ŹŻóÓńŃźż¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0";

QStringView upper_half(CodePage page) {
    switch (page) {
        case CodePage::Windows1250: return windows_1250;
        case CodePage::Cp852: return cp_852;
        case CodePage::Mazovia: return mazovia;
        // `Ascii` ends here. With an empty table `encode` finds no letter and strips accents, and
        // `decode` turns each upper byte into "?".
        default: return {};
    }
}

char without_accent(QChar letter) {
    // Unicode gives the stroked l no decomposition, so both cases are mapped by hand. "ą" does
    // decompose, into "a" and a mark, and keeps the "a".
    if (letter == u'ł') return 'l';
    if (letter == u'Ł') return 'L';
    const QString parts = letter.decomposition();
    return !parts.isEmpty() && parts[0].unicode() < 128 ? parts[0].toLatin1() : '?';
}

}  // namespace

QByteArray encode(const QString& text, CodePage page) {
    if (page == CodePage::Utf8) return text.toUtf8();
    const QStringView upper = upper_half(page);
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar letter : text) {
        if (letter.unicode() < 128) {
            bytes += letter.toLatin1();
        } else {
            // "Ç" stands first in `cp_852`, so its byte there is 128.
            const qsizetype at = upper.indexOf(letter);
            bytes += at < 0 ? without_accent(letter) : static_cast<char>(128 + at);
        }
    }
    return bytes;
}

QString decode(const QByteArray& bytes, CodePage page) {
    if (page == CodePage::Utf8) return QString::fromUtf8(bytes);
    const QStringView upper = upper_half(page);
    // Latin-1 gives each byte the character of the same number, so the loop can read the byte back
    // from the letter.
    QString text = QString::fromLatin1(bytes.constData(), bytes.size());
    for (QChar& letter : text) {
        if (letter.unicode() >= 128) letter = upper.isEmpty() ? u'?' : upper[letter.unicode() - 128];
    }
    return text;
}

}  // namespace vuk
