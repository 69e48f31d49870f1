/*
 * Makes EAN codes with their bar patterns and draws a pattern as a JPEG in memory. Both generators
 * go through one helper.
 */
#include "lib/barcodes.h"

#include <QBuffer>
#include <QtGui/QImage>

#include "platform/base/text.h"
#include "platform/report/ean.h"

namespace vuk {
namespace {

Barcode barcode_of(const QString& digits, int length) {
    const QString code = report::ean_code(digits);
    // A code that comes out at another length, such as 13 digits where 8 are wanted, is rejected
    // as a whole.
    return code.size() == length ? Barcode{code, report::ean_pattern(code)} : Barcode();
}

}  // namespace

QString k_sum(const QString& digits) {
    return digits.size() == 7 || digits.size() == 12 ? report::ean_check_digit(digits) : QChar(u'!');
}

bool check_ean(const QString& digits) {
    // The length test comes first, so k_sum gets 7 or 12 digits here. "12345670" passes.
    return (digits.size() == 8 || digits.size() == 13) && digits.endsWith(k_sum(digits.chopped(1)));
}

Barcode gen_ean8(const QString& digits) { return barcode_of(digits, 8); }

Barcode gen_ean13(const QString& digits) { return barcode_of(digits, 13); }

Barcode order_barcode(int station, int order_number) {
    // Station 4 and order 123 give "4000123", and the check digit makes it "40001234".
    return gen_ean8(strzero(station, 1) + strzero(order_number, 6));
}

QByteArray draw_ean(const QString& pattern, int module_width, double height_factor) {
    constexpr int jpeg_quality = 80;
    // A factor of 0.7 also becomes 0.5, giving bars of 25 and guards of 27.
    const double factor = height_factor < 1 ? 0.5 : height_factor;
    const report::BarSizes sizes{.module = std::max(module_width, 1),
                                 .bar_height = static_cast<int>(50 * factor),
                                 .guard_height = static_cast<int>(55 * factor),
                                 .margin = 10};
    QBuffer file;
    report::ean_picture(pattern, sizes).save(&file, "JPEG", jpeg_quality);
    return file.data();
}

}  // namespace vuk
