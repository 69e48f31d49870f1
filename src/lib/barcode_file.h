// A barcode as a picture file, for the layouts that show it from a file: a work order's, or a code card's.
#pragma once

#include "lib/context.h"

namespace vuk {

/// "doks\tmp_" and the code, ".jpg", in the data folder: where a barcode that a layout lists is drawn. Makes the
/// folder when it is missing.
Path listed_barcode_picture(const Context& ctx, const QString& code);

/// The bars' picture, written when made and deleted when it goes. A picture that cannot be written leaves the layout
/// without a barcode; it prints all the same.
class BarcodeFile {
public:
    /// The pattern's bars at the width of two dots a module.
    BarcodeFile(Path file, const QString& pattern);
    /// "b_" and the order's number in six digits, ".jpg", in the data folder.
    BarcodeFile(const Context& ctx, int station, int order_number);
    ~BarcodeFile();
    BarcodeFile(const BarcodeFile&) = delete;
    BarcodeFile& operator=(const BarcodeFile&) = delete;

    const Path& file() const { return file_; }

private:
    Path file_;
};

}  // namespace vuk
