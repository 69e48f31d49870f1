// An order's parts lines are its reservations. Each function here changes a line and its store's available stock
// together, from what both hold at that moment, so the available stock plus the reservations never changes.
// `own_store` in line_stores.h finds the store to charge.
// They throw a Refusal, which undoes the caller's transaction, when the line no longer allows the change.
#pragma once

#include "lib/context.h"
#include "lib/warehouse.h"
#include "schema/hox/cennik.h"
#include "schema/vuk/rezerw.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::hox {

/// What the store has issued for the line: ready, sold or booked as cost.
Decimal issued_quantity(const Rezerw& line);
/// Whether the line's system digit and store number are this store's.
bool is_from_store(const Rezerw& line, const Store& store);

/// Appends `line` as a line of `store`, and reserves as much of `wanted` as its quantity and the free stock allow.
/// The item gets an empty stock row when it has none. Prices and stamps are the caller's.
Rezerw add_parts_line(const Context& ctx, db::Tx& tx, const Store& store, Rezerw line, Decimal wanted);

/// Sets the line's quantity, not below what was issued, and its reservation, not above the rest. A decrease is given
/// back whole; an increase is limited to the free stock. Refuses a line that is gone or of another store, and a
/// quantity below what the warehouse has already ordered.
Rezerw change_parts_line(db::Tx& tx, const Store& store, const Rezerw& line, Decimal quantity, Decimal reservation);

/// Refuses a line that has warehouse documents or that the warehouse has ordered. Call it before asking the user.
void check_removable(const Rezerw& line);
/// Deletes the line and gives its reservation back. Without a store, only a line of store 0 can be deleted.
void remove_parts_line(db::Tx& tx, const std::optional<Store>& store, const Rezerw& line);

/// Only a line with a quantity, and with nothing reserved or issued, may get another part.
bool can_substitute(const Rezerw& line);
/// Puts `item` in place of the line's part, with its own name and its prices for `buyer`, and reserves what the line's
/// store has free of it. The line's quantity and discounts stay.
Rezerw substitute_part(const Context& ctx, db::Tx& tx, const Store& store, const Rezerw& line, const Cennik& item,
                       int buyer);

/// Deletes the parts lines that carry the order's number under another vehicle card, and gives their reservations back.
/// It is housekeeping: it waits for no other workstation, and leaves a reserved line whose store is out of reach.
void remove_stale_parts_lines(Context& ctx, const Zlecenia& order);

}  // namespace vuk::hox
