// The bar patterns of EAN-8 and EAN-13 codes (ISO/IEC 15420). A character that is not a digit counts as 0.
#pragma once

#include <QString>

namespace vuk::report {

/// Light modules that a scanner needs before the first bar and after the last.
constexpr int ean_left_margin = 11;
constexpr int ean_right_margin = 10;

/// The modulo-10 check digit of the digits before it.
QChar ean_check_digit(QStringView body);
/// 7 or 12 digits with their check digit, 8 or 13 as they are; empty for any other length.
QString ean_code(const QString& digits);
/// A "1" for each dark module of `ean_code(digits)` and a "0" for each light one: 67, 95 or none.
QString ean_pattern(const QString& digits);
/// Whether the module, counted from 0, belongs to one of the three guards, whose bars are drawn longer.
bool is_ean_guard(const QString& pattern, int module);

}  // namespace vuk::report
