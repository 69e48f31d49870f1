/*
 * Looks up orders and the rows that hang on them, each through a named index, and joins the labour
 * rows with their catalogue entries. Lines are found by the pair of card and order number in
 * `OrderKey`, so an order row can be passed directly.
 */
#include "orders/rules/order.h"

namespace vuk::orders {

std::optional<Zlecenia> find_order(const Context& ctx, int card, int number) {
    return ctx.table<Zlecenia>().match(Zlecenia::by::zlec1, {card, number}).first();
}

// Tests no status itself; the result rests on what the index `zlec4` holds.
std::optional<Zlecenia> find_open_order(const Context& ctx, int number) {
    return ctx.table<Zlecenia>().match(Zlecenia::by::zlec4, {number}).first();
}

bool is_open(const Zlecenia& order) { return order.status == OrderStatus::Open; }

db::Query<ZlecOp> operations_of(const Context& ctx, OrderKey order) {
    return ctx.table<ZlecOp>().match(ZlecOp::by::zlec_op, {order.pozycja, order.zlecenie});
}

db::Query<ZlecDod> additional_lines_of(const Context& ctx, OrderKey order) {
    return ctx.table<ZlecDod>().match(ZlecDod::by::zlec_dod, {order.pozycja, order.zlecenie});
}

db::Query<Rezerw> parts_of(const Context& ctx, OrderKey order) {
    return ctx.table<Rezerw>().match(Rezerw::by::rezerw1, {order.pozycja, order.zlecenie});
}

// The code is sought in capitals, so "ab1" looks for "AB1".
Operacje catalogue_operation(const Context& ctx, const QString& code) {
    return ctx.table<Operacje>().match(Operacje::by::oper1, {code.toUpper()}).first_or_blank();
}

OrderLines labour_lines(const Context& ctx, OrderKey order) {
    OrderLines lines;
    for (const ZlecOp& row : operations_of(ctx, order).all())
        lines.push_back(order_line(row, catalogue_operation(ctx, row.kod)));
    for (const ZlecDod& row : additional_lines_of(ctx, order).all()) lines.push_back(order_line(row));
    return lines;
}

// With a line code that is not valid and an order code "2" that is, the rate of "2" applies; if
// neither is valid, that of "0".
Decimal hourly_rate(const Context& ctx, const QString& line_code, const QString& order_code) {
    const WskcSettings& rates = ctx.settings.wskc;
    if (rates.is_code(line_code)) return rates.rate(line_code);
    return rates.rate(rates.is_code(order_code) ? order_code : "0");
}

}  // namespace vuk::orders
