// What may still be changed on an order's lines at its closing: the mechanics, the cost mark and the line numbers.
// `line` only says which of the draft's lines is meant. All but a typed line number is stored at once.
#pragma once

#include "lib/mechanic_shares.h"
#include "orders/rules/closing/draft.h"

namespace vuk::orders::closing {

/// A line's mechanics stand in slots 1 to this. The first one has the share that the others leave.
inline constexpr int mechanic_slots = 5;
int mechanic_in(const OrderLine& line, int slot);
int share_in(const OrderLine& line, int slot);

void set_mechanic(Draft& draft, const OrderLine& line, int slot, int mechanic);
/// For slots 2 to 5; a slot without a mechanic is left alone. Refuses a share outside 0 to 99, and a sum above 100.
void set_share(Draft& draft, const OrderLine& line, int slot, Decimal percent);

/// What the lines that are not parts are worth to each mechanic, in the order in which the mechanics appear.
std::vector<MechanicTotal> mechanic_totals(const OrderLines& lines);

/// Turns a part that is sold into a cost, or back, with what has been issued of it.
void switch_cost(Draft& draft, const OrderLine& line);

/// Refuses a number that the line's table cannot hold.
void type_line_number(Draft& draft, const OrderLine& line, int number);
void save_line_numbers(Draft& draft);
/// Numbers the catalogue labour, then the additional lines, then the parts, and saves the numbers.
void move_parts_last(Draft& draft);

}  // namespace vuk::orders::closing
