/*
 * Fills the report data for three papers of the order editor and sends them to print. Each
 * function starts from the letterhead of the order's station, adds title and signatures, then sets
 * the fields that its layout refers to by name, so a renamed key has to be renamed in the layout
 * too. The list for the store goes through the print slot for goods issue, while the other two ask
 * the user for a destination. The result of the print call is handed back unchanged.
 */
#include "orders/rules/editor/editor_prints.h"

#include "lib/barcode_file.h"
#include "lib/barcodes.h"
#include "lib/letterhead.h"
#include "lib/parties.h"
#include "lib/printer_list.h"
#include "lib/vat.h"
#include "lib/vehicle_cards.h"
#include "orders/rules/editor/acceptance.h"
#include "platform/base/text.h"
#include "platform/report/blocks.h"

namespace vuk::orders {

namespace {

bool print_with_dialog(Context& ctx, const QString& layout, const report::Data& data) {
    return ctx.prints().print({.parts = {{layout, data}}, .destination = report::Destination::Ask});
}

/// A blank one for nobody.
Odbiorcy client_or_blank(const Context& ctx, int code) {
    // Lets a paper be printed with empty party fields when the order has no client or the register
    // lacks his code.
    return code == ClientCode::None ? Odbiorcy() : find_client(ctx, code).value_or(Odbiorcy());
}

// Fills three numbered fields, so the prefix "wlc_" gives `wlc_1`, `wlc_2` and `wlc_3`.
void set_party(report::Data& data, const QString& prefix, const Odbiorcy& client) {
    data.set(prefix + "1", client_name(client).trimmed())
        .set(prefix + "2", client.nazwa_3.trimmed())
        .set(prefix + "3", client.nazwa_4.trimmed());
}

}  // namespace

bool print_parts_to_issue(Context& ctx, const Zlecenia& order, const OrderLines& parts) {
    OrderLines to_issue = parts;
    // Provisional parts are left out because the client has not agreed to them yet, and parts with
    // nothing left to issue because the store is done with them.
    std::erase_if(to_issue, [](const OrderLine& line) { return line.is_provisional() || line.unissued().is_zero(); });
    // Checked after the filtering, so a list made up only of provisional or issued parts is
    // refused as well.
    if (to_issue.empty()) throw Refusal("Nie ma nic do wydrukowania...", "Nic z tego...", 4s);

    // Used twice, as the subtitle and as `wz_dokument`. Order 120 at station 1 begins "zlecenie
    // nr: 120-1-", followed by its type and date.
    const QString document = "zlecenie nr: " + str(order.zlecenie) + "-" + str(order.serwis) + "-" + order.typ_zlec +
                             ", z dnia: " + order.data.text();
    report::Data data = letterhead_data(ctx, order.serwis);
    report::set_title(data, {.title = "Części do wydania z magazynu",
                             .subtitle = document,
                             .barcode = order_barcode(order.serwis, order.zlecenie).code});
    report::set_signatures(data, {{"podpis wydającego"}, {"podpis odbierającego"}});
    data.set("wz_dokument", document).set("wz_data", ctx.now().text()).set("order", order);
    data.set_list("lines", to_issue, [](const OrderLine& line) {
        // Starts from all fields of the line and adds the outstanding quantity, which may be less
        // than the ordered one, with three decimals.
        return report::Data(line).set("nazwa", line.opis_1).set_number("to_issue", line.unissued(), 3);
    });
    return print_through(ctx, PrintSlot::GoodsIssue, {.parts = {{"wz_drk", data}}});
}

bool print_acceptance_sheet(Context& ctx, const Zlecenia& order, const OrderLines& lines) {
    const Odbiorcy buyer = client_or_blank(ctx, order.nabywca);
    // Totals are taken over the same lines that are listed below, so the sheet adds up.
    const AcceptanceSums sums = acceptance_sums(lines);
    const Barcode barcode = order_barcode(order.serwis, order.zlecenie);
    report::Data data = letterhead_data(ctx, order.serwis);
    report::set_title(data, {.title = "Pozycje do akceptacji klienta",
                             .subtitle = "zlecenie nr " + str(order.zlecenie) + " z dnia " + order.data.text(),
                             .barcode = barcode.code});
    report::set_signatures(data, {{"podpis doradcy"}, {"data i podpis klienta"}});
    // An unknown vehicle leaves the registration number blank. The gross amounts apply the single
    // rate `glob_vat_a` to the net sums, not line by line: at 23%, 100.00 net gives 123.00 gross.
    data.set("glob_num_rej", find_vehicle(ctx, order.pozycja).value_or(Main()).nr_rej_pl.trimmed())
        .set("dane_dor", employee_caption(ctx, order.mechanik))
        .set("glob_nazwa", join_filled({client_name(buyer), buyer.nazwa_3, buyer.nazwa_4}, "\n"))
        .set("glob_nip", buyer.nip)
        .set("spos_post", "")
        .set_money("net", sums.all)
        .set_money("gross", gross_of(sums.all, ctx.glob_vat_a))
        .set_money("accepted_net", sums.accepted)
        .set_money("accepted_gross", gross_of(sums.accepted, ctx.glob_vat_a));
    // Held for the print: a layout may name the picture.
    const BarcodeFile picture(ctx, order.serwis, order.zlecenie);
    // The picture is optional, whereas the code itself is set in any case on the next line.
    if (picture.file().is_file()) data.set_picture("zlec_bar", picture.file());
    data.set("glob_bar", barcode.code);
    data.set_list("lines", lines, [](const OrderLine& line) {
        // Parts are identified by `kod_prod`, labour by `kod`. A part's quantity has two decimals
        // unless that would lose something: 2.5 prints with two, 2.125 with three. Labour shows no
        // quantity.
        return report::Data(line)
            .set("code", line.is_part() ? line.kod_prod : line.kod)
            .set("description", line.description())
            .set("quantity", line.is_part() ? line.ilosc.text(line.ilosc == line.ilosc.round(2) ? 2 : 3) : QString())
            .set_money("value", line.wartosc)
            .set("answer", is_accepted(line) ? "TAK" : "NIE");
    });
    return print_with_dialog(ctx, "ztmp_drk", data);
}

bool print_dtr(Context& ctx, const Zlecenia& order) {
    // A missing card does not stop the print; its vehicle fields come from a blank one.
    const Main card = find_vehicle(ctx, order.pozycja).value_or(Main());
    const ZdrkSettings& settings = ctx.settings.zdrk;
    report::Data data = letterhead_data(ctx, order.serwis);
    report::set_title(data, {.title = "Formularz " + settings.zdrk_dtr.trimmed(), .subtitle = "zamówienie części"});
    report::set_signatures(data, {{"pracownik stacji", ctx.user.full_name()}, {"właściciel lub osoba upoważniona"}});
    set_party(data, "wlc_", client_or_blank(ctx, order.nabywca));
    // The second party is the client in `dtr_kto`, who may differ from the buyer set above;
    // without one its three fields are blank.
    set_party(data, "kto_", client_or_blank(ctx, order.dtr_kto));
    data.set("order", order)
        .set("zdrk_dealer", settings.zdrk_dealer)
        .set("zdrk_dtr_typ", settings.zdrk_dtr_typ)
        .set("nr_rej", card.nr_rej_pl.trimmed())
        .set("nr_vin", card.nr_nadwoz.trimmed())
        .set("pj_ops", vehicle_description(card))
        .set("pj_pz", order.pozycja)
        .set("dtr_dat", order.data);
    return print_with_dialog(ctx, "dtr_drk2", data);
}

}  // namespace vuk::orders
