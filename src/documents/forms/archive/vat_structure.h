// "Struktura VAT-u": a document's amounts by rate, which an administrator may repair.
#pragma once

#include "lib/context.h"
#include "schema/vuk/faktury.h"

namespace vuk::documents {

void vat_stru(Context& ctx, const Faktury& document);

}  // namespace vuk::documents
