// An administrator's repairs of an archived document that reach beyond its header. Each is one transaction.
#pragma once

#include "lib/context.h"
#include "lib/vat.h"

namespace vuk::documents {

/// Its lines, which are bound to it by the date, go with it.
void move_to_date(Context& ctx, const Faktury& document, Date date);
/// Its order and the order's other documents go with it. Refuses a station outside 1 to 8.
void move_to_station(Context& ctx, const Faktury& document, int station);

/// With its lines. The counters and the order stay as they are.
void delete_document(Context& ctx, const Faktury& document);
void restore_document(Context& ctx, const Faktury& document);

/// Stores the amounts, the gross and VAT that they add up to, and the summary line and account of `typed`.
void save_vat_structure(Context& ctx, const Faktury& typed, const VatTotals& totals);

}  // namespace vuk::documents
