// Fixed-width text: padding, numbers in a width, and pictures.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

#include "platform/base/decimal.h"

namespace vuk {

/// Without the blanks on the right, which is how text is stored.
QString rtrim(QString text);
bool is_blank(QStringView text);

/// Exactly `width` characters: filled on the right (left, both sides), or cut at the end.
QString pad_right(const QString& text, int width, QChar fill = u' ');
QString pad_left(const QString& text, int width, QChar fill = u' ');
QString pad_centre(const QString& text, int width, QChar fill = u' ');

/// `length` characters from the 1-based position `from`, as if the text went on in blanks.
QString substr(const QString& text, int from, int length);

/// The lines of a text whose lines end in CR LF, LF or CR alone. The part after the last line end is a line too.
QStringList split_lines(const QString& text);

/// The parts that are not blank, trimmed and joined.
QString join_filled(const QStringList& parts, const QString& separator = " ");
/// Every part trimmed, blank ones too, joined by single blanks.
QString join_trimmed(std::initializer_list<QString> parts);

/// The number without padding: "12", "12.5".
QString str(Decimal number);
/// The number right-aligned in `width`. Decimals give way when it is too wide, and then it is all asterisks.
QString str(Decimal number, int width, int decimals = 0);
/// As `str`, with zeros for the leading blanks. A minus stays where it was: -5 in 4 is "00-5".
QString strzero(Decimal number, int width, int decimals = 0);

/// The number in a picture such as "999 999.99", where "9" is a digit and other characters stand between the digits.
QString transform(Decimal number, const QString& picture);
/// As `transform`, but all blanks for zero.
QString transzero(Decimal number, const QString& picture);

/// An amount as people read it: "12 345.60".
QString money(Decimal amount, int decimals = 2);

}  // namespace vuk
