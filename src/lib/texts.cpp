/*
 * Filters, recodes and formats text for search keys, exchange files and display. Several functions
 * share a few helpers: `keep` drops the characters that fail a test, `translate` swaps characters
 * by their place in two parallel alphabets, and `only_dig` comes before the telephone formats.
 * Results depend on the arguments alone, and the caller's text is not changed.
 */
#include "lib/texts.h"

#include <QRegularExpression>
#include <algorithm>

#include "platform/base/code_page.h"
#include "platform/base/text.h"

namespace vuk {

namespace {

// The two alphabets are parallel, so both must have the same length and order: "ę" stands first
// here and "e" first below. A letter added to one needs its partner in the other.
constexpr QStringView polish_letters = u"ęĘóÓąĄśŚłŁżŻźŹćĆńŃ";
constexpr QStringView plain_letters = u"eEoOaAsSlLzZzZcCnN";
constexpr int tax_key_width = 14;
constexpr int telephone_digits = 9;
constexpr int part_code_width = 20;

bool is_digit(QChar c) { return c >= u'0' && c <= u'9'; }
// The limit of 128 shuts out "ł" and foreign digits, which `isLetterOrNumber` alone would accept.
bool is_letter_or_digit(QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); }

template <class Test>
QString keep(QString text, Test wanted) {
    return text.removeIf([&](QChar c) { return !wanted(c); });
}

/// Puts the character of `to` for each one that stands at the same place in `from`.
template <class Text, class Alphabet>
Text translate(Text text, const Alphabet& from, const Alphabet& to) {
    // Each character is looked up once, so a replacement that also occurs in `from` is not
    // translated again.
    for (auto& c : text) {
        if (const qsizetype at = from.indexOf(c); at >= 0) c = to[at];
    }
    return text;
}

// The letters in the bytes of one code page, in the order of `polish_letters`. `cnv_pl` pairs two
// such rows by position, which works as long as each letter takes exactly one byte.
QByteArray polish_bytes(QChar page, CodePage otherwise) {
    const CodePage named = page == u'W'   ? CodePage::Windows1250
                           : page == u'M' ? CodePage::Mazovia
                           : page == u'L' ? CodePage::Cp852
                                          : otherwise;
    return encode(polish_letters.toString(), named);
}

// With the pattern "XX-XXX" the code "12345" becomes "12-345". A code that runs out early adds
// nothing more for "X", but separators still come: "12" gives "12-", whose end `cnv_prod` takes
// off. A blank ends the pattern.
QString apply_pattern(const QString& code, const QString& pattern) {
    QString shown;
    int next = 0;
    for (const QChar c : pattern) {
        if (c == u' ') break;
        if (c == u'X') shown += code.mid(next++, 1);
        if (QStringView(u"-./").contains(c)) shown += c;
    }
    return shown;
}

}  // namespace

QByteArray cnv_pl(const QByteArray& bytes, QChar from, QChar to) {
    return translate(bytes, polish_bytes(from, CodePage::Cp852), polish_bytes(to, CodePage::Ascii));
}

QString without_polish_letters(const QString& text) { return translate(text, polish_letters, plain_letters); }

QString up_pl(const QString& text) {
    // Letter by letter, so that the length stays: "ß" does not become "SS".
    QString capitals = text;
    for (QChar& c : capitals) c = c.toUpper();
    return capitals;
}

QString only_pl(const QString& text) {
    return keep(text.trimmed(), [](QChar c) {
        return is_letter_or_digit(c) || QStringView(u" ,/!?.-\"").contains(c) || polish_letters.contains(c);
    });
}

QString only_asc(const QString& text, const QString& extra) {
    // An `extra` of "N" widens nothing, because N already passes as an ASCII letter.
    const QString allowed = "*@?!:,.-() _/\"" + extra;
    QString safe = text;
    for (QChar& c : safe) {
        if (!is_letter_or_digit(c) && !allowed.contains(c)) c = u'_';
    }
    return safe;
}

QByteArray utf8encode(const QByteArray& bytes) { return QString::fromLatin1(bytes.constData(), bytes.size()).toUtf8(); }

QString s_xml(const QString& text) {
    // `toHtmlEscaped` must go first: after the other replacements it would turn the "&" of
    // "&apos;" into "&amp;".
    return text.toHtmlEscaped().replace(u'\'', "&apos;").replace(u'\\', "&bsol;").replace(u'/', "&sol;");
}

QString cnv_nip(const QString& tax_number) { return pad_right(keep(tax_number, is_letter_or_digit), tax_key_width); }

// Reversal puts the final digits at the front of the key: "+48 601 234 567" gives "765432106".
QString trans_9(const QString& telephone) {
    QString digits = cnv_kom(telephone);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

QString cnv_kom(const QString& telephone) { return only_dig(telephone).right(telephone_digits); }

QString to_tel(const QString& telephone) {
    const QString digits = only_dig(telephone);
    return digits.size() == telephone_digits ? "48" + digits : digits;
}

QString fk_dop(const QString& suffix) { return is_blank(suffix) ? QString() : "/" + suffix; }

QString cnv_prod(const QString& code, const QString& key, std::span<const PartCodePattern> patterns) {
    if (is_blank(key)) return pad_right(code, part_code_width);
    QString shown = code;
    // The search goes on after a match, so a later entry with the same key wins. Each match starts
    // again from `code`, not from the text already shown. Keys are compared without regard to case
    // or blanks at the end, and with no match the code keeps its own form.
    for (const PartCodePattern& candidate : patterns) {
        if (up_pl(rtrim(candidate.key)) == up_pl(rtrim(key))) shown = apply_pattern(code, candidate.pattern);
    }
    while (shown.endsWith(u'-') || shown.endsWith(u' ')) shown.chop(1);
    return shown.trimmed();
}

QString typ_ozn(const QString& designation) {
    // Positions count from 1: in 205/55R16 the slash is character 4 and the R character 7.
    const auto is = [&](int position, QStringView one_of) { return one_of.contains(substr(designation, position, 1)); };
    if (is(4, u"/") && is(7, u"RTM")) return "1";
    if (is(3, u"xX") && is(6, u".") && is(9, u"RTM")) return "2";
    if (is(3, u"xX") && is(5, u".") && is(8, u"RTM")) return "3";
    return {};
}

QString kw_krop(Decimal number, int width, int decimals) {
    return str(number, width, decimals).trimmed().replace(u'.', u',');
}

QString val_coma(Decimal number, int width, int decimals) { return kw_krop(number, width, decimals); }

Decimal vals(const QString& text) { return Decimal::leading(rep_znak(text.trimmed(), u',', u'.')); }

QString round_spec(Decimal number, int min_decimals) {
    // A decimal is dropped while the shorter rounding still equals the one to four places. For
    // 1.25004 that value is 1.25: three and two places keep it, one does not, so `needed` stops at
    // 2.
    int needed = 4;
    while (needed > 0 && number.round(needed - 1) == number.round(4)) --needed;
    return number.text(std::max(needed, min_decimals));
}

QString add_zero(QString text) {
    // Stops at the first character that is not a blank, so "  7 5" becomes "007 5".
    for (qsizetype at = 0; at < text.size() && text[at] == u' '; ++at) text[at] = u'0';
    return text;
}

quint64 CharToBin(const QByteArray& bytes) {
    quint64 number = 0;
    // Going from the last byte to the first leaves the first in the lowest eight bits: the bytes
    // 1, 2 give 2 * 256 + 1 = 513. The cast to `uchar` keeps bytes from 128 up from turning
    // negative and filling the higher bits.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) number = number << 8 | static_cast<uchar>(*byte);
    return number;
}

QString no_krop(QString text) {
    while (text.size() > 1 && (text.endsWith(u' ') || text.endsWith(u'.'))) text.chop(1);
    return text;
}

QString only_dig(const QString& text) { return keep(text, is_digit); }
QString del_space(QString text) { return text.remove(u' '); }
QString del_znak(QString text, QChar unwanted) { return text.remove(unwanted); }
QString rep_znak(QString text, QChar from, QChar to) { return text.replace(from, to); }
QString fill_space(QString text) { return text.replace(u' ', u'_'); }
QString cnv_kres(QString text) { return text.replace(u'|', u'\r'); }

QString del_ch13(const QString& text) {
    // Blank lines between others stay: "a", "", "b", "" comes back as "a", "", "b", each with its
    // carriage return.
    QStringList lines = split_lines(text);
    while (!lines.isEmpty() && is_blank(lines.last())) lines.removeLast();
    return lines.isEmpty() ? QString() : lines.join(u'\r') + u'\r';
}

bool comp_str(const QString& text, const QString& pattern, int length) {
    // Both sides are brought to `length` first, so a short text counts as filled with blanks, and
    // "?" accepts those blanks too.
    return std::ranges::equal(pad_right(text, length), pad_right(pattern, length),
                              [](QChar c, QChar wanted) { return wanted == u'?' || wanted == c; });
}

bool por_kod(const QString& code, const QString& pattern, int length) { return comp_str(code, pattern, length); }

// Blanks at the end are forgiven, blanks inside are not; a blank name fails, since `all_of` would
// be true for an empty one.
bool test_dos(const QString& text) { return !is_blank(text) && std::ranges::all_of(rtrim(text), is_letter_or_digit); }

QString ind_end(const QString& path) { return path.section(u'\\', -1); }

QString check_letters(const QString& text) {
    static const QRegularExpression other(R"([^0-9A-Za-z =_/\\|\[\]{}()!@#$%&^*\-+,.'`])");
    constexpr int most_blanks = 100;
    const QString kept = rtrim(QString(text).remove(other));
    // A text of 200 characters that keeps 30 is filled up to 130; one of 50 that keeps 30 goes
    // back to 50.
    return kept.leftJustified(std::min(text.size(), kept.size() + most_blanks));
}

/// Each group of `szyfr_c` is this less the character's position and its Windows-1250 code.
constexpr int scramble_base = 9731;

// Positions count from 1, so an "A" (65) in first place becomes 9731 - 1 - 65 = 9665. The same
// letter further on gets another number.
QString szyfr_c(const QString& text, int length) {
    QString digits;
    int position = 0;
    for (const char byte : encode(pad_right(text, length)))
        digits += strzero(scramble_base - ++position - static_cast<uchar>(byte), 4);
    return digits;
}

// The same subtraction backwards: 9731 - 1 - 9665 = 65. Blanks that `szyfr_c` added as padding
// stay in the result.
QString deszyfr_c(const QString& digits, int length) {
    QByteArray bytes;
    for (int position = 1; position <= length; ++position)
        bytes += static_cast<char>(scramble_base - position - digits.mid(4 * (position - 1), 4).toInt());
    return decode(bytes);
}

}  // namespace vuk
