/*
 * Builds two printable report parts, the vehicle release confirmation and a page with a single
 * picture. The release page starts from the data its caller passes in, adds title, signatures,
 * buyer and vehicle, then the client's statement about leftover faults, and picks its layout last.
 */
#include "documents/rules/release_print.h"

#include "documents/rules/print_captions.h"
#include "documents/rules/print_data.h"
#include "lib/barcodes.h"
#include "platform/report/blocks.h"

namespace vuk::documents {

// The date of the next visit decides the text. Without one the client refuses the repair, and the
// second and third text stay empty. With one, any `uste_dec` other than `Client` is worded as the
// service's decision.
FaultDeclaration fault_declaration(const Zlecenia& order) {
    if (order.newz_data.empty())
        return {"Poinformowany o konsekwencjach nieusunięcia powyższych usterek, nie wyrażam zgody na ich usunięcie"};
    const QString decision = order.uste_dec == FaultsLeftBy::Client ? "decyzja klienta" : "decyzja serwisu";
    return {"Dodatkowe, stwierdzone usterki wg powyższej listy zostaną usunięte podczas kolejnej wizyty - " + decision,
            "Wizytę w serwisie zaplanowano na dzień", order.newz_data.text() + "  " + order.newz_godz};
}

report::Part release_confirmation(const Context& ctx, report::Data data, const Zlecenia& order, int buyer,
                                  const QString& receiving_person) {
    const ZdrkSettings& settings = ctx.settings.zdrk;
    report::set_title(data, {.title = settings.zdrk_n[order_print::po],
                             .subtitle = "Potwierdzenie wydania pojazdu",
                             .barcode = order_barcode(order.serwis, order.zlecenie).code});
    report::set_signatures(
        data, {{"Podpis wydającego pojazd", ctx.user.full_name()}, {"Podpis odbierającego pojazd", receiving_person}});
    set_party(ctx, data, "ktr", buyer);
    set_order_and_vehicle(ctx, data, order, order.pozycja);

    const FaultDeclaration faults = fault_declaration(order);
    data.set("t", print_captions(false)).set("dat_dr", ctx.today().text() + " " + ctx.now().hhmm());
    data.set("uste_op1", faults.uste_op1).set("uste_op2", faults.uste_op2).set("uste_op3", faults.uste_op3);
    data.set("uw_zlec", ctx.flags().print_order_remarks() ? order.uwagi : QString());

    // `to_ser_d` follows the flag for this `serwis` alone, whereas the "D" layout is also chosen
    // by `zdrk_f`. So `pot_wydd` can be printed with `to_ser_d` false.
    data.set("to_ser_d", ctx.flags().d_layouts(order.serwis));
    const bool format_d = settings.zdrk_f[order_print::po] == "D" || ctx.flags().d_layouts(order.serwis);
    return {format_d ? "pot_wydd" : "pot_wyd", data};
}

report::Part additional_information(const Path& picture) {
    return {"inf_dod", report::Data().set_picture("zlc_inf_dod", picture)};
}

}  // namespace vuk::documents
