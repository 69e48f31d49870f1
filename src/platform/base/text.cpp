/*
 * Pads, cuts, splits and joins text and lays out numbers for columns. The number functions start
 * from the digits that Decimal gives, already rounded; those with a width or a picture show
 * asterisks where the number does not fit.
 */
#include "platform/base/text.h"

#include <QRegularExpression>

namespace vuk {

QString rtrim(QString text) {
    qsizetype size = text.size();
    while (size > 0 && text.at(size - 1) == u' ') --size;
    if (size != text.size()) text.truncate(size);
    return text;
}

bool is_blank(QStringView text) { return text.trimmed().isEmpty(); }

QString pad_right(const QString& text, int width, QChar fill) { return text.leftJustified(width, fill, true); }
// The fill goes on the left, but a text that is too long still loses its right end: "12345" in 3
// is "123".
QString pad_left(const QString& text, int width, QChar fill) { return text.rightJustified(width, fill, true); }

QString pad_centre(const QString& text, int width, QChar fill) {
    // An odd blank goes to the right: "abc" in 6 gets one before it and two after.
    return pad_right(QString(std::max<qsizetype>(0, (width - text.size()) / 2), fill) + text, width, fill);
}

QString substr(const QString& text, int from, int length) { return pad_right(text.mid(from - 1, length), length); }

QStringList split_lines(const QString& text) {
    static const QRegularExpression line_end("\r\n|\r|\n");
    return text.split(line_end);
}

QString join_trimmed(std::initializer_list<QString> parts) {
    QStringList kept;
    for (const QString& part : parts) kept << part.trimmed();
    return kept.join(u' ');
}

QString join_filled(const QStringList& parts, const QString& separator) {
    QStringList filled;
    for (const QString& part : parts) {
        if (!is_blank(part)) filled << part.trimmed();
    }
    return filled.join(separator);
}

QString str(Decimal number) { return number.text(); }

QString str(Decimal number, int width, int decimals) {
    // Decimals give way first: 1234.56 in 6 places is "1234.6", and in 3 it is "***".
    for (; decimals >= 0; --decimals) {
        const QString digits = number.text(decimals);
        if (digits.size() <= width) return pad_left(digits, width);
    }
    return QString(width, u'*');
}

QString strzero(Decimal number, int width, int decimals) { return str(number, width, decimals).replace(u' ', u'0'); }

QString transform(Decimal number, const QString& picture) {
    const qsizetype point = picture.indexOf(u'.');
    const int decimals = point < 0 ? 0 : static_cast<int>(picture.mid(point).count(u'9'));
    QString digits = number.text(decimals).remove(u'.');
    QString result = picture;
    // Filled from the right: 1234.5 in "999 999.99" has the digits 123450 and becomes "  1
    // 234.50". A minus left alone may take a separator's place, so it stands next to the number.
    for (qsizetype at = picture.size() - 1; at >= 0; --at) {
        if (at == point) continue;
        if (digits.isEmpty()) {
            result[at] = u' ';
        } else if (picture[at] == u'9' || digits == "-") {
            result[at] = digits.back();
            digits.chop(1);
        }
    }
    return digits.isEmpty() ? result : QString(picture).replace(u'9', u'*');
}

QString transzero(Decimal number, const QString& picture) {
    return number.is_zero() ? QString(picture.size(), u' ') : transform(number, picture);
}

QString money(Decimal amount, int decimals) {
    QString digits = amount.text(decimals);
    const qsizetype first = digits.startsWith(u'-') ? 1 : 0;
    const qsizetype end = decimals > 0 ? digits.indexOf(u'.') : digits.size();
    // Works from the right, so places still to come do not shift: 1234567.80 gets blanks at 4 and
    // then 1. Stopping at `first` keeps "-123" from becoming "- 123".
    for (qsizetype at = end - 3; at > first; at -= 3) digits.insert(at, u' ');
    return digits;
}

}  // namespace vuk
