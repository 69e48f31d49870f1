// Finding a work order and the rows of its lines.
#pragma once

#include "lib/context.h"
#include "lib/order_line.h"
#include "lib/vehicle_cards.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::orders {

/// In any status. An order's number is unique across all vehicles and stations.
using vuk::find_order;
/// Only when it belongs to this vehicle card.
std::optional<Zlecenia> find_order(const Context& ctx, int card, int number);
std::optional<Zlecenia> find_open_order(const Context& ctx, int number);

bool is_open(const Zlecenia& order);

/// A parts line can name stores 1 to this.
inline constexpr int last_store_number = 99;

/// What ties a line to its order. An order that is not saved yet has one too, so it is not the row itself.
struct OrderKey {
    OrderKey() = default;
    OrderKey(int card, int number) : pozycja(card), zlecenie(number) {}
    OrderKey(const Zlecenia& order) : OrderKey(order.pozycja, order.zlecenie) {}

    int pozycja = 0;
    int zlecenie = 0;
};

/// The labour rows stand by line number, the parts by index.
db::Query<ZlecOp> operations_of(const Context& ctx, OrderKey order);
db::Query<ZlecDod> additional_lines_of(const Context& ctx, OrderKey order);
db::Query<Rezerw> parts_of(const Context& ctx, OrderKey order);

/// The catalogue's entry for an operation code, or a blank one.
Operacje catalogue_operation(const Context& ctx, const QString& code);

/// The catalogue lines and then the additional ones, described but not priced. The additional ones have no `kod`.
OrderLines labour_lines(const Context& ctx, OrderKey order);

/// The rate of the line's own code; failing that of the order's (`typ_cen`); failing that the basic rate "0".
Decimal hourly_rate(const Context& ctx, const QString& line_code, const QString& order_code);

}  // namespace vuk::orders
