/*
 * Keeps an order's barcode on disk as a picture while the object lives; a standard exception from
 * writing or deleting it goes no further.
 */
#include "documents/rules/barcode_file.h"

#include "lib/barcodes.h"
#include "platform/base/text.h"

namespace vuk::documents {

BarcodeFile::BarcodeFile(const Context& ctx, int station, int order_number)
    : file_(ctx.data_folder / ("b_" + strzero(order_number, 6) + ".jpg")) {
    try {
        file_.write(draw_ean(order_barcode(station, order_number).pattern, 2, 1));
    } catch (const std::exception&) {
        // Without the picture a layout shows no barcode.
    }
}

BarcodeFile::~BarcodeFile() {
    // An exception that left a destructor would end the program.
    try {
        if (file_.exists()) file_.remove();
    } catch (const std::exception&) {
    }
}

}  // namespace vuk::documents
