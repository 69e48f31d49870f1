// The demand log `s_grad`, which tells the warehouse what the workshop wanted of the external price list's parts.
#pragma once

#include "lib/warehouse.h"

namespace vuk::hox {

/// Whether the warehouse keeps the log and the external price list has a part number that begins with `text`.
/// It may read that whole list, so ask before the transaction.
bool is_demand_logged(const Context& ctx, const Store& store, const QString& text);

/// A part was put on an order.
void log_demand(const Context& ctx, db::Tx& tx, const Store& store, const QString& part_code, Decimal wanted,
                Decimal available);
/// A part number was searched for; `found_index` is the item with exactly that number, or 0.
void log_search(const Context& ctx, db::Tx& tx, const Store& store, const QString& text, int found_index);

/// Tells the adviser that the log took a row, with the site's own sound "3.MEM" of the data folder where it has one.
void ring_demand_bell(const Context& ctx);

}  // namespace vuk::hox
