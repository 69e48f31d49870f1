// Two changes of a single field: an order's marketing actions, and the store number of a parts line.
#pragma once

#include "orders/rules/order.h"

namespace vuk::orders {

using TickedActions = Numbered<bool, 12>;

/// From the order's `akc_mark`, such as "01|05|12|".
TickedActions ticked_actions(const Zlecenia& order);
void save_ticked_actions(Context& ctx, const Zlecenia& order, const TickedActions& ticked);

/// A repair for a wrongly labelled line: no stock moves.
void relabel_store(Context& ctx, const Rezerw& line, int store_number);

}  // namespace vuk::orders
