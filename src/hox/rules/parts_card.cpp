/*
 * Prepares a work order's parts card. `card_lines` loads the lines unmarked, `can_mark` tells
 * which of them may be marked, and `card_totals` sums all or just the marked ones. `target_orders`
 * collects the orders that can receive them. The rest builds texts and the transfer file; the
 * database is only read here.
 */
#include "hox/rules/parts_card.h"

#include <set>

#include "hox/rules/reservation.h"
#include "lib/codes.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"

namespace vuk::hox {

namespace {

// Rounding comes before summing, so totals agree with the lines: three lines of 0.33 at 1.01 make
// 3 * 0.33 = 0.99, not 1.00.
Decimal value(Decimal quantity, Decimal price) { return (quantity * price).round(2); }

}  // namespace

std::vector<CardLine> card_lines(const Context& ctx, int vehicle, int order) {
    std::vector<CardLine> lines;
    for (Rezerw& line : ctx.table<Rezerw>().match(Rezerw::by::rezerw1, {vehicle, order}).all()) {
        // The unit is filled in on the loaded copy; nothing is stored.
        if (is_blank(line.jedn_miary)) line.jedn_miary = "szt";
        lines.push_back({line, false});
    }
    return lines;
}

bool can_mark(const Rezerw& line) {
    // For a quantity of 5: 5 reserved and none issued can be marked, so can none reserved and 5
    // issued; 2 reserved and 3 issued cannot.
    return !line.ilosc.is_zero() && (line.rezerwacja.is_zero() || issued_quantity(line).is_zero());
}

CardTotals card_totals(const std::vector<CardLine>& lines, bool marked_only) {
    CardTotals totals;
    for (const CardLine& entry : lines) {
        if (marked_only && !entry.marked) continue;
        const Rezerw& line = entry.line;
        ++totals.lines;
        totals.quantity += line.ilosc;
        totals.value_z += value(line.ilosc, line.cenaz);
        totals.value_r += value(line.ilosc, line.cenar);
        totals.value_d += value(line.ilosc, line.cenas);
    }
    return totals;
}

std::vector<Zlecenia> target_orders(const Context& ctx, int order) {
    std::vector<Zlecenia> targets;
    // Starting with the card's own order keeps it out of the result, and the set keeps an order
    // from being listed twice.
    std::set<int> listed{order};
    const auto add_sub_orders = [&](int main_order) {
        for (const Zlecenia& row : ctx.table<Zlecenia>().match(Zlecenia::by::zlcm, {main_order}).all()) {
            if (row.status == OrderStatus::Open && listed.insert(row.zlecenie).second) targets.push_back(row);
        }
    };
    add_sub_orders(order);
    const auto own = find_open_order(ctx, order);
    // A `zlec_main` of 0 means no main order. If main order 100 has the open sub-orders 101 and
    // 102, the card of 101 gets 102 and then 100. When the card's order is not open itself, only
    // its own sub-orders are listed.
    if (own && own->zlec_main != 0) {
        add_sub_orders(own->zlec_main);
        const auto main_order = find_open_order(ctx, own->zlec_main);
        if (main_order && listed.insert(main_order->zlecenie).second) targets.push_back(*main_order);
    }
    return targets;
}

std::optional<Zlecenia> find_open_order(const Context& ctx, int order, int vehicle) {
    auto query = ctx.table<Zlecenia>().match(Zlecenia::by::zlec4, {order});
    // Vehicle 0 leaves the filter out, so the order number alone decides.
    if (vehicle != 0) query = query.where(&Zlecenia::pozycja, vehicle);
    return query.first();
}

int category_for(const Context& ctx, const QString& order_type) {
    const VukSettings& codes = ctx.settings.vuk;
    if (order_type == OrderType::Internal) return codes.vuk_kat_b;
    if (order_type == OrderType::WarrantyG) return codes.vuk_kat_g;
    // Each type not named here falls to `vuk_kat_p`, so a new order type needs its own branch to
    // get another category.
    return order_type == OrderType::WarrantyC ? codes.vuk_kat_c : codes.vuk_kat_p;
}

QString order_type_remark(const QString& order_type) {
    if (order_type == OrderType::Paid) return "płatne";
    if (order_type == OrderType::Quick) return "szybki serwis";
    if (is_warranty(order_type)) return "gwaracyjne typu: " + order_type;
    return order_type == OrderType::Internal ? "wewnętrzne" : "kosztorys";
}

QString target_description(const std::optional<Zlecenia>& order) {
    if (!order) return "nieznane...";
    return "Zlec." + str(order->zlecenie) + "  (" + order->typ_zlec + ") z dn." + order->data.text() + "\n" +
           order->nr_rej_pl;
}

Path write_transfer_file(const Context& ctx, const Zlecenia& order, const Main& vehicle,
                         const std::vector<CardLine>& lines) {
    // The padded number goes into the heading row and again into each part's row.
    const QString vin = pad_right(vehicle.nr_nadwoz, 20);
    QStringList text{strzero(order.zlecenie, 6) + "|" + strzero(order.pozycja, 6) + "|-- Tymczasowa lista zakupów --|" +
                     vin};
    for (const CardLine& entry : lines) {
        const Rezerw& line = entry.line;
        // The second character of `uzup` goes before the part number: "AX" with part "123" writes
        // "X123". A blank or absent one adds nothing.
        const QString prefix = line.uzup.mid(1, 1).trimmed();
        text << prefix + line.kod_prod.trimmed() + "|" + line.nazwa.trimmed() + "|" + line.ilosc.round(2).text(2) +
                    "|" + vin + "|||";
    }
    const Path file = ctx.path(ctx.user.has_folder) / ("zlecenie_" + str(order.zlecenie) + ".xfr");
    // The last row ends with a line break too.
    file.write(encode(text.join("\r\n") + "\r\n"));
    return file;
}

QString order_caption(const Zlecenia& order) {
    return str(order.zlecenie) + " / " + str(order.serwis) + "-" + order.typ_zlec;
}

QString vehicle_caption(const Main& card) {
    return "[" + str(card.pozycja) + "]  " + card.marka.trimmed() + " " + card.model.trimmed() + " " +
           card.wersja.trimmed() + "  [" + card.nr_rej_pl.trimmed() + "][" + card.nr_nadwoz.trimmed() + "]";
}

}  // namespace vuk::hox
