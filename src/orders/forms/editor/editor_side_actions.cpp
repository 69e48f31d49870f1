// The order editor's buttons that open other forms about the same vehicle, buyer or order.
#include "hox/rules/reservation.h"
#include "lib/parties.h"
#include "lib/vehicle_campaigns.h"
#include "lib/vehicle_cards.h"
#include "orders/forms/editor/order_editor.h"
#include "orders/forms/editor/side_dialogs.h"
#include "orders/rules/editor/editor_prints.h"
#include "orders/rules/editor/line_commands.h"
#include "platform/base/text.h"
#include "screens/dealer.h"
#include "screens/hox.h"
#include "screens/vehicles.h"

namespace vuk::orders {

namespace {

// Throws instead of returning, so the code below a call runs only when its check has passed.
// Callers need no return of their own after it.
[[noreturn]] void refuse(const QString& text) { throw Refusal(text, "Nic z tego...", 4s); }

}  // namespace

void OrderEditor::show_history(bool parts_only) {
    screens::hst_zlc(ctx, {.vehicle = header_.pozycja,
                           .except_order = draft_.stored().zlecenie,
                           .vehicle_text = vehicle_description(draft_.card()),
                           .registration = header_.nr_rej_pl,
                           .parts_only = parts_only,
                           .with_values = history_with_amounts_});
}

void OrderEditor::show_vehicle_dates() {
    screens::poj_term(
        ctx, {header_.pozycja, header_.nabywca, header_.osoba, header_.tel_osoba, header_.em_osoba, header_.nr_nadwoz});
    // The dates form may have changed the vehicle's card, and without this the draft would go on
    // with the copy read before the form opened.
    draft_.reread_card();
}

void OrderEditor::show_buyer_documents() {
    const QString& own_folder = ctx.settings.std_.std_pth_dok;
    // The configured document folder wins; when it is blank, the folder from the price list
    // settings is used. A draft without a client passes an empty Odbiorcy, so the name is still
    // formed.
    screens::doks_kln(ctx, is_blank(own_folder) ? ctx.settings.kart_cen.cent_pth : own_folder, PartyKind::Client,
                      header_.nabywca, client_name(draft_.buyer().client.value_or(Odbiorcy())));
}

void OrderEditor::open_requisitions() {
    const auto& booking = draft_.booking();
    // An order that came without a booking is given today's date and an empty hour.
    screens::zam_cz(ctx, header_.pozycja, header_.zlecenie, booking ? booking->data : ctx.today(),
                    booking ? booking->godzina : QString());
}

void OrderEditor::open_declined_work() {
    screens::spady(ctx, header_.pozycja, header_.zlecenie);
    // The flag decides whether the "bt_sp" button is enabled and is otherwise read only at
    // construction, so it is looked up again after the form. It is asked by vehicle, not by order.
    has_declined_work_ = has_declined_work(ctx, header_.pozycja);
    rebuild_lists();
}

void OrderEditor::open_acceptance() {
    // The dialog gets the lists by const reference, so its changes can't come back through them.
    // The rebuild after it brings them in, and has to wait until the dialog has let go of the
    // lines.
    new_z_ak(ctx, header_, labour_.lines, parts_.lines);
    rebuild_lists();
}

void OrderEditor::open_damage_codes() {
    oper_zb(ctx, draft_.terms());
    rebuild_lists();
}

void OrderEditor::open_marketing() {
    // The dialog is opened by the stored record's number, which a new order does not have yet.
    if (!draft_.is_stored()) refuse("Najpierw zapisz zlecenie...");
    screens::pok_akm(ctx, draft_.stored().recno);
    // The dialog's result is read back from the stored order. This one field is copied, so unsaved
    // edits in the rest of the header survive; if the order isn't found, the field keeps its
    // present value.
    header_.akc_mark = find_order(ctx, header_.zlecenie).value_or(header_).akc_mark;
}

void OrderEditor::require_full_vin() {
    // A lambda rather than a value, because the header is measured twice: at once, and again after
    // the card has been reread. Surrounding spaces do not count towards the length.
    const auto is_full = [this] { return header_.nr_nadwoz.trimmed().size() == full_vin_length; };
    if (is_full()) return;
    screens::new_vin(ctx, header_.pozycja);
    draft_.reread_card();
    if (!is_full()) refuse("Numer VIN ma niewłaściwą długość... popraw na karcie pojazdu...");
}

void OrderEditor::open_labour_times() {
    // Has to come first: it may reread the card, and the arguments below are taken from the card
    // and the header.
    require_full_vin();
    screens::ewis_asra(ctx, {.model_type = draft_.card().model_typ,
                             .vehicle = header_.pozycja,
                             .order = header_.zlecenie,
                             .discount = header_.rabat,
                             .buyers_discount = draft_.buyer().labour_discount(),
                             .rate_code = header_.typ_cen,
                             .bus_variant = bus_labour_times_});
    rebuild_lists();
}

void OrderEditor::open_parts_catalogue() {
    // Both settings are checked before the VIN, so nobody is sent to correct a vehicle's card only
    // to learn that the catalogue can't open.
    if (!find_warehouse(ctx))
        refuse("Zdefiniuj położenie foldera danych programu WIN_HOX.EXE... ('magazyn', 'opcje')...");
    // The board opens the lists of these letters before it opens an order, so the editor finds any of them.
    if (!external_price_list(ctx, "MSCPND"))
        refuse("Zdefiniuj położenie cennika zewnętrznego... ('magazyn', 'opcje')...");
    require_full_vin();
    // Parts go by rabat_2, while labour times go by rabat. The station is at least 1: a serwis of
    // 0 is passed as 1, and 3 stays 3.
    screens::ewis_epc(ctx, {.vehicle = header_.pozycja,
                            .order = header_.zlecenie,
                            .price_kind = header_.kod_ceny,
                            .discount = header_.rabat_2,
                            .buyers_discount = draft_.buyer().goods_discount(),
                            .order_type = header_.typ_zlec,
                            .vin = header_.nr_nadwoz.trimmed(),
                            .station = std::max(header_.serwis, 1)});
    rebuild_parts();
}

/// The substitutes of any line may be looked at; only a line with nothing reserved or issued takes one.
void OrderEditor::substitute_part() {
    const auto line = parts_grid_.current();
    // No current line and a line without a reservation record both leave row empty and end in the
    // same refusal.
    const auto row = line ? reservation_of(ctx, *line) : std::nullopt;
    if (!row) refuse("Najpierw wskaż towar na liście...");
    const QString old_code = row->kod_prod.trimmed();
    const Store store = require_store_of(ctx, row->system, row->magazyn);
    const auto chosen = screens::zamien_pok(ctx, store, row->indeks, old_code, header_.nabywca);
    // No choice, an index of 0 and a line that may not be changed all end here without a message,
    // since the user may just have been looking.
    if (!chosen || chosen->indeks == 0 || !hox::can_substitute(*row)) return;
    const QString new_code = chosen->kod_prod.trimmed();
    // Codes are compared trimmed, so "AB1 " against "AB1" is the same part and nothing is
    // replaced.
    if (new_code.isEmpty() || new_code == old_code) return;

    const QString question = "Czy rzeczywiście mam zamienić towar: " + old_code + " [" + str(row->indeks) +
                             "] na towar: " + new_code + " [" + str(chosen->indeks) + "] ?";
    if (!ui::ask(question, "Na pewno?")) return;
    substitute_parts_line(ctx, *row, chosen->indeks, header_.nabywca);
    rebuild_parts();
}

void OrderEditor::print_parts_issue() {
    if (!draft_.is_stored()) refuse("Brak danych...");
    if (print_parts_to_issue(ctx, header_, parts_.lines)) ui::say("Gotowe...", "...", 2s);
}

}  // namespace vuk::orders
