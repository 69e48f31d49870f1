// The parts card of a work order: its parts lines with marks, their totals, the orders of its family that can take
// marked lines, and the transfer file for the maker's parts catalogue.
#pragma once

#include <vector>

#include "lib/context.h"
#include "schema/vuk/main.h"
#include "schema/vuk/rezerw.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::hox {

/// A parts line as the card shows it.
struct CardLine {
    Rezerw line;
    bool marked = false;

    bool operator==(const CardLine& other) const { return line.recno == other.line.recno; }
};

/// The order's lines in the order of their items; a line without a unit has "szt".
std::vector<CardLine> card_lines(const Context& ctx, int vehicle, int order);

/// A line can be moved before it is issued, with its reservation, or once it is issued and nothing is reserved any
/// more. A line that is partly issued and still holds a reservation, and a line for nothing, cannot.
bool can_mark(const Rezerw& line);

struct CardTotals {
    int lines = 0;
    Decimal quantity;
    /// At the purchase, the charged and the retail price; each line is rounded to the grosz first.
    Decimal value_z, value_r, value_d;
};
CardTotals card_totals(const std::vector<CardLine>& lines, bool marked_only);

/// The open orders of the card's order family: its sub-orders, then its main order's other sub-orders and the main
/// order itself. The card's own order is never among them.
std::vector<Zlecenia> target_orders(const Context& ctx, int order);
/// The open order of this number and, unless it is 0, of this vehicle.
std::optional<Zlecenia> find_open_order(const Context& ctx, int order, int vehicle = 0);

/// The RW category of parts issued to an order of this type.
int category_for(const Context& ctx, const QString& order_type);
/// "płatne", "szybki serwis" and so on.
QString order_type_remark(const QString& order_type);
/// "Zlec.4567  (P) z dn.2026.03.16" and the registration number below; "nieznane..." for no order.
QString target_description(const std::optional<Zlecenia>& order);

/// "zlecenie_4567.xfr" in the user's folder: the order's parts, marked or not, as the parts catalogue reads them.
Path write_transfer_file(const Context& ctx, const Zlecenia& order, const Main& vehicle,
                         const std::vector<CardLine>& lines);

/// "4567 / 1-P"
QString order_caption(const Zlecenia& order);
/// "[123]  Skoda Fabia Ambition  [PO 12345][TMBxxx]"
QString vehicle_caption(const Main& card);

}  // namespace vuk::hox
