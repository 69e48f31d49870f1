#include "orders/forms/board/order_columns.h"

#include "orders/rules/board/order_texts.h"

namespace vuk::orders::board {

void add_order_columns(const Context& ctx, ui::Grid<Zlecenia>& list, QString (*remarks)(const Zlecenia&)) {
    list.column("Data", &Zlecenia::data);
    list.column("Pojazd", [&ctx](const Zlecenia& order) { return vehicle_cell(ctx, order); }).whole();
    list.column("Nr.rej.", [&ctx](const Zlecenia& order) { return fun_poj(ctx, order.pozycja, "R"); });
    // The client's name is the longest text of a row: a wide list gives its spare room to it, and a long one widens it.
    list.column("Klient", [&ctx](const Zlecenia& order) { return buyer_cell(ctx, order); }).width(18).stretch().whole();
    list.column("Uwagi", remarks);
    list.column("Termin", &Zlecenia::termin);
    list.column("Godz.", &Zlecenia::termin_g);
    list.column("Pozost", &Zlecenia::czas_tmp).header_tooltip("Minuty do terminu");
    list.column("Opóźn.", &Zlecenia::opoznienie).decimals(0);
}

}  // namespace vuk::orders::board
