// A barcode reader held to a recorded print: the codes that an outside decoder finds on its pages.
#pragma once

#include "kit/site/recorded_prints.h"

namespace vuk::test {

/// Every code on the print's pages, as the reader would type it; the pages are rendered at 150 dpi into `folder`.
QStringList barcodes_on(const Print& print, const Path& folder);

}  // namespace vuk::test
