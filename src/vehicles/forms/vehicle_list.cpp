/*
 * Fills the vehicle register's grid and runs the actions that change the register behind it. The
 * grid's sort order carries meaning: searches switch it, and one particular order stands for
 * showing only the own vehicles. The repairs share a pattern: check rights or input, ask, call a
 * rule that does the work, then query afresh so that the list shows the result. Those that go
 * through the whole register finish with a message, while removing a single card just reloads.
 */
#include "vehicles/forms/vehicle_list.h"

#include "lib/codes.h"
#include "screens/common.h"
#include "vehicles/rules/register_repair.h"

namespace vuk::vehicles {

QString loyalty_status(const Main& card) { return is_yes(card.tw) ? "pr.loj." : ""; }

void VehicleList::set_up_columns() {
    using By = Main::by;
    // Picks the caption by the user's language and returns the column by reference, so that
    // sorting and width can be chained onto it.
    const auto add = [this](const char* polish, const char* german, auto source) -> auto& {
        return column(ctx_.pl_de(polish, german), source);
    };
    // Makes the method repeatable: a second call replaces the columns instead of appending them
    // again.
    clear_columns();
    add(ctx_.flags().test_qy() ? "Num.tab." : "Pozycja", "Position", &Main::pozycja).sorts_by(By::main7);
    add("Marka", "Marke", &Main::marka).sorts_by(By::main1);
    add("Typ mdl.", "Type", &Main::model_typ);
    add("Model", "Modell", &Main::model).sorts_by(By::main1);
    add("Wersja", "Version", &Main::wersja).width(18).whole();
    add("Num.rej.", "Kennzeichen", &Main::nr_rej_pl).sorts_by(By::main4).bold();
    column("Num.VIN", &Main::nr_nadwoz).sorts_by(By::main3);
    add("Num.silnika", "Num.des Motors", &Main::nr_silnika).sorts_by(By::main2);
    // The caption is computed from the card, so the column names its sort order separately.
    add("Właściciel", "Eigentümer", [this](const Main& card) { return holder_caption(ctx_, card); })
        .sorts_by(By::main6)
        .width(36)
        .whole();
    add("Dat.rej.", "Dat.der Erstanm.", &Main::dat_rej_pl);
    add("Klasa", "Kategorie", &Main::klasa);
    column("Status", loyalty_status);
    column("Nr.komis.", &Main::nr_komis);
    add("Term.winiety", "Vignette", &Main::data_wn);
    column("Term.podat.", &Main::data_pd);
    add("Term.OC", "Versicherung", &Main::data_oc);
    add("Term.AC", "Autokasko", &Main::data_ac);
    add("Data akum.", "Akutauch", &Main::data_ak);
    add("Data opon", "Reifentauch", &Main::data_op);
    // An own vehicle shows its driver's code, 0 for none; the others show nothing.
    add("Kierowca", "Fahrer", [](const Main& card) {
        return is_yes(card.wlasny) ? str(card.kierowca) : QString();
    }).right();
    // Own vehicles are yellow before anything else is looked at. Among the rest, those lacking a
    // required category are darker grey.
    colour([this](const Main& card) {
        if (is_yes(card.wlasny)) return QColor(255, 255, 0);
        return lacks_required_category(ctx_, card) ? QColor(192, 192, 192) : QColor(240, 240, 240);
    });
    exact_colours();
}

void VehicleList::go_to(const SearchHit& hit) {
    // The query is replaced only for a different order, so a hit in the present order merely moves
    // the selection.
    if (order() != hit.order) start_over(hit.order);
    select(hit.card);
}

void VehicleList::start_over(db::Tag order) { set_query(ctx_.table<Main>().order_by(order)); }

void VehicleList::toggle_own() {
    // Read before the order changes. From the full list this gives true and main11, so the own
    // vehicles appear and the switch offers all; the next call gives false and main1.
    switch_offers_all_ = !shows_only_own();
    order_by(switch_offers_all_ ? Main::by::main11 : Main::by::main1);
}

void VehicleList::remove_current() {
    const auto card = current();
    if (!card || !ctx_.user.has(Right::Administrator)) return;
    if (!ui::ask("Czy na pewno chcesz usunąć ten pojazd?!", "ROBISZ COŚ GŁUPIEGO!!!", ui::Default::No)) return;
    // A second confirmation after the plain question, using the phrase from the installation's
    // settings.
    if (!screens::tak_nie(ctx_, "Kasowanie kartoteki pojazdu", ctx_.settings.installation.phrase_vehicle)) return;
    remove_card(ctx_, *card);
    // Steps off the removed row before the reload, so the list does not have to stand on a card
    // that is gone.
    move_by(-1);
    reload();
}

void VehicleList::remove_current_if_empty() {
    const auto card = current();
    // The conditions run from left to right, so the question appears only for a card that is
    // present and empty.
    if (!card || !is_empty_card(*card) || !ui::ask("Usunąć tę kartotekę?", "Jesteś pewien?")) return;
    remove_card(ctx_, *card);
    reload();
}

void VehicleList::remove_duplicates() {
    if (!ctx_.user.has(Right::Administrator)) return;
    if (!ui::ask("Czy przeprowadzić weryfikację kartoteki pojazdów?", "Jesteś przekonany?", ui::Default::No)) return;
    const int removed = remove_duplicate_numbers(ctx_);
    start_over(Main::by::main7);
    ui::say("Weryfikacja zakończona...", "Korekt: " + str(removed), 4s);
}

void VehicleList::rebuild_from_orders() {
    // Both rights are required here, not either of them.
    if (!ctx_.user.has(Right::Administrator) || !ctx_.user.has(Right::Dispatcher)) return;
    if (!ui::ask("Czy rzeczywiście mam zsynchronizować kartotekę pojazdów z kartoteką zleceń?!",
                 "Nie rób tego jeśli nie musisz!!!", ui::Default::No))
        return;
    {
        // The block ends the notice before the list is rebuilt and the closing message appears.
        const ui::WaitNotice wait("Analiza kartoteki zleceń, czekaj...");
        rebuild_cards_from_orders(ctx_);
    }
    start_over(Main::by::main1);
    ui::say("Gotowe...", "...", 4s);
}

void VehicleList::complete_from_file() {
    // The file is settled before the question, so the user confirms only when there is something
    // to read.
    const Path file = require_completion_file(ctx_);
    if (!ui::ask("Uzupełnić katalog?", "?")) return;
    {
        ui::WaitNotice wait("Aktualizacja, czekaj...");
        // The callback holds the notice by reference and serves only during this call, renewing
        // the text with the position reached.
        complete_register(
            ctx_, file, [&](int number) { wait.set_text("Aktualizacja, pozycja " + str(number, 6) + ", czekaj..."); });
    }
    start_over(Main::by::main7);
    ui::say("Gotowe...", "...", 4s);
}

}  // namespace vuk::vehicles
