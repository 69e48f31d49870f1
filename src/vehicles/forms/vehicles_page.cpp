// The main window's page "Pojazdy": the list with its search, and the card of the current vehicle.
#include <QKeyEvent>

#include "exchange/rules/client_files.h"
#include "lib/open_tables.h"
#include "platform/ui/tints.h"
#include "screens/main_page.h"
#include "screens/orders.h"
#include "screens/vehicles.h"
#include "vehicles/forms/card/card_page.h"
#include "vehicles/forms/card/dialogs.h"
#include "vehicles/forms/scanner_watch.h"
#include "vehicles/forms/vehicle_list.h"
#include "vehicles/rules/acceptance_protocol.h"

namespace vuk::vehicles {

namespace {

using ui::Mode;

/// The note takes the keyboard, so it waits until the user has stopped typing or moving through the list.
constexpr auto note_delay = 800ms;

class VehiclesPage : public MainPage {
public:
    explicit VehiclesPage(Context& ctx) : MainPage(ctx, "pojazdy") {
        set_up_list();
        // The list is away while a new card is entered, and comes back when the card is saved or given up; the
        // card keeps its place meanwhile.
        ui::Box& listed = box(list_).visible_when([this] { return mode() != Mode::New; });
        QSizePolicy room = listed.widget()->sizePolicy();
        room.setRetainSizeWhenHidden(true);
        listed.widget()->setSizePolicy(room);
        layout(Column{
            search_bar(),
            listed,
            card_frame(),
            card_buttons(),
        });
    }

    void activated() override {
        // The window's return from the note or a photo leaves the card as it is; a further one shows it again.
        if (std::exchange(not_ref_, false)) return;
        showroom_folder_ = ctx.jaq() ? ctx.settings.kart_cen.cent_jaq : "brak";
        changing_folder_ = false;
        list_.reload();
        show_card();
        scanner_.start();
        focus("pole_seek");
    }

    void left() override {
        scanner_.stop();
        note_.stop();
        not_ref_ = false;
    }

    void stand_on(int vehicle) {
        const auto card = find_vehicle(ctx, vehicle);
        if (card && !list_.select(*card)) list_.go_to({Main::by::main7, card});
    }

    // The list's columns were set up with the page and stay as they are; a new login only redraws the card.
    void user_changed() override {
        changing_folder_ = false;
        show_card();
    }

private:
    void set_up_list() {
        list_.set_up_columns();
        // Four rows at the least leave the card its room on a screen 700 points high.
        list_.min_rows(4);
        list_.on_current([this] { show_card(); });
        list_.on_click([this] { show_card(); });
        list_.on_right_click([this](const Main& card) {
            if (ctx.flags().test_qy()) return begin_renumbering(card);
            on_list(&VehicleList::remove_current);
        });
        list_.on_key(Qt::Key_Delete, [this] { on_list(&VehicleList::remove_current_if_empty); });
        list_.set_query(ctx.table<Main>().order_by(Main::by::main7));
        list_.select(starting_vehicle(ctx));
    }

    Item search_bar() {
        const auto not_new = [this] { return mode() != Mode::New; };
        const auto own_caption = [this] {
            return list_.switch_offers_all() ? "pokaż wszystkie pojazdy"
                                             : ctx.pl_de("pokaż tylko 'własne'", "Zeige nur eigene");
        };
        return Row{
            // The search runs as the field is typed in; the button itself does nothing.
            button("bt_seek", pl_de("&szukaj", "&Suche"), [] {}).in_browse(),
            field("pole_seek", sought_)
                .shown_width(42)
                .upper()
                .placeholder("nr rejestracyjny, VIN, nazwisko, marka, numer")
                .steers(list_)
                .in_browse()
                .on_edit([this] { search(); })
                .on_enter([this] { focus("Grid1"); }),
            button("bt_own", own_caption, [this] { on_list(&VehicleList::toggle_own); })
                .enabled_when(not_new)
                .on_right_click([this] { on_list(&VehicleList::complete_from_file); }),
            scanner_.indicator(),
            // The fleet numbers' caption stays in place in the bus-dealer mode; its field shows only while one is
            // being changed.
            label("lab_num_tab", "Nr.taborowy").colour(ui::colours::label).visible_when([this] {
                return ctx.flags().test_qy();
            }),
            field("pole_num_tab", fleet_number_)
                .locked()
                .visible_when([this] { return renumbering_; })
                .on_leave([this] { finish_renumbering(); }),
            // The folder takes the row's spare width, so that a folder on a server share shows whole.
            ui::grow(showroom_folder()),
        };
    }

    Item showroom_folder() {
        const auto caption = [this] { return changing_folder_ ? "zapisz" : ctx.pl_de("zmień", "ersetzte"); };
        return Row{
            label("", pl_de("Folder systemu WIN_JAQ", "Ordner WIN_JAQ")).colour(ui::colours::label),
            field("pole_jaq", showroom_folder_)
                .width(200)
                .shown_width(24)
                .stretch()
                .editable_when([this] { return changing_folder_; })
                .on_edit([this] {
                    folder_typed_ = true;
                    folder_is_there_ = is_showroom_folder(ctx, showroom_folder_);
                }),
            button("bt_zap", caption, [this] { change_showroom_folder(); })
                .small()
                .enabled_when([this] {
                    return ctx.user.has(Right::Administrator) &&
                           (!changing_folder_ || folder_is_there_ || is_blank(showroom_folder_));
                })
                // Green from the first click until a folder is typed, which it then only allows or refuses.
                .background([this] {
                    if (changing_folder_) return folder_typed_ ? ui::colours::usual : ui::tint::soften(Qt::green);
                    return folder_is_there_ ? ui::colours::usual : ui::tint::soften(Qt::red);
                })
                .on_right_click([this] { on_list(&VehicleList::rebuild_from_orders); }),
        };
    }

    Item card_frame() {
        const CardHost host{ctx, draft_, [this] { reread(); }, [this](bool keep) { not_ref_ = keep; }};
        const auto sheet = [this](const char* name, ui::Text caption, std::unique_ptr<CardPage> made) {
            CardPage* page = card_pages_.emplace_back(std::move(made)).get();
            return ui::Page{name, std::move(caption), ui::grow(*page), [page] { page->card_shown(); }};
        };
        std::vector<ui::Page> sheets{
            sheet("pd1", pl_de("Dane podstawowe", "Grundkenndaten"), basic_page(host)),
            sheet("pd2", pl_de("Dane uzupełniające / terminy", "ergänzende Daten, weitere Daten"),
                  supplementary_page(host)),
            sheet("ph", pl_de("Historia", "Verlauf"), history_page(host)),
            sheet("pdz", pl_de("Podzespoły", "Bestandselementen"), components_page(host)),
            sheet("pwyp", pl_de("Wyposażenie", "Ausstattung"), equipment_page(host)),
        };
        sheets[2].enabled = [this] { return !editing(); };
        Item frame = pages("pg_main", std::move(sheets));
        frame.down = 0;
        frame.widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return frame;
    }

    Item card_buttons() {
        const auto in = [this](Mode wanted) { return [this, wanted] { return mode() == wanted; }; };
        const auto state = [this] {
            return QString(mode() == Mode::New ? "Zakładanie nowej kartoteki" : editing() ? "edycja" : "");
        };
        return Row{
            "Kartoteka nr",
            label("lab_id", [this] { return draft_.number(); }).font(15, true).width(6).on_right_click([this] {
                on_list(&VehicleList::remove_duplicates);
            }),
            button("bt_new", pl_de("&Nowa kartoteka", "&neue  Kartei"), [this] { begin_new(); }).in_browse(),
            // During a correction the state label "edycja" stands in its stead.
            button("bt_kor", pl_de("&Edytuj dane", "Daten&erfassung"), [this] { begin_correction(); })
                .in_browse()
                .visible_when([this] { return mode() != Mode::Correct; }),
            button("bt_save", pl_de("&Zapisz dane", "&Daten überschr."), [this] { save(); }).in_edit().bold(),
            button("bt_esc", "Rezygnacja z zakładania kartoteki nowego pojazdu", [this] { show_card(); })
                .cancels()
                .visible_when(in(Mode::New)),
            label("lab_stan", state).bold().colour(ui::colours::amber),
            Stretch{},
            button("bt_dr", pl_de("&Protok.przyj.", "Annahme&prot."), [this] { print_protocol(); })
                .enabled_when([this] { return mode() != Mode::New; }),
            button("bt_zlec", pl_de("&Otwórz zlecenie", "&Offnen"), [this] { open_order(); })
                .primary()
                .in_browse()
                .tooltip([this] { return draft_.facts.order_history; })
                .background([this] { return draft_.facts.has_open_order ? ui::colours::red : ui::colours::green; }),
        };
    }

    /// Esc gives up a new card, but only from the field that it starts in.
    void keyPressEvent(QKeyEvent* event) override {
        const bool in_vin = focusWidget() && focusWidget()->objectName() == "pole_vin";
        if (event->key() != Qt::Key_Escape || mode() != Mode::New || !in_vin) return MainPage::keyPressEvent(event);
        ui::run_action(this, [this] {
            show_card();
            focus("pole_seek");
        });
    }

    void enter(Mode mode) {
        set_mode(mode);
        for (const auto& page : card_pages_) page->follow_mode(mode);
    }

    void tell_pages() {
        for (const auto& page : card_pages_) {
            if (page->isVisible()) page->card_shown();
        }
    }

    /// Shows the list's current card as it is stored now. Whatever was being typed is dropped.
    void show_card() {
        const auto listed = list_.current();
        draft_.show(listed ? ctx.table<Main>().get(listed->recno).value_or(Main()) : Main());
        renumbering_ = false;
        if (!changing_folder_) folder_is_there_ = is_showroom_folder(ctx, ctx.settings.kart_cen.cent_jaq);
        enter(Mode::Browse);
        tell_pages();
        if (ctx.flags().pop_up_vehicle_notes()) note_.once(note_delay);
    }

    void reread() {
        if (editing()) return;
        list_.reload();
        show_card();
    }

    void on_list(void (VehicleList::*work)()) {
        const auto before = list_.current().value_or(Main()).recno;
        (list_.*work)();
        if (!editing() || list_.current().value_or(Main()).recno != before) show_card();
    }

    void pop_up_note() {
        const Main& card = draft_.stored();
        if (editing() || card.info.trimmed().size() <= 5 || !isActiveWindow()) return;
        // Each part trimmed by itself, so that an empty version leaves its blank in the caption.
        const QString caption = "[" + str(card.pozycja) + "]  -  " + card.marka.trimmed() + " " + card.model.trimmed() +
                                " " + card.wersja.trimmed() + " - " + card.nr_rej_pl.trimmed();
        not_ref_ = true;
        pok_info(ctx, caption, card.info);
    }

    void search() {
        if (page_is_shown("ph")) show_page("pd1");
        list_.go_to(search_cards(ctx, sought_, SearchDepth::Full));
        show_card();
    }

    void show_scanned(const Main& card) {
        list_.go_to({Main::by::main3, card});
        show_card();
        focus("pole_seek");
    }

    Main& begin_new() {
        list_.go_to({Main::by::main7, ctx.table<Main>().order_by(Main::by::main7).last()});
        draft_.begin_new();
        enter(Mode::New);
        focus("pole_vin");
        tell_pages();
        return draft_.card;
    }

    void begin_correction() {
        if (!ctx.user.has(Right::Sales)) {
            throw Refusal("Aby móc rejestrować dane pojazdów trzeba mieć uprawnienia 'S'-sprzedawca...",
                          "Nic z tego...", 4s);
        }
        if (page_is_shown("ph")) show_page("pd1");
        enter(Mode::Correct);
        if (page_is_shown("pd1")) focus("pole_nrj");
    }

    void save() {
        const Main saved = draft_.save();
        list_.reload();
        if (mode() == Mode::New || !list_.select(saved)) {
            list_.set_query(ctx.table<Main>());
            list_.select(saved);
        }
        show_card();
        focus("bt_zlec");
        exchange::fexp_xml(ctx, saved.pozycja, client_of(saved));
    }

    void open_order() {
        if (screens::order_editor_is_open(ctx))
            throw Refusal("Nie możesz otwierać dwóch zleceń jednocześnie...", "Nic z tego :)", 4s);
        check_before_order(ctx, draft_.stored(), [](const Message& warning) { ui::say(warning); });
        const auto order = screens::new_zlec(ctx, {.vehicle = draft_.number()});
        reread();
        if (order) screens::zlec_drk(ctx, *order);
    }

    /// Without a current vehicle the protocol prints blank.
    void print_protocol() {
        Main card = draft_.stored();
        card.nr_rej_pl = draft_.card.nr_rej_pl;
        print_acceptance_protocol(ctx, card, draft_.owner_description);
    }

    void begin_renumbering(const Main& card) {
        require_renumberable(ctx, card);
        if (!ctx.user.has(Right::Dispatcher)) return;
        if (!ui::ask("Czy na pewno chcesz zmienić numer taborowy pojazdu?", "Jesteś pewien?")) return;
        show_card();
        fleet_number_ = card.pozycja;
        renumbering_ = true;
        unlock("pole_num_tab");
    }

    void finish_renumbering() {
        if (!std::exchange(renumbering_, false)) return;
        // An action of its own: a refused number must not hold the user in the field, which is gone.
        ui::run_action(this, [this] { renumber_card(ctx, draft_.stored(), fleet_number_); });
        reread();
    }

    void change_showroom_folder() {
        if (changing_folder_) save_showroom_folder(ctx, showroom_folder_);
        changing_folder_ = !changing_folder_;
        folder_typed_ = false;
        showroom_folder_ = ctx.settings.kart_cen.cent_jaq;
        changing_folder_ ? focus("pole_jaq") : recount_showroom_requests();
    }

    VehicleList list_{ctx};
    CardDraft draft_{ctx};
    std::vector<std::unique_ptr<CardPage>> card_pages_;
    ScannerWatch scanner_{*this,
                          ctx,
                          {[this](const Main& card) { show_scanned(card); }, [this]() -> Main& { return begin_new(); },
                           [this] { show_page("pd1"); }}};
    ui::Timer& note_ = timer([this] { pop_up_note(); });
    QString sought_;
    QString showroom_folder_;
    bool changing_folder_ = false;
    bool folder_typed_ = false;
    bool folder_is_there_ = false;
    int fleet_number_ = 0;
    bool renumbering_ = false;
    /// A window has opened over the page (the note, a photo), and the main window has not come back from it yet.
    bool not_ref_ = false;
};

}  // namespace

}  // namespace vuk::vehicles

std::unique_ptr<vuk::MainPage> vuk::screens::vehicles_page(Context& ctx) {
    return std::make_unique<vehicles::VehiclesPage>(ctx);
}

void vuk::screens::point_at_vehicle(MainPage& vehicles_page, int vehicle) {
    dynamic_cast<vehicles::VehiclesPage&>(vehicles_page).stand_on(vehicle);
}
