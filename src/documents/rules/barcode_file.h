// The work order's barcode as a picture in the data folder, for the layouts that name it as a file.
#pragma once

#include "lib/context.h"

namespace vuk::documents {

/// "b_" and the order's number in six digits, ".jpg": written when made, deleted when it goes. A picture that cannot
/// be written leaves the layouts without a barcode; they print all the same.
class BarcodeFile {
public:
    BarcodeFile(const Context& ctx, int station, int order_number);
    ~BarcodeFile();
    BarcodeFile(const BarcodeFile&) = delete;
    BarcodeFile& operator=(const BarcodeFile&) = delete;

    const Path& file() const { return file_; }

private:
    Path file_;
};

}  // namespace vuk::documents
