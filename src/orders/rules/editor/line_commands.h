// Deleting and replacing the lines of the order that is being edited. Each command is one transaction, stock included.
#pragma once

#include "lib/order_line.h"
#include "lib/warehouse.h"
#include "orders/rules/order.h"

namespace vuk::orders {

/// Whether a deleted line goes into the register of declined work, from which a later order can take it.
enum class KeepForLater { No, Yes };

/// The hidden members of a collective line become ordinary lines.
void delete_labour_line(Context& ctx, const Zlecenia& order, const OrderLine& line, KeepForLater keep);

/// The row behind a line of the parts list; nothing when it has been deleted meanwhile.
std::optional<Rezerw> reservation_of(const Context& ctx, const OrderLine& line);

/// Throws a Refusal when the warehouse or the store of a line to be corrected cannot be opened; the editor then closes.
void check_store_for_correction(const Context& ctx, const Rezerw& line);
/// The store that gets the line's reservation back; nothing for a line of store 0. A Refusal when it is out of reach.
std::optional<Store> store_for_deletion(const Context& ctx, const Rezerw& line);
void delete_parts_line(Context& ctx, const Zlecenia& order, const std::optional<Store>& store, const Rezerw& line,
                       KeepForLater keep);

/// Puts the item `index` in place of the line's part, and reserves it in the line's own store.
void substitute_parts_line(Context& ctx, const Rezerw& line, int index, int buyer);

}  // namespace vuk::orders
