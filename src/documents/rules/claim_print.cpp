/*
 * Builds the data of the printed warranty claim. `warranty_claim_page` first numbers its own copy
 * of the lines by damage code, and only after that can `set_damages` group them by number.
 * `set_sums` splits the same lines by kind instead. Both add up `claimed_value`, so the sums of
 * the damages and the total of the claim agree.
 */
#include "documents/rules/claim_print.h"

#include <map>

#include "lib/barcodes.h"
#include "lib/letterhead.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "platform/report/blocks.h"

namespace vuk::documents {

namespace {

/// An installation's own layout knows the first codes as `ssl_1` to `ssl_4`.
constexpr int named_codes = 4;

// Hidden and cost lines are worth 0 here. They add nothing to a sum but keep their place in their
// damage's list and in the count `ilr`.
Decimal claimed_value(const OrderLine& line) {
    return line.is_hidden() || line.is_cost() ? Decimal() : line_value(line.ilosc, line.cenar);
}

report::Data line_data(const OrderLine& line) {
    report::Data data(line);
    data.set("code", is_blank(line.kod_prod) ? line.kod : line.kod_prod).set("description", line.description());
    // A third decimal is printed only where the quantity needs it: 1.5 gets two decimals, 0.125
    // gets three.
    data.set("quantity", line.ilosc.text(line.ilosc == line.ilosc.round(2) ? 2 : 3));
    data.set("unit",
             line.is_part() || (line.jedn_miary == LineUnit::Hours && !line.is_flat_rate()) ? line.jedn_miary : "szt");
    return data.set_money("price", line.is_cost() ? Decimal() : line.cenar).set_money("value", claimed_value(line));
}

void set_damages(report::Data& data, const OrderLines& lines) {
    // The map's ascending keys put the damages in the order of their numbers. A group exists only
    // once a line is pushed into it, so `front()` below has a line to read.
    std::map<int, OrderLines> by_number;
    for (const OrderLine& line : lines) by_number[line.ssl_num].push_back(line);
    data.set_list("damages");
    for (const auto& [number, members] : by_number) {
        Decimal sum;
        for (const OrderLine& line : members) sum += claimed_value(line);
        report::Data damage;
        damage.set("ssl_num", number).set("ssl", members.front().ssl.trimmed()).set_money("sum", sum);
        data.add("damages", damage.set_list("lines", members, line_data));
    }
}

void set_sums(report::Data& data, const OrderLines& lines) {
    Decimal labour, outside, parts;
    for (const OrderLine& line : lines) {
        // The test for a part comes first, so a part counts under `parts` whatever its `typ_oper`
        // says.
        const bool material = line.is_part() || line.typ_oper == LineKind::Material;
        (material ? parts : line.typ_oper == LineKind::OutsideService ? outside : labour) += claimed_value(line);
    }
    data.set_money("labour", labour).set_money("outside", outside).set_money("parts", parts);
    data.set_money("total", labour + outside + parts);
}

}  // namespace

QStringList number_damage_codes(OrderLines& lines) {
    QStringList codes;
    for (const OrderLine& line : lines)
        if (!is_blank(line.ssl) && !codes.contains(line.ssl.trimmed())) codes << line.ssl.trimmed();
    // This needs the finished list, because blank codes take the number after the last one. Codes
    // B, blank, A, B are numbered 1, 3, 2, 1; if no line has a code, they all get 1.
    for (OrderLine& line : lines)
        line.ssl_num = static_cast<int>(is_blank(line.ssl) ? codes.size() : codes.indexOf(line.ssl.trimmed())) + 1;
    return codes;
}

report::Part warranty_claim_page(const Context& ctx, const Zlecenia& order, int buyer, OrderLines lines) {
    const Main card = find_vehicle(ctx, order.pozycja).value_or(Main());
    const auto client = find_client(ctx, buyer);
    const WskcSettings& rates = ctx.settings.wskc;
    const QString number = strzero(order.zlecenie, 6);

    report::Data data = letterhead_data(ctx, order.serwis);
    report::set_title(data,
                      {.title = "Wniosek gwarancyjny nr " + number,
                       .subtitle = QString("do zlecenia %1 (%2 - %3) z dnia %4")
                                       .arg(str(order.zlecenie), str(order.serwis), order.typ_zlec, order.data.text()),
                       .barcode = order_barcode(order.serwis, order.zlecenie).code});
    report::set_signatures(data, {{"sporządził", ctx.user.full_name()}, {"zatwierdził"}});
    data.set("order", order).set("car", card).set("wns_nr", number).set("dane_zam", order.num_zam);
    data.set("licznik_km", order.licznik != 0 ? money(order.licznik, 0) + " km" : QString());
    data.set("dane_poj", vehicle_description(card)).set("dane_ktr", client ? client_block(*client) : QString());
    data.set("dane_dor", employee_caption(ctx, order.mechanik));
    data.set_money("stw", rates.is_code(order.typ_cen) ? rates.rate(order.typ_cen) : 1).set("glob_st_k", order.typ_cen);

    const QStringList codes = number_damage_codes(lines);
    // `value` gives an empty string past the end, so with two codes `ssl_3` and `ssl_4` are set
    // but empty. A fifth code appears only under `damages`.
    for (int n = 1; n <= named_codes; ++n) data.set("ssl_" + str(n), codes.value(n - 1));
    data.set("ilr", static_cast<int>(lines.size()));
    set_damages(data, lines);
    set_sums(data, lines);
    return {"zwg_dr", data};
}

}  // namespace vuk::documents
