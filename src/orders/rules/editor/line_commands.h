// Deleting and replacing the lines of the order that is being edited. Each command is one transaction, stock included.
#pragma once

#include "lib/order_line.h"
#include "lib/warehouse.h"
#include "orders/rules/order.h"

namespace vuk::orders {

/// Whether a deleted line goes into the register of declined work, from which a later order can take it.
enum class KeepForLater { No, Yes };

/// The hidden members of a collective line become ordinary lines. False when the line was deleted meanwhile.
bool delete_labour_line(Context& ctx, const Zlecenia& order, const OrderLine& line);
/// Puts a deleted labour line into the register of declined work.
void keep_labour_line(Context& ctx, const Zlecenia& order, const OrderLine& line);

/// The row behind a line of the parts list; nothing when it has been deleted meanwhile.
std::optional<Rezerw> reservation_of(const Context& ctx, const OrderLine& line);

/// 1 to 99.
bool is_store_number(int number);
/// Throws a Refusal when the warehouse or the store of a line to be corrected cannot be opened; the editor then closes.
/// False, after opening the warehouse, for a line whose store is no store number: the correction stops there.
bool check_store_for_correction(const Context& ctx, const Rezerw& line);
/// The store that gets the line's reservation back; nothing for a line of store 0. A Refusal when it is out of reach.
std::optional<Store> store_for_deletion(const Context& ctx, const Rezerw& line);
void delete_parts_line(Context& ctx, const Zlecenia& order, const std::optional<Store>& store, const Rezerw& line,
                       KeepForLater keep);

/// Puts the item `index` in place of the line's part, and reserves it in the line's own store.
void substitute_parts_line(Context& ctx, const Rezerw& line, int index, int buyer);

}  // namespace vuk::orders
