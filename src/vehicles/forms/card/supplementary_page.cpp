// "Dane uzupełniające / terminy": the card's due dates, terms of sale, consents and notes.
#include <QLayout>

#include "lib/codes.h"
#include "lib/parties.h"
#include "screens/orders.h"
#include "screens/registers.h"
#include "screens/vehicles.h"
#include "vehicles/forms/card/card_controls.h"
#include "vehicles/forms/card/card_page.h"
#include "vehicles/forms/card/dialogs.h"
#include "vehicles/rules/card_register.h"

namespace vuk::vehicles {

namespace {

/// A machine's card has no due dates of a road vehicle, and its notes take their room.
constexpr int machine_note_lines = 6;
/// The insurer's name at the width of its field, in capitals, which are wider than digits.
constexpr int insurer_characters = 23;
/// The contact person's name at the width of its field, counted in digits: capitals are wider.
constexpr int contact_digits = 60;

// Shows and edits the card that `draft_` holds: most fields are bound through `card_` to members
// of `Main`, while the loyalty, contract and licence controls go through methods of `draft_`. The
// constructor fixes the layout once, for machines or for road vehicles, and single fields then
// hide or lock themselves through predicates. The buttons open other windows. Those that change
// the driver or show the important dates are followed by `reread_()`.
class SupplementaryPage : public CardPage {
public:
    explicit SupplementaryPage(const CardHost& host) : CardPage(host, "dane_uzupelniajace") {
        // Read once, so the arrangement of groups stays as it was built, while the predicates from
        // `for_vehicles()` ask again whenever they are called.
        const bool machines = holds_machines(host.ctx);
        // Built before the layout because its place depends on the register: inside the first
        // group for machines, in the row below the groups for road vehicles.
        Item notes = memo("pole_info", card_, &Main::info)
                         .in_edit()
                         .lines(machines ? machine_note_lines : 2)
                         .tooltip("Uwagi o pojeździe");
        // The contact person and his telephone at their full width run below the three groups, beside the notes; a
        // machine's notes take the room of the road vehicle's dates as well.
        layout(Column{
            Row{ui::grow(machines ? Item(Group{due_dates(), notes}) : Item(Group{due_dates()}), 0),
                ui::grow(Group{terms()}, 0), ui::grow(Group{standing()})},
            machines ? contact() : Item(Row{ui::grow(notes), ui::grow(contact(), 0)}),
            Row{"Miejsce zakupu",
                radios("opc_src", card_, &Main::car_src)
                    .options({{"1", "u nas"}, {"2", "w kraju"}, {"3", "import własny"}}),
                stamps(), related_lists()},
        });
    }

private:
    // `T` is deduced from the member pointer, so the same call serves texts, dates and decimals,
    // and `controls_` makes the field.
    template <class T>
    ui::Field& entry(const QString& name, T Main::*member) {
        return controls_.entry(name, member);
    }
    // Captures only `this`, so the predicate may outlive the method that asked for it, but not the
    // page.
    ui::Predicate for_vehicles() {
        return [this] { return !holds_machines(ctx); };
    }
    // For dates that make sense only for a road vehicle; with a register of machines the field is
    // hidden, and its value in the card is not touched here.
    ui::Field& vehicle_date(const QString& name, Date Main::*member) {
        return entry(name, member).visible_when(for_vehicles());
    }

    // The insurers are read once, while the page is being built, and both policy lines offer the
    // same list.
    Item due_dates() {
        std::vector<ui::Option> names;
        for (const QString& name : insurers(ctx)) names.emplace_back(name);
        // The insurer belongs to its policy date: a register of machines hides both.
        const auto insurer = [&](const char* name, QString Main::*member) -> Item {
            // The lambda around this captures `names` by reference, which holds because it is
            // called only within this method. The predicate that stays with the field comes from
            // `for_vehicles()` and refers to no local.
            return choice(name, card_, member)
                .options(names)
                .editable()
                .shown_width(insurer_characters)
                .in_edit()
                .tooltip("Ubezpieczyciel")
                .visible_when(for_vehicles());
        };
        // The warranty start and the next inspection use plain `entry` and so remain for machines;
        // the other six lines are limited to road vehicles.
        return Fields{
            {"Dat.rozp.gwar.", entry("pole_dg", &Main::start_gwar)},
            {"Nast.przegl.rej.", entry("pole_dpr", &Main::nast_przeg)},
            {"Nast.przegl.olej.", vehicle_date("pole_dpo", &Main::nast_olej)},
            {"Dat.leg.tacho.", vehicle_date("pole_dtc", &Main::data_tc)},
            {"winiety", vehicle_date("data_wn", &Main::data_wn)},
            {"podatku drog.", vehicle_date("data_pd", &Main::data_pd)},
            {"polisy OC", vehicle_date("data_oc", &Main::data_oc), insurer("cb_oc", &Main::ubezp_oc)},
            {"polisy AC", vehicle_date("data_ac", &Main::data_ac), insurer("cb_ac", &Main::ubezp_ac)},
        };
    }

    Item terms() {
        const auto price_code = [this](const char* name, QString Main::*member) -> Item {
            // The right is asked for in a predicate of the field itself, so a user who is not a
            // dispatcher sees the price codes but cannot change them.
            return entry(name, member).upper().editable_when([this] { return ctx.user.has(Right::Dispatcher); });
        };
        const auto discount = [this](const char* name, Decimal Main::*member) -> Item {
            return entry(name, member).width(5, 2).unit("%");
        };
        // The licence field is read-only: its value changes through the button beside it, which
        // calls `toggle_licence()` on the draft and works only in edit.
        return Fields{
            {"Kateg.CFC", category()},
            {"Karta klienta",
             Row{entry("pole_kk", &Main::karta_kli), "Wazna do dnia", entry("pole_dkk", &Main::karta_dat)}},
            {"Książka gwar.", entry("pole_kg", &Main::num_opg)},
            {"Kod sprzed.", Row{entry("pole_ks", &Main::kod_dealer), "Kod bis", entry("pole_kod_bis", &Main::kod_bis)}},
            {"Kody dodat.", controls_.maker_codes()},
            {"Rabaty:",
             Row{"Towary:", discount("pole_rt", &Main::rabat_t), "Usługi:", discount("pole_ru", &Main::rabat_u)}},
            {"Kod ceny:", Row{"Towary:", price_code("pole_ct", &Main::kod_cen_t),
                              "Usługi:", price_code("pole_cu", &Main::kod_cen_u)}},
            {"Rodzaj licencji", Row{entry("pole_lic", &Main::licencja).read_only(),
                                    button("bt_lic", "<>", [this] { draft_.toggle_licence(); }).small().in_edit()}},
        };
    }

    // The options come from a function and not from a ready list, so each call reads the
    // categories afresh from the settings, including any changed since the page was built.
    Item category() {
        const auto categories = [this] {
            // Starts with an empty option, so that a card can be left without a category. A
            // category "A" named "Osobowe" is offered as "A  Osobowe", while the option's value is
            // just "A".
            std::vector<ui::Option> options{""};
            for (const auto& [code, name] : ctx.settings.kats.tb_kats()) options.emplace_back(code, code + "  " + name);
            return options;
        };
        return Row{choice("pole_kat", card_, &Main::rodz_poj).options_from(categories).shown_width(22).in_edit(),
                   button("Command1", "?", [this] { def_kats(ctx); })
                       .small()
                       .tooltip("Definiowanie kategorii pojazdów")
                       .enabled_when([this] {
                           return ctx.user.has_any({Right::Administrator, Right::Dispatcher});
                       })};
    }

    // The consents are bound straight to the card, but loyalty and the contract are set through
    // the draft, so ticking those runs its code and not a plain assignment.
    Item standing() {
        // With a single box the first caption covers both consents and the second box is hidden,
        // so `zgoda_2` is neither shown nor set from here. The flag is copied into the predicate,
        // as the local is gone by the time that is called.
        const bool one_consent = ctx.flags().single_consent_box();
        // One condition serves both the tick and the date beside it: the date can be edited only
        // while the draft has a contract.
        const auto has_contract = [this] { return draft_.has_contract(); };
        const Column boxes{
            check("ch_zg1", one_consent ? "zgoda na przetwarzanie i marketing" : "zgoda na przetwarzanie danych",
                  card_.zgoda)
                .in_edit(),
            check("ch_zg2", "zgoda na wykorzystanie do marketingu", card_.zgoda_2).in_edit().visible_when([=] {
                return !one_consent;
            }),
            check("ch_loj", "udział w programie lojalnościowym", draft_.loyalty_ticked,
                  [this](bool on) { draft_.set_loyalty(on); })
                .in_edit(),
            Row{check("ch_um", "umowa serwisowa do dnia:", has_contract, [this](bool on) { draft_.set_contract(on); })
                    .in_edit(),
                entry("pole_um_do", &Main::um_ser_dat).editable_when(has_contract)},
            Row{check("ch_wl", "pojazd własny", card_.wlasny).in_edit().visible_when(for_vehicles()), Stretch{},
                label("lab_loj", [this] { return draft_.facts.loyalty; }).bold().colour(ui::colours::green)},
            driver(),
            Row{"Podzespół pojazdu numer:", entry("pole_pdz", &Main::part_of)},
            "Data ostatniej wymiany",
            Row{"akumulatora", entry("data_ak", &Main::data_ak), "opon", vehicle_date("data_op", &Main::data_op)},
        };
        // `boxes` is const, but its layout is reached through a pointer, so the spacing can still
        // be tightened before the column is handed over.
        boxes.layout->setSpacing(2);
        return boxes;
    }

    Item driver() {
        // Asks the stored card and not `card_`, so ticking "pojazd własny" in an edit does not by
        // itself bring up the driver's row.
        const auto shown = [this] { return is_yes(draft_.stored().wlasny) && !holds_machines(ctx); };
        // The driver is changed in a window of its own, outside the card's edit, which is why the
        // picker is enabled only when not editing. The card is read again once that window
        // returns.
        const auto change = [this] {
            kier_ch(ctx, require_vehicle());
            reread_();
        };
        // The field is bound to a const value: it shows the driver, and the picker is the way to
        // change him.
        return Row{"Kierowca",
                   field("pole_kier", std::as_const(card_.kierowca))
                       .picker("bt_k", change, [this] { return !editing(); })
                       .visible_when(shown),
                   label("lab_kier", [this] { return draft_.facts.driver; }).wrapped().visible_when(shown)};
    }

    Item contact() {
        ui::Field& person = entry("pole_os", &Main::osoba)
                                .picker(
                                    "bt_knt", [this] { pick_contact(); }, [] { return true; });
        // Sixty zeros are measured in the page's own font, so the minimum width follows the font
        // size and is not a fixed number of pixels.
        person.widget()->setMinimumWidth(fontMetrics().horizontalAdvance(QString(contact_digits, u'0')));
        return Fields{
            {"Osoba kontakt.", person},
            {"Tel.osoby kont.", entry("pole_tel_os", &Main::tel_osoba)},
        };
    }

    // The texts are functions over `card_`, so the same labels serve whichever card is loaded
    // later.
    Item stamps() {
        const auto note = [this](const char* name, ui::Text text) -> Item {
            return label(name, std::move(text)).font(11).colour(ui::colours::label);
        };
        const Column both{
            note("lab_rej", [this] { return stamp_text("Dat.rej.", card_.time_rej, card_.user_rej); }),
            note("lab_upd", [this] { return stamp_text("Dat.kor.", card_.time_upd, card_.user_upd); }),
        };
        both.layout->setSpacing(0);
        return Row{Stretch{},
                   label("lab_um", [this] { return QString(draft_.has_contract() ? "umowa serwisowa" : ""); })
                       .bold()
                       .colour(ui::colours::green),
                   both};
    }

    // The history button has two actions: a left click lists everything, a right click only the
    // parts.
    Item related_lists() {
        return Row{
            button("bt_dok", "pliki dokumentów",
                   [this] { screens::poj_doks(ctx, "P", require_vehicle("Najpierw wskaż pojazd...")); }),
            button("bt_hst", "Historia zleceń", [this] { show_history(false); })
                .tooltip("prawy klawisz - tylko części")
                .on_right_click([this] { show_history(true); }),
            button("bt_ter", pl_de("Termin ważności", "Termine"), [this] { show_important_dates(); }),
        };
    }

    // Fills the contact person and telephone from the owner's list of contacts. The name buffer is
    // cleared first, so it is empty even if the choice is then refused or cancelled.
    void pick_contact() {
        // The name buffer then holds only a person chosen in the list.
        for (int line = 1; line <= 2; ++line) ctx.glob_nazwa_[line].clear();
        // Contacts belong to a client, so without a registered owner there is no list to offer.
        if (!is_registered_client(card_.wlasciciel))
            throw Refusal("Najpierw musisz wskazać właściciela pojazdu...", "Nic z tego...", 4s);
        const auto chosen = screens::get_ktnt(ctx, PartyKind::Client, card_.wlasciciel, draft_.owner_description);
        // Leaving the list without a choice keeps the person and telephone already on the card.
        if (!chosen) return;
        // Name and telephone are replaced together, so the number of the previous person never
        // stays beside a new name, even if the new one has no telephone.
        card_.osoba = join_filled({chosen->person.nazwisko, chosen->person.imie});
        card_.tel_osoba = chosen->phone;
    }

    // The description and registration come from the stored card, so unsaved changes on the page
    // do not reach the history window.
    void show_history(bool parts_only) {
        screens::hst_zlc(ctx, {.vehicle = draft_.number(),
                               .vehicle_text = vehicle_description(draft_.stored()),
                               .registration = draft_.stored().nr_rej_pl,
                               .parts_only = parts_only});
    }

    // Unlike the history, this passes the owner, contact and VIN from `card_`, as they stand on
    // the page at this moment.
    void show_important_dates() {
        screens::poj_term(ctx, {.vehicle = require_vehicle(),
                                .client = card_.wlasciciel,
                                .person = card_.osoba,
                                .phone = card_.tel_osoba,
                                .vin = card_.nr_nadwoz});
        reread_();
    }

    // A reference into the draft, not a copy: fields bound to it follow the card only as long as
    // the draft keeps the same object and assigns new contents into it.
    Main& card_ = draft_.card;
    // Must stay declared after `card_`, because members are initialised in this order and
    // `controls_` is given that reference.
    CardControls controls_{*this, ctx, card_};
};

}  // namespace

// The class is hidden in this file, so the page is created here and the caller owns it through the
// base type.
std::unique_ptr<CardPage> supplementary_page(const CardHost& host) { return std::make_unique<SupplementaryPage>(host); }

}  // namespace vuk::vehicles
