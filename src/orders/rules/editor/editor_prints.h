// The papers that are printed from the order editor. Each function returns false when the user cancelled the print.
#pragma once

#include "lib/context.h"
#include "lib/order_line.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::orders {

/// The list for the store of those `parts` that it has yet to issue. Throws a Refusal when there are none.
bool print_parts_to_issue(Context& ctx, const Zlecenia& order, const OrderLines& parts);
/// The sheet on which the client accepts provisional lines.
bool print_acceptance_sheet(Context& ctx, const Zlecenia& order, const OrderLines& lines);
/// The order's DTR parts order.
bool print_dtr(Context& ctx, const Zlecenia& order);

}  // namespace vuk::orders
