// Mending orders: moving one to another vehicle, day or client, and making lost headers anew.
#pragma once

#include "orders/rules/order.h"

namespace vuk::orders::board {

struct Assignment {
    Date data;
    int pozycja = 0;
    int nabywca = 0;
};
Assignment assignment_of(const Zlecenia& order);

/// Changes the header, and takes the order's lines and issue documents along to a new vehicle: all or nothing.
/// A new client becomes both buyer and payer.
void reassign_order(Context& ctx, const Zlecenia& seen, const Assignment& wanted);

/// Gives the newest parts lines that have no header an open one at station 8.
void restore_headers_of_parts(Context& ctx);

/// One installation lost a range of orders; its serviceman rebuilds them from what their sales left in the CRM.
bool may_rebuild_lost_orders(const User& user);
void rebuild_lost_orders(Context& ctx);

}  // namespace vuk::orders::board
