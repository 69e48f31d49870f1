// What the board does to a whole order, and when it may.
#pragma once

#include "orders/rules/order.h"

namespace vuk::orders::board {

bool can_edit(const Zlecenia& order);
bool can_close(const Zlecenia& order);
bool can_delete(const User& user, const Zlecenia& order);
bool can_clear_mark(const User& user, const Zlecenia& order);
bool may_reassign(const User& user);

// Each of these throws its Refusal.
void check_editable(const Zlecenia& order);
void check_right_to_close(const Context& ctx, const Zlecenia& order);
void check_right_to_delete(const Context& ctx);
void check_right_to_clear_mark(const Context& ctx);

/// A copy of the header of `source` under the next number, with no lines and its handling not started.
Zlecenia add_additional_order(Context& ctx, const Zlecenia& source);

/// Refuses an order that is not open, is being edited or still has parts to be issued. Its lines stay.
void delete_order(Context& ctx, int number);

/// Copies the orders into the table `new_zlec`, in place of an earlier copy, while everybody goes on working.
void make_salvage_copy(Context& ctx);

}  // namespace vuk::orders::board
