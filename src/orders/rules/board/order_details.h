// Everything that the board shows beside the list about one order. It is all found through the order's keys.
#pragma once

#include "orders/rules/board/order_texts.h"

namespace vuk::orders::board {

/// The order with its vehicle and people, which the monitor shows too.
struct OrderFacts {
    /// Blank when there is no such order or vehicle.
    Zlecenia order;
    Main card;
    DeadlineCaption deadline;
    QString buyer, buyer_mark, adviser;
    /// The mechanics' records on the time clock, and their total. A running one counts until now.
    QString clock_records;
    Decimal clock_hours;
};
OrderFacts order_facts(const Context& ctx, const Zlecenia& order);

struct OrderDetails : OrderFacts {
    /// The commission number, or else the warranty booklet's.
    QString vehicle_papers;
    QString category, loyalty, main_order;
    Decimal handling_hours;
    QString labour, parts;
    Decimal labour_sum, parts_sum;
    bool parts_in_order = false;
};

/// Reads the order afresh; a blank order has blank details. Unless another workstation is writing just now, it also
/// stores the years of loyalty and removes the parts lines that stand under another vehicle.
OrderDetails show_order(Context& ctx, const Zlecenia& order);

}  // namespace vuk::orders::board
