/*
 * Shows one archived document and lets users with the needed rights repair single fields of it.
 * show_document keeps the document twice: stored_ is the row as recorded, typed_ the copy that the
 * locked fields write into, while detail_ holds what is worked out from it. A right click on such
 * a field leads through confirm_repair and phrase_given to open_repair, which unlocks that one
 * field. Its commit carries the typed value to the row, mostly through store, and then runs
 * changed_. Check boxes and the payment and category actions skip typed_ and change the row
 * directly, under rights of their own.
 */
#include "documents/forms/archive/detail_panel.h"

#include "documents/rules/archive/document_repairs.h"
#include "documents/rules/printed_lines.h"
#include "documents/rules/stored_document.h"
#include "platform/base/text.h"
#include "screens/common.h"
#include "screens/documents.h"
#include "screens/registers.h"

namespace vuk::documents {

namespace {

// Each text serves three fields: the first the invoice date, the sale date and the due date, the
// second the buyer and both payers. A new wording has to fit all three.
const QString change_date = "Czy na pewno chcesz zmienić tę datę?!";
const QString change_client = "Czy na pewno chcesz zmienić kontrahenta?!";

}  // namespace

// The parameter is moved into changed_, so settlement_ must be given the member, not the emptied
// parameter. Members are initialised in the order of their declaration, which means changed_ has
// to be declared before settlement_.
ArchiveDetailPanel::ArchiveDetailPanel(Context& ctx, ui::Action changed)
    : Pane(ctx, "dokument"), changed_(std::move(changed)), settlement_(ctx, changed_) {
    layout(Row{
        identity(),
        amounts(),
        ui::grow(pages("pg_dok", {{"pg_kontrahent", "Kontrahent i pojazd", parties()},
                                  {"pg_uwagi", "Uwagi i zalecenia", remarks()},
                                  {"pg_rozliczenie", "Rozliczenie", settlement_}})),
    });
}

void ArchiveDetailPanel::show_document(const Faktury& document) {
    // Both copies start equal, and typing left over from the previous document is dropped. A recno
    // of 0 stands for no document: the details are then left blank instead of being worked out
    // from an empty row.
    stored_ = typed_ = document;
    detail_ = document.recno != 0 ? ArchiveDetail(ctx, document) : ArchiveDetail();
    settlement_.show_document(document);
    // Closes whatever was opened for repair, so that a permission given for one document does not
    // carry over to the next one shown.
    fiscal_mark_open_ = reason_open_ = false;
    lock_fields();
}

// ---- Repairs

bool ArchiveDetailPanel::confirm_repair(const QString& question) {
    // The tests run from left to right, so without a document or without the Administrator right
    // no question appears and the right click simply does nothing. No is the answer offered.
    return stored_.recno != 0 && ctx.user.has(Right::Administrator) &&
           ui::ask(question, "ROBISZ COŚ GŁUPIEGO!!!", ui::Default::No);
}

// An empty prompt means that the field needs no phrase, as with the contract number and the due
// date. Otherwise the user has to pass the dialog that is given the phrase from the installation
// settings.
bool ArchiveDetailPanel::phrase_given(const QString& prompt) {
    return prompt.isEmpty() || screens::tak_nie(ctx, prompt, ctx.settings.installation.phrase_document);
}

// Expects confirm_repair to have been passed already. If the phrase is refused, the field stays
// locked and nothing is said here.
void ArchiveDetailPanel::open_repair(const QString& name, const QString& prompt) {
    if (!phrase_given(prompt)) return;
    unlock(name);
    refresh();
}

// The common way to change the document: edit sets the members that are to differ, and change_row
// applies it. changed_ runs after that, so it is not reached if change_row throws.
void ArchiveDetailPanel::store(const std::function<void(Faktury&)>& edit) {
    change_row(ctx, stored_, edit);
    changed_();
}

// Makes a field that is locked until its repair is confirmed. The commit copies the one member
// from typed_ into the row, so committing rok writes rok and leaves what other fields hold in
// typed_ alone. The lambdas capture member, name, question and prompt by value, since they run
// long after this call has returned.
template <class T>
ui::Field& ArchiveDetailPanel::repairable(const QString& name, T Faktury::*member, const QString& question,
                                          const QString& prompt) {
    return field(name, typed_, member)
        .locked()
        .on_right_click([=, this] {
            if (confirm_repair(question)) open_repair(name, prompt);
        })
        .on_commit([=, this] { store([&](Faktury& row) { row.*member = typed_.*member; }); });
}

// Built apart from repairable because the station takes an extra check before it is unlocked and
// is changed by move_to_station, not by writing one member.
ui::Field& ArchiveDetailPanel::station_field() {
    ui::Field& station = field("pole_serwis", typed_, &Faktury::serwis).locked();
    station.on_right_click([this] {
        if (!confirm_repair("Czy na pewno chcesz zmienić numer serwisu?!")) return;
        // Refused after the confirmation but before the field is unlocked, so a document of
        // station 0 cannot be given another one here.
        if (stored_.serwis == 0) throw Refusal("Nie można zmieniać serwisu numer zero...", "Nic z tego...", 4s);
        open_repair("pole_serwis", "Zmiana numeru serwisu");
    });
    return station.on_commit([this] {
        lock_fields();
        // Takes the typed number and puts the stored one back in a single step. With 2 stored and
        // 5 typed, wanted becomes 5 and typed_.serwis is 2 again, so typed_ does not keep the 5 if
        // the move throws. Typing the same number moves nothing.
        const int wanted = std::exchange(typed_.serwis, stored_.serwis);
        if (wanted != stored_.serwis) move_to_station(ctx, stored_, wanted);
        changed_();
    });
}

// Asks the stored row, so what is shown does not switch while something is being typed.
bool ArchiveDetailPanel::in_currency() const { return !is_home_currency(stored_.waluta); }

void ArchiveDetailPanel::drop_currency() {
    const User& user = ctx.user;
    if (stored_.recno == 0) return;
    // All three rights are needed together, unlike the change of payment form, where one of two is
    // enough. Without them the click passes in silence.
    if (!user.has(Right::Administrator) || !user.has(Right::Dispatcher) || !user.has(Right::Corrections)) return;
    const QString verb = stored_.waluta == "EUR" ? "odeurowić" : stored_.waluta == "USD" ? "oddolarowić" : "";
    if (!ui::ask("Czy rzeczywiście chcesz bezpowrotnie " + verb + " bieżącą fakturę?",
                 "Jesteś pewien?! To bardzo dziwny pomysł!", ui::Default::No))
        return;
    // Both members change in one edit. A document in zloty keeps no currency amount, so wart_t
    // goes to 0 along with the new code; in_currency() then turns false and amounts() shows the
    // net lines instead. wartosc is not touched.
    store([](Faktury& row) {
        row.waluta = "PLN";
        row.wart_t = 0;
    });
}

void ArchiveDetailPanel::change_payment_form() {
    if (stored_.recno == 0 || !ctx.user.has_any({Right::Administrator, Right::Dispatcher})) return;
    // Offers the single form that next_payment_form gives for the present one, so reaching a
    // particular form can take several turns, each with its own question.
    const QString next = next_payment_form(stored_.platnosc);
    if (ui::ask("Zmienić na: '" + payment_name(next) + "' <", "Zmiana formy płatności"))
        store([&](Faktury& row) { row.platnosc = next; });
}

void ArchiveDetailPanel::change_category() {
    // Leaving the list without a choice and choosing 0 come to the same thing: nothing is stored.
    // A category can thus be replaced here but not removed.
    const int category = screens::chn_kat(ctx, detail_.category_type).value_or(0);
    if (category != 0) store([&](Faktury& row) { row.kod_sp = category; });
}

// ---- The screen

ui::Item ArchiveDetailPanel::identity() {
    const auto is_sale = [this] { return is_sale_to_client(stored_); };
    // Without a category type there is nothing to choose from, so the button is disabled and has
    // no caption. The Dispatcher right is needed as well.
    const auto may_categorise = [this] { return !detail_.category_type.isEmpty() && ctx.user.has(Right::Dispatcher); };
    // Shows the stored mark and writes at once when clicked, with no question and no phrase, which
    // is why it asks for two rights together. Clearing it leaves rejestr blank; a value that stood
    // there before is not brought back.
    ui::Check& unregistered = check(
        "ch_rej", "pomiń w rej.VAT", [this] { return stored_.rejestr == outside_vat_register; },
        [this](bool out) { store([&](Faktury& row) { row.rejestr = out ? outside_vat_register : QString(); }); });
    unregistered.enabled_when([this] { return ctx.user.has(Right::Dispatcher) && ctx.user.has(Right::CashDesk); });
    ui::Check& fiscalised = check(
        "ch_fisk", "fisk", [this] { return stored_.stat_fisk == fiscalised_mark; },
        [this](bool done) { store([&](Faktury& row) { row.stat_fisk = done ? fiscalised_mark : QString(); }); });
    // The mark can be seen by all but changed only after a right click by a user with both rights.
    // The click assigns the result of the test, so for others it stays closed. show_document
    // closes it again.
    fiscalised.editable_when([this] { return fiscal_mark_open_; }).on_right_click([this] {
        fiscal_mark_open_ = ctx.user.has(Right::Administrator) && ctx.user.has(Right::Dispatcher);
    });

    return Group{
        Row{label("lab_rodzaj", [this] { return detail_.kind; }).bold(),
            label("lab_status", [this] { return detail_.status; }).bold().colour(ui::colours::red), Stretch{},
            label("lab_id", [this] { return "ID." + str(stored_.num_ewid); })},
        Fields{
            {"Dokument",
             Row{repairable("pole_rodzaj", &Faktury::rodzaj, "Czy na pewno chcesz zmienić rodzaj dokumentu?!",
                            "Zmiana rodzaju dokumentu")
                     .upper(),
                 station_field().tooltip("Serwis"),
                 repairable("pole_numer", &Faktury::faktura, "Czy na pewno chcesz zmienić ten numer?!",
                            "Zmiana numeru dokumentu")
                     .bold(),
                 repairable("pole_rok", &Faktury::rok, "Czy na pewno chcesz zmienić rok?!", "Zmiana wyróżnika roku"),
                 repairable("pole_opis", &Faktury::opis, "Czy na pewno chcesz zmienić ten dopisek?!",
                            "Zmiana opisu dokumentu"),
                 label("lab_opis_dod", [this] { return stored_.opis_dod; }).width(3)}},
            {"Data",
             Row{"f.", repairable("pole_data", &Faktury::data, change_date, "Zmiana daty dokumentu").on_commit([this] {
                     // The invoice date goes through move_to_date, which gets the stored row and
                     // the wanted date, much as the station goes through move_to_station. That
                     // function is not handed changed_, so it is run here.
                     move_to_date(ctx, stored_, typed_.data);
                     changed_();
                 }),
                 "s.", repairable("pole_datas", &Faktury::datas, change_date, "Zmiana daty sprzedaży")}},
            {"Zlecenie",
             Row{field("pole_zlecenie", stored_, &Faktury::zlecenie).read_only().blank_zero(), "Kontrakt",
                 repairable("pole_kontr", &Faktury::kontr_kat, "Czy na pewno chcesz zmienić numer kontraktu?!")
                     .upper()
                     .shown_width(screens::contract_code_width)}},
            {"Kategoria",
             Row{button(
                     "bt_kat", [=, this] { return may_categorise() ? detail_.category_type : QString(); },
                     [this] { change_category(); })
                     .small()
                     .enabled_when(may_categorise)
                     .tooltip("Zmień kategorię"),
                 label("lab_kat", [this] { return "[" + str(stored_.kod_sp) + "] " + detail_.category; }).elided()}},
        },
        Row{unregistered.visible_when(is_sale), fiscalised.visible_when(is_sale), Stretch{},
            label("lab_loj", [this] { return detail_.loyalty; }).colour(ui::colours::green)},
    };
}

ui::Item ArchiveDetailPanel::amounts() {
    // foreign and home are opposites that swap lines: a zloty document shows net labour and parts,
    // one in another currency shows its amount in that currency.
    const auto foreign = [this] { return in_currency(); };
    const auto home = [this] { return !in_currency(); };
    // The own cost of outside services is shown, and so can be repaired, for these two kinds of
    // document alone.
    const auto has_own_cost = [this] {
        return stored_.rodzaj == DocumentKind::InternalFree || stored_.rodzaj == DocumentKind::Warranty;
    };
    // The unit label doubles as the way into drop_currency, which checks the rights itself. It is
    // a label of its own, not the unit of a field, so that it can take the right click.
    const auto unit = [this](const QString& name, ui::Text text) -> ui::Label& {
        return label(name, std::move(text)).on_right_click([this] { drop_currency(); });
    };
    // The fields bind to members of stored_ and detail_. show_document assigns to these objects in
    // place, which keeps the bindings valid from one document to the next.
    return Group{Fields{
        {"Wartość ", field("pole_wartosc", stored_.wartosc).read_only().bold().unit("zł")},
        {"netto usługi", field("pole_uslugi", detail_.labour).read_only().visible_when(home),
         unit("lab_zl", "zł").visible_when(home)},
        {"wart.w wal.",
         repairable("pole_wart_t", &Faktury::wart_t, "Czy na pewno chcesz zmienić kwotę w walucie?!",
                    "Zmiana wartości w walucie")
             .visible_when(foreign),
         unit("lab_wal", [this] { return stored_.waluta; }).visible_when(foreign)},
        {"netto części", field("pole_czesci", detail_.parts).read_only().unit("zł").visible_when(home)},
        {"VAT", field("pole_vat", detail_.vat).read_only().unit("zł").visible_when([this] {
             return !is_confirmation(stored_);
         })},
        {"kst.obc",
         repairable("pole_koszt", &Faktury::koszt_op, "Czy na pewno chcesz zmienić koszt własny usług obcych?!",
                    "Zmiana kosztu własnego usług obcych")
             .unit("zł")
             .visible_when(has_own_cost)},
        {"Forma płatn.",
         field("pole_forma", [this] { return payment_name(stored_.platnosc); }).width(11).on_right_click([this] {
             change_payment_form();
         })},
        {"Termin", repairable("pole_termin", &Faktury::termin, change_date)},
    }};
}

ui::Item ArchiveDetailPanel::parties() {
    // A payer of 0 means none. The second one is shown if it differs from the first: with payers 7
    // and 7 it stays hidden, with 7 and 9 it appears. A hidden field cannot be right-clicked, so a
    // payer can be replaced here but not added.
    const auto has_payer = [this] { return stored_.platnik != 0; };
    const auto has_second = [this] { return stored_.platnik_2 != 0 && stored_.platnik_2 != stored_.platnik; };
    return Column{
        Row{ui::grow(Column{Row{"Kontrahent:",
                                repairable("pole_nabywca", &Faktury::nabywca, change_client, "Zmiana kontrahenta")},
                            memo("pole_nazwa", [this] { return detail_.buyer; }).lines(4).taller_for_its_text(9)},
                     3),
            ui::grow(Column{Row{"Pojazd", repairable("pole_pozycja", &Faktury::pozycja,
                                                     "Czy na pewno chcesz zmienić pojazd?!", "Zmiana pojazdu")},
                            memo("pole_pojazd", [this] { return detail_.vehicle; }).lines(4)},
                     2)},
        Row{"Płatnik",
            repairable("pole_platnik", &Faktury::platnik, change_client, "Zmiana kontrahenta").visible_when(has_payer),
            "Drugi płatnik",
            repairable("pole_platnik2", &Faktury::platnik_2, change_client, "Zmiana drugiego płatnika")
                .visible_when(has_second),
            "Doradca:", label("lab_doradca", [this] { return detail_.adviser; }).elided()},
        Row{"Sporządził", label("lab_autor", [this] { return detail_.author; }), "dnia",
            label("lab_dnia", [this] { return stored_.data_rej.text() + "  " + stored_.godzina; })},
    };
}

ui::Item ArchiveDetailPanel::remarks() {
    // The two upper boxes are fed by lambdas that read the document, while the reason below is
    // bound to typed_ and can be repaired.
    return Column{
        Row{Column{"Uwagi", memo("pole_uwagi", [this] { return stored_.uwagi; }).lines(3)},
            Column{"Zalec.", memo("pole_zalec", [this] { return detail_.recommendations; }).lines(3)}},
        Row{"Przyczyna korekty", reason_box()},
    };
}

// Follows the steps of repairable, but with reason_open_ in place of the field lock and with its
// own commit, which has to turn the text into one line before storing it.
ui::Memo& ArchiveDetailPanel::reason_box() {
    // Two lines, so that a reason at its full width is read whole. It is repaired as the locked fields are, and
    // holds one line: a line break typed into it is stored as a blank.
    return memo("pole_info", typed_, &Faktury::info)
        .lines(2, true)
        .wrapped_at_blanks()
        .editable_when([this] { return reason_open_; })
        .on_right_click([this] {
            // The flag is tested first, so a right click in a box that is already open does not
            // ask everything again. The phrase is asked for after the question has been answered
            // with yes.
            if (reason_open_ || !confirm_repair("Czy na pewno chcesz zmienić opis przyczyny korekty") ||
                !phrase_given("Zmiana opisu dokumentu"))
                return;
            // The order matters: the refresh makes the box editable according to the flag, and the
            // focus then lands in a box that accepts typing.
            reason_open_ = true;
            refresh();
            focus("pole_info");
        })
        .on_commit([this] { store([&](Faktury& row) { row.info = QString(typed_.info).replace(u'\n', u' '); }); })
        .on_leave([this] {
            // Leaving the box closes it whether or not anything was changed, so the next repair
            // begins with the question and the phrase again.
            reason_open_ = false;
            refresh();
        });
}

}  // namespace vuk::documents
