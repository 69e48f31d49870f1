// The fixed words of the sales documents' layouts, which serve both languages: `{{t.seller}}`.
#pragma once

#include "platform/report/data.h"

namespace vuk::documents {

report::Data print_captions(bool german);

}  // namespace vuk::documents
