/*
 * Prints the protocol signed when a vehicle is handed over, by pairing a layout name with a set of
 * named values and passing both to the print service. The layout follows from the site, one print
 * setting and the vehicle's kind and make; the values come from the letterhead, the card, its
 * first open order and the client text given by the caller. Both halves test for a German site on
 * their own, so the German layout and the German title and signatures go together only while they
 * use the same test.
 */
#include "vehicles/rules/acceptance_protocol.h"

#include "exchange/rules/damage_picture.h"
#include "lib/codes.h"
#include "lib/letterhead.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "platform/report/blocks.h"
#include "platform/report/print_service.h"

namespace vuk::vehicles {

namespace {

bool is_german_site(const Context& ctx) { return (ctx.data_folder / "LANG.GER").exists(); }

/// The card's client text without the caption of a tax number that the client lacks.
QString client_text(const QString& client) {
    // A caption with a number after it stays: "NIP: 123" is kept, while a line of "NIP:" and
    // blanks goes.
    QStringList lines = client.trimmed().split(u'\n');
    lines.removeIf([](const QString& line) { return line.trimmed() == "NIP:"; });
    return lines.join(u'\n');
}

}  // namespace

// The tests run from the strongest to the weakest: German site, print setting, then kind of
// vehicle. A Mazda truck therefore gets "pro_ci", but "pro_maz" once the setting is "1", and
// "pro_osde" on a German site.
QString acceptance_layout(const Context& ctx, const Main& card) {
    const QString make = card.marka.toUpper();
    const bool mazda = make.contains("MAZDA");
    if (is_german_site(ctx)) return "pro_osde";
    if (ctx.settings.zdrk.zdrk_f[order_print::kp] == "1") return mazda ? "pro_maz" : "pro_os1";
    if (card.rodzaj == VehicleKind::Truck) return "pro_ci";
    if (card.rodzaj == VehicleKind::Van || card.rodzaj == VehicleKind::Other) return "pro_do";
    if (card.rodzaj == VehicleKind::Motorcycle) return make.contains("HAR") ? "pro_mh" : "pro_mt";
    return mazda ? "pro_maz" : "pro_os";
}

report::Data acceptance_data(const Context& ctx, const Main& card, const QString& client, int station) {
    report::Data data = letterhead_data(ctx, station);
    if (is_german_site(ctx)) {
        report::set_title(data, {.title = "FAHRZEUGANNAHMEPROTOKOLL", .note = ctx.today().text()});
        report::set_signatures(data,
                               {{"Unterschrift des Kunden"}, {"Unterschrift des Beraters", ctx.user.full_name()}});
    } else {
        report::set_title(data, {.title = ctx.settings.zdrk.zdrk_n[order_print::kp], .note = ctx.today().text()});
        report::set_signatures(data, {{"podpis klienta"}, {"podpis przyjmującego", ctx.user.full_name()}});
    }
    // A blank protocol, of no vehicle, names no order's contact.
    const Zlecenia order = card.pozycja == 0 ? Zlecenia() : open_orders_of(ctx, card.pozycja).first_or_blank();
    // The flag empties the make in `m_mar` alone; the whole card under "car" still carries it.
    const QString make = ctx.flags().protocol_without_make() ? QString() : card.marka;
    // Each name is set even though it is blank, so the layouts find a value for it when no order
    // fills it in.
    report::Data reception;
    for (const char* name : {"mileage", "fuel", "test_drive", "washing", "cleaning", "remarks"})
        reception.set(name, "");
    return data.set("car", card)
        .set("reception", reception)
        .set("glob_nazwa", client_text(client))
        .set("glob_num_rej", card.nr_rej_pl.trimmed())
        .set("glob_zlec_opis", "")
        .set("glob_prz_opis", card.nast_przeg)
        .set("glob_tc_opis", card.data_tc)
        .set("m_mar", join_filled({make, card.model, card.wersja}))
        .set("m_nrj", card.nr_rej_pl)
        .set("m_vin", card.nr_nadwoz.trimmed())
        .set("m_osoba", join_filled({order.tel_osoba, order.osoba}))
        .set_picture("pic_car", exchange::outline_picture(ctx, card.rodzaj));
}

void print_acceptance_protocol(const Context& ctx, const Main& card, const QString& client) {
    ctx.prints().print({.parts = {{acceptance_layout(ctx, card), acceptance_data(ctx, card, client)}},
                        .destination = report::Destination::Ask});
}

}  // namespace vuk::vehicles
