// An order's lines as its prints and the board's summary show them: labour valued as at closing, and parts at the
// prices stored with them.
#pragma once

#include "orders/rules/order.h"

namespace vuk::orders {

/// The order forms have room for this many labour lines.
inline constexpr int printed_labour_rows = 16;

struct PrintedLines {
    /// By damage code and number. Labour is numbered from 1 and has its minutes on the time clock; parts have number 0.
    /// Hidden members of packages are left out, and blank lines fill the labour up to `printed_labour_rows`.
    OrderLines lines;
    /// Without the blank ones.
    int labour_count = 0;
};

/// It writes nothing. A part whose price list cannot be opened keeps the name stored with it.
PrintedLines printed_lines(const Context& ctx, const Zlecenia& order);

/// Works the parts' `cenar` out afresh from their list prices and discounts, before `printed_lines`. It does so only
/// for an open order that nobody is editing or closing: any other keeps the prices that the editor or the closing
/// stored.
void reprice_for_print(Context& ctx, const Zlecenia& order);

struct OrderSummary {
    /// Each line has its `ilosc`, its unit price in `cenar` and its `wartosc`, which is 0 for a hidden package member.
    /// Parts are at their sale price on an order that the client pays for, and otherwise at their purchase price.
    OrderLines labour, parts;
    Decimal labour_sum, parts_sum;
    /// Every part is issued, or reserved in full.
    bool parts_in_order = true;
};

/// It reads no warehouse and writes nothing.
OrderSummary order_summary(const Context& ctx, const Zlecenia& order);

}  // namespace vuk::orders
