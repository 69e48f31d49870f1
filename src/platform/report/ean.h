// The bar patterns of EAN-8 and EAN-13 codes (ISO/IEC 15420). A character that is not a digit counts as 0.
#pragma once

#include <QString>

class QImage;

namespace vuk::report {

/// The modulo-10 check digit of the digits before it.
QChar ean_check_digit(QStringView body);
/// 7 or 12 digits with their check digit, 8 or 13 as they are; empty for any other length.
QString ean_code(const QString& digits);
/// A "1" for each dark module of `ean_code(digits)` and a "0" for each light one: 67, 95 or none.
QString ean_pattern(const QString& digits);

/// The measures of a barcode's picture, in pixels.
struct BarSizes {
    int module = 1;
    int bar_height = 50;
    int guard_height = 55;
    /// Above the bars and below the guards.
    int margin = 0;
};

/// Black bars on white, between the light margins that a scanner needs.
QImage ean_picture(const QString& pattern, const BarSizes& sizes);

}  // namespace vuk::report
