// The lines that are provisional until the client agrees to them, and his answers.
#pragma once

#include "lib/order_line.h"
#include "orders/rules/order.h"

namespace vuk::orders {

/// The provisional lines of the editor's two lists, none of them accepted. The `wartosc` of labour stays as it is,
/// before its discount; that of a part is at its sale price.
OrderLines lines_to_accept(const OrderLines& labour, const OrderLines& parts);

inline bool is_accepted(const OrderLine& line) { return is_yes(line.akcept); }

/// Both are net.
struct AcceptanceSums {
    Decimal all, accepted;
};
AcceptanceSums acceptance_sums(const OrderLines& lines);

/// Makes the accepted lines ordinary ones. Those without an adviser get the user as theirs.
void register_accepted_lines(Context& ctx, OrderKey order, const OrderLines& lines);

}  // namespace vuk::orders
