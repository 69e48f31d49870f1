// "Podzespoły" and "Wyposażenie": the vehicle's components, tyres and rental values, and its items of equipment.
#include "vehicles/forms/card/card_page.h"
#include "vehicles/rules/equipment.h"

namespace vuk::vehicles {

namespace {

using ui::Mode;

/// "(12 szt)  -  " and a description at its full width.
constexpr int tyres_width = 46;

// Has two separate ways of editing. The rental fields follow the card's mode and write into the
// draft's card, while the end dates of the tyres have their own switch, are typed into copies and
// are stored by the page's button.
class ComponentsPage : public CardPage {
public:
    explicit ComponentsPage(const CardHost& host) : CardPage(host, "podzespoly") {
        list_.column("Pozycja", &Main::pozycja);
        list_.column("Opis", vehicle_description).stretch().whole();
        list_.column("Nr VIN", &Main::nr_nadwoz);
        list_.column("Nr rej.", &Main::nr_rej_pl);
        list_.column("Rok prd.", &Main::rok_prod).blank_zero();
        list_.column("Data prz.", &Main::data_prz);
        list_.empty_text("Ten pojazd nie ma podzespołów");
        // The list takes the page's width, so that a component's description shows whole; the tyres and the rental
        // values stand under it.
        layout(Column{ui::grow(list_), Row{Group{"Opony", tyres()}, Group{"Najem", rental()}, Stretch{}}});
    }

    // Also runs when the page comes to the front, so a tyre correction left unfinished is dropped:
    // the dates are taken from the card again and the fields close.
    void card_shown() override {
        list_.set_rows(components_of(ctx, draft_.number()));
        summer_until_ = card_.data_op1b;
        winter_until_ = card_.data_op2b;
        correcting_tyres_ = false;
    }

private:
    // Only the two end dates can be corrected here. The start dates are bound as const and the
    // descriptions are computed from the card, so neither can be typed over.
    Item tyres() {
        const auto until = [this](const char* name, Date& day) -> Item {
            return field(name, day).editable_when([this] { return correcting_tyres_; });
        };
        return Fields{
            {label("Label10", pl_de("Opony lato", "Reifen somm.")), field("dlp", std::as_const(card_.data_op1a)),
             field("olp", [this] { return tyres_text(card_.ilosc_op1, card_.opis_op1); })
                 .shown_width(tyres_width)
                 .whole(),
             until("dlz", summer_until_)},
            {label("Label11", pl_de("Opony zima", "Reifen wint.")), field("dzp", std::as_const(card_.data_op2a)),
             field("ozp", [this] { return tyres_text(card_.ilosc_op2, card_.opis_op2); })
                 .shown_width(tyres_width)
                 .whole(),
             until("dzz", winter_until_)},
            {Item(), Item(), Item(),
             button(
                 "Command1", [this] { return correcting_tyres_ ? "zapisz" : "popraw"; }, [this] { correct_tyres(); })
                 .enabled_when([this] { return draft_.number() != 0; })},
        };
    }

    // What is typed goes directly into the draft's card. Nothing on this page stores it, unlike
    // the tyre dates.
    Item rental() {
        return Fields{
            {label("Label12", "Wartość do umowy najmu"), field("p_wrt_n", card_, &Main::wart_wyp).in_edit(),
             field("p_wal_wn", card_, &Main::waluta_ww).upper().in_edit()},
            {label("Label18", "Czynsz najmu"), field("p_cz_n", card_, &Main::czynsz_wyp).in_edit(),
             field("p_wal_cn", card_, &Main::waluta_cw).upper().in_edit()},
        };
    }

    // One button does both steps. std::exchange sets the flag and returns its old value: the first
    // press gets false, opens the dates and moves to "dlz"; the second gets true and goes on to
    // save. The card and the flag change only after the save, so if it throws, the dates stay open
    // as typed.
    void correct_tyres() {
        if (!std::exchange(correcting_tyres_, true)) return focus("dlz");
        save_tyre_dates(ctx, draft_.stored(), summer_until_, winter_until_);
        card_.data_op1b = summer_until_;
        card_.data_op2b = winter_until_;
        correcting_tyres_ = false;
    }

    Main& card_ = draft_.card;
    ui::Grid<Main> list_{"Grid1"};
    // Working copies of data_op1b and data_op2b, so that a half-typed date does not reach the card
    // before it is saved.
    Date summer_until_, winter_until_;
    bool correcting_tyres_ = false;
};

// Keeps a list of stored items and one working copy, item_, that the fields edit. A row in the
// list stays as it was until save() has written the copy and read the list again.
class EquipmentPage : public CardPage {
public:
    explicit EquipmentPage(const CardHost& host) : CardPage(host, "wyposazenie") {
        set_up_list();
        layout(Row{ui::grow(list_), ui::grow(Group{details(), buttons()}, 0)});
    }

    // show_current() is called even when the list is empty: it then clears the fields left from
    // the previous vehicle and ends any entry that was begun.
    void card_shown() override {
        list_.set_rows(equipment_of(ctx, draft_.number()));
        list_.select_first();
        show_current();
    }

    // Left empty on purpose: the base would pass the card's mode on to this page and so open or
    // close the item's fields, which have their own buttons.
    void follow_mode(Mode) override {}

private:
    void set_up_list() {
        list_.column("Oznaczenie / Numer", &Wyposaz::oznaczenie);
        list_.column("Nazwa / Opis", &Wyposaz::opis).width(24).whole();
        list_.column("Start ewid.", &Wyposaz::data_in);
        list_.column("Liczn.start.", &Wyposaz::licz_in);
        list_.column("Stop ewid.", &Wyposaz::data_out);
        list_.column("Liczn.stop", &Wyposaz::licz_out).blank_zero();
        list_.column("Data rej.", &Wyposaz::time_rej);
        list_.column("Użyt.rej.", &Wyposaz::user_rej);
        // An item with an end date has been withdrawn and is grey. An invalid QColor stands for no
        // colour of its own.
        list_.colour([](const Wyposaz& item) { return item.data_out.empty() ? QColor() : QColor(Qt::lightGray); });
        list_.on_current([this] { show_current(); });
        // A click on the row that is already current also reloads it, which discards what was
        // typed and returns the page to browsing.
        list_.on_click([this] { show_current(); });
    }

    Item details() {
        return Fields{
            {"Oznaczenie / Numer seryjny", field("pole_num", item_, &Wyposaz::oznaczenie).in_edit()},
            // Sixty capitals are wider than sixty letters of a sentence.
            {"Nazwa / Opis", field("pole_nazwa", item_, &Wyposaz::opis).shown_width(66).whole().in_edit()},
            {"Przyjęto do ewidencji", field("pole_start", item_, &Wyposaz::data_in).in_edit(), "Stan licznika",
             field("licz_start", item_, &Wyposaz::licz_in).width(7).in_edit()},
            {"Wycofano z ewidencji",
             Row{field("pole_stop", item_, &Wyposaz::data_out).in_edit(),
                 button("bt_teraz", "<", [this] { item_.data_out = ctx.now(); }).small().cancels().tooltip("Teraz")},
             "Stan licznika", field("licz_stop", item_, &Wyposaz::licz_out).width(7).in_edit()},
            {Item(), label("lab_wyp_rej",
                           [this] {
                               return join_filled({item_.time_rej.text(), item_.user_rej});
                           })
                         .colour(ui::colours::label)},
        };
    }

    Item buttons() {
        return Row{
            // An item of no vehicle would never be listed again.
            button("bt_wyp_new", "Nowy", [this] { begin_new(); }).in_browse().enabled_when([this] {
                return draft_.number() != 0;
            }),
            button("bt_wyp_kor", "Edytuj", [this] { begin(Mode::Correct); }).in_browse().enabled_when([this] {
                return item_.recno != 0;
            }),
            button("bt_wyp_save", "Zapisz", [this] { save(); }).in_edit(),
            Stretch{},
            check("ch_all", "tylko ten pojazd", only_this_vehicle_),
            button("bt_excel", "Generuj do Excel-a", [this] { export_items(); }),
        };
    }

    // With no current row, item_ becomes an empty record; its recno of 0 keeps "Edytuj" disabled.
    void show_current() {
        item_ = list_.current().value_or(Wyposaz());
        set_mode(Mode::Browse);
    }

    // The mode comes first, because the field that gets the focus is editable only in an edit
    // mode.
    void begin(Mode mode) {
        set_mode(mode);
        focus("pole_num");
    }

    // The record is emptied first, so that neither the recno nor the texts of the item last shown
    // pass into the new one. The start of its registration is preset to now and can be changed.
    void begin_new() {
        item_ = {};
        item_.data_in = ctx.now();
        begin(Mode::New);
    }

    // A correction passes the list's row as it was read along with the edited copy, so the
    // selection must still be on the item being edited; value() throws if there is none. A new
    // item needs a stored vehicle, or require_vehicle() refuses. If either write throws, the lines
    // below are skipped, and the typed item and the mode remain.
    void save() {
        mode() == Mode::New ? add_equipment(ctx, require_vehicle(), item_)
                            : correct_equipment(ctx, list_.current().value(), item_);
        // The list starts again at its first item, whichever was saved.
        list_.set_rows(equipment_of(ctx, draft_.number()));
        list_.select_first();
        show_current();
    }

    // The tick passes this vehicle's number; without it std::nullopt is passed, which names no
    // vehicle.
    void export_items() {
        const QString path = export_equipment(ctx, only_this_vehicle_ ? std::optional(draft_.number()) : std::nullopt);
        ui::say("Wygenerowano plik: " + path, "Gotowe...", 4s);
    }

    ui::Grid<Wyposaz> list_{"grid_wyposazenie"};
    Wyposaz item_;
    // Ticked at first. card_shown() does not reset it, so the user's choice holds when another
    // vehicle is shown.
    bool only_this_vehicle_ = true;
};

}  // namespace

std::unique_ptr<CardPage> components_page(const CardHost& host) { return std::make_unique<ComponentsPage>(host); }

std::unique_ptr<CardPage> equipment_page(const CardHost& host) { return std::make_unique<EquipmentPage>(host); }

}  // namespace vuk::vehicles
