/*
 * Ties a barcode picture to an object's life, dropping errors from writing and removing it.
 */
#include "lib/barcode_file.h"

#include "lib/barcodes.h"
#include "platform/base/text.h"

namespace vuk {

Path listed_barcode_picture(const Context& ctx, const QString& code) {
    return (ctx.data_folder / "doks").make_folder() / ("tmp_" + code + ".jpg");
}

BarcodeFile::BarcodeFile(Path file, const QString& pattern) : file_(std::move(file)) {
    try {
        file_.write(draw_ean(pattern, 2, 1));
    } catch (const std::exception&) {
        // Without the picture a layout shows no barcode.
    }
}

// Order 123 is drawn in "b_000123.jpg".
BarcodeFile::BarcodeFile(const Context& ctx, int station, int order_number)
    : BarcodeFile(ctx.data_folder / ("b_" + strzero(order_number, 6) + ".jpg"),
                  order_barcode(station, order_number).pattern) {}

// An exception that left a destructor would end the program, so it stops here. The file may be
// absent if writing failed.
BarcodeFile::~BarcodeFile() {
    try {
        if (file_.exists()) file_.remove();
    } catch (const std::exception&) {
    }
}

}  // namespace vuk
