// The EAN codes of work orders, code cards and labels. A layout needs only their digits: see Data::set_barcode.
#pragma once

#include <QByteArray>
#include <QString>

namespace vuk {

struct Barcode {
    /// With the check digit.
    QString code;
    /// "1" for each dark module and "0" for each light one.
    QString pattern;
};

/// The check digit of 7 or 12 digits; "!" for any other length.
QString k_sum(const QString& digits);
/// True for 8 or 13 digits that end in their check digit.
bool check_ean(const QString& digits);

/// 7 (12) digits get their check digit, and 8 (13) are taken as they are. Any other length gives an empty barcode.
Barcode gen_ean8(const QString& digits);
Barcode gen_ean13(const QString& digits);
/// The EAN-8 of a work order: the station's digit and the order's number in six.
Barcode order_barcode(int station, int order_number);

/// The pattern as a JPEG picture without digits, for the screen. A height factor below 1 means a half.
QByteArray draw_ean(const QString& pattern, int module_width, double height_factor = 1);

}  // namespace vuk
