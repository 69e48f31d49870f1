// A vehicle's past work orders, ours and other branches', and the administrator's corrections of ours.
#pragma once

#include "lib/context.h"
#include "lib/order_line.h"
#include "schema/vuk/hist_zl.h"
#include "schema/vuk/hist_zp.h"
#include "schema/vuk/rezerw.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::vehicles {

/// In any status, by number. Vehicle 0 has none.
std::vector<Zlecenia> orders_of_vehicle(const Context& ctx, int vehicle);
/// A listed order as it is stored now, among its vehicle's. One that is gone keeps the list's number, date, reading,
/// status and advisers, without its texts, marks and photos, and with record 0, so that nothing is stored in it.
Zlecenia order_as_stored(const Context& ctx, const Zlecenia& listed);
/// Each order of each branch once; only a whole VIN finds any.
std::vector<HistZl> branch_orders(const Context& ctx, const QString& vin);
std::vector<HistZp> branch_order_lines(const Context& ctx, const HistZl& order);

/// "płatne", "wewnętrzne", "gwarancyjne" or nothing.
QString order_type_word(const QString& type);
/// "aktywne", "archiwalne", "skasowane" or nothing.
QString order_status_word(const QString& status);
QString adviser_caption(const Context& ctx, int code);
/// The mechanics' time-clock records of an order, as text.
QString time_records_text(const Context& ctx, int order_number);

/// The catalogue's operations, then the additional lines, as working lines with their code in `kod_prod`, their
/// units, rate, mechanics and shares, the standard rate of VAT and their record in `rekord`; then the parts, marked
/// `typ_oper` "T", with their quantity and prices in `n_ilosc`, `n_cena`, `n_cenar` and `n_cenas`.
OrderLines work_done(const Context& ctx, const Zlecenia& order);
/// Whether a line of `work_done` is a part.
bool is_part_done(const OrderLine& line);
/// What the list of the work done shows of a line: the quantity, the price and the remark.
Decimal quantity_done(const OrderLine& line);
Decimal price_done(const OrderLine& line);
QString remark_done(const OrderLine& line);

/// The path of an order's photo, for slots 1 to 8.
QString Zlecenia::*photo_slot(int slot);
/// A Refusal when the path is longer than the slot can hold.
void attach_photo(Context& ctx, const Zlecenia& order, int slot, const Path& file);

/// Closed becomes open, open becomes deleted, and anything else becomes closed.
QString next_status(const QString& status);
QString status_question(const QString& status);
/// None of the corrections is stamped.
template <class T>
void correct_order(Context& ctx, const Zlecenia& order, T Zlecenia::*field, const T& value) {
    ctx.write([&](db::Tx& tx) { tx.change(order, [&](Zlecenia& row) { row.*field = value; }); });
}
/// Only the stored part of a line of `work_done` goes; the store's stock is left as it is.
void strike_out_part(Context& ctx, const OrderLine& line);

}  // namespace vuk::vehicles
