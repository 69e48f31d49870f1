// An order's lines grouped by their damage code `ssl`. A code can be made a collective operation: one line at a fixed
// price, behind which the code's other lines are hidden.
#pragma once

#include <vector>

#include "lib/order_line.h"
#include "orders/rules/order.h"

namespace vuk::orders {

struct DamageCode {
    QString ssl;
    bool collective = false;
    /// Of the collective line.
    Decimal price;
    /// Of the other lines, hidden or not: after their discounts, and at the parts' purchase prices.
    Decimal members_value, members_cost;

    Decimal proposed_price() const { return collective ? price : members_value; }
};

/// What a line of the editor's lists would be worth if it were not hidden, and what a part cost us.
Decimal member_value(const OrderLine& line);
Decimal member_cost(const OrderLine& line);

/// By code, and within a code the labour before the parts.
OrderLines lines_by_damage_code(OrderLines labour, const OrderLines& parts);
/// By code, and within a code by line number: the order in which an order's papers and its closing number the codes.
void sort_by_damage_code(OrderLines& lines);
/// The codes of such a list, in its order.
std::vector<DamageCode> damage_codes(const OrderLines& sorted_lines);

/// A line that would be left hidden with no collective line to pay for it becomes an ordinary one.
void change_damage_code(Context& ctx, OrderKey order, const OrderLine& line, const QString& code);
/// Follows every change of a line's code: lines left hidden without a collective line would never be billed.
void settle_recoded_line(const Context& ctx, db::Tx& tx, OrderKey order, const QString& old_code,
                         const QString& new_code);

struct CollectiveOperation {
    QString code;
    Decimal price;
    QString opis_1, opis_2;
};
/// Adds or updates the code's collective line and hides its other lines. Refuses an operation without a description,
/// or at a price below `least_price`: the purchase value of the parts of the code chosen in the list.
void make_collective(Context& ctx, OrderKey order, const CollectiveOperation& operation, Decimal least_price);
/// Deletes the code's collective lines and shows the others again. False when there was nothing to change.
bool dissolve_collective(Context& ctx, OrderKey order, const QString& code);
/// Makes the code's hidden lines ordinary, and says how many there were.
int show_member_lines(const Context& ctx, db::Tx& tx, OrderKey order, const QString& code);

/// Lets `edit` change the stored row behind a line of the editor's lists, whichever of the three tables holds it.
template <class Edit>
void change_line_row(const Context& ctx, db::Tx& tx, OrderKey order, const OrderLine& line, Edit edit) {
    const db::Condition this_row = db::Column::recno() == line.rekord;
    if (line.typ_rek == LineSource::Operation) tx.change_all(operations_of(ctx, order).where(this_row), edit);
    if (line.typ_rek == LineSource::Additional) tx.change_all(additional_lines_of(ctx, order).where(this_row), edit);
    if (line.typ_rek == LineSource::Part) tx.change_all(parts_of(ctx, order).where(this_row), edit);
}

}  // namespace vuk::orders
