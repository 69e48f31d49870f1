// The main window's page "Klienci": the client register, the card of one client, and the ways to all else about him.
#include "lib/codes.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "platform/ui/tints.h"
#include "registers/forms/client_card_pane.h"
#include "registers/forms/party_controls.h"
#include "registers/forms/party_picker.h"
#include "registers/rules/client_tasks.h"
#include "registers/rules/party_register.h"
#include "screens/documents.h"
#include "screens/jaq.h"
#include "screens/main_page.h"
#include "screens/settings.h"
#include "screens/vehicles.h"

namespace vuk::registers {

namespace {

// A mark other than these two leaves the column empty.
QString listed_mark(const Odbiorcy& client) {
    if (client.vip == VipMark::Vip) return "vip";
    return client.vip == VipMark::Warning ? "!!!" : "";
}

// Keeps the client list, his vehicles, the card and the colour of the CRM button in step through
// `show_current`. The buttons act on `client()`, the stored record in the card, and not directly
// on the list's row.
class ClientsPage : public MainPage {
public:
    explicit ClientsPage(Context& ctx) : MainPage(ctx, "klienci"), card_(ctx) {
        set_up_clients();
        set_up_vehicles();
        layout(Column{
            top_row(),
            Row{grow(clients_, 2),
                grow(Group{label("lab_poj", pl_de("Pojazdy klienta", "Fahrzeuge der Kunde")), vehicles_})},
            card_,
            actions(),
        });
    }

    void activated() override {
        // The order the grid already has is kept; without one the list goes by `odbior1`, the same
        // key as the column "Kod".
        const auto clients = ctx.table<Odbiorcy>().order_by(clients_.order().value_or(Odbiorcy::by::odbior1));
        if (clients_.has_current()) {
            clients_.change_query(clients);
        } else {
            clients_.set_query(clients);
        }
        // This ends a correction under way, since `show_client` returns the card to browsing. That
        // is why `opener` calls `activated` only while the card is not being corrected.
        show_current();
    }

    // Showing the same client again ends a correction begun with the former user's access. The
    // copy keeps the argument apart from `loaded_`, to which `client()` refers and which
    // `show_client` overwrites.
    void user_changed() override { card_.show_client(Odbiorcy(client())); }

private:
    void set_up_clients() {
        clients_.column("", [](const Odbiorcy& row) { return priority_letters(row, u'-'); })
            .header_tooltip("Priorytety");
        clients_.column("Kod", &Odbiorcy::kod).sorts_by(Odbiorcy::by::odbior1);
        clients_.column("Nazwa skrócona", &Odbiorcy::nazwa).sorts_by(Odbiorcy::by::odbior2);
        clients_.column("Nazwisko i imię  / Nazwa", client_name).whole();
        clients_.column("Adres", client_address).whole();
        clients_.column("Rab.tow.%", &Odbiorcy::rabat);
        clients_.column("Rab.usl.%", &Odbiorcy::rabat_2);
        clients_.column("St.V.", &Odbiorcy::status_vat).centred();
        clients_.column("Telefon", &Odbiorcy::tel_2);
        clients_.column("St.", listed_mark).centred();
        clients_.column("Suma punktów", &Odbiorcy::suma_punkt).blank_zero();
        clients_.column("KRS", &Odbiorcy::krs);
        clients_.column("KRS data", &Odbiorcy::krs_data);
        clients_.column("NIP data", &Odbiorcy::nip_data);
        // Both events run `show_current`, so a click on a row also drops what was being typed in
        // the card.
        clients_.on_current([this] { show_current(); });
        clients_.on_click([this] { show_current(); });
    }

    void set_up_vehicles() {
        vehicles_.column("Num.ID", &Main::pozycja);
        vehicles_.column("Num.VIN", &Main::nr_nadwoz);
        vehicles_.column("Num.rej.", &Main::nr_rej_pl);
        vehicles_.column("Pojazd", vehicle_description).stretch();
        const auto point_at = [this](const Main& card) { point_at_vehicle(card.pozycja); };
        vehicles_.on_current(point_at);
        vehicles_.on_click(point_at);
        vehicles_.on_activate([this](const Main& card) {
            // The row may be older than the table. When the vehicle is no longer found, neither
            // the pointer nor the page changes.
            if (!find_vehicle(ctx, card.pozycja)) return;
            point_at_vehicle(card.pozycja);
            turn_to_vehicles();
        });
    }

    Item top_row() {
        // Refers into the context's settings and not to a local copy, because the fields go on
        // showing these values after this method has returned.
        const KartCenSettings& places = ctx.settings.kart_cen;
        return Row{
            button("bt_search", pl_de("&Szukaj", "&Suchen"), [this] { search(); }).primary(),
            Stretch(),
            "Kartoteka",
            // Wide enough for a folder on a network share.
            field("pole_cent_pth", places.cent_pth).shown_width(folder_shown_width).whole(),
            field("pole_cent_typ", places.cent_typ).width(3),
            button("bt_location", pl_de("zmień", "veraend."), [this] { change_location(); }).small(),
        };
    }

    Item actions() {
        // "Popraw" needs the card at rest and "Zapisz" needs it in correction, so the two are not
        // enabled together.
        const auto showing = [this] { return !card_.editing(); };
        return Row{
            button("bt_edit", "&Popraw", [this] { correct(); }).enabled_when(showing),
            button("bt_save", "&Zapisz", [this] { save(); }).enabled_when([this] { return card_.editing(); }),
            Stretch(),
            opener("bt_contacts", pl_de("&kontakty", "&Kontakte"), [this] { show_contacts(); }).enabled_when(showing),
            opener("bt_advances", pl_de("zaliczki", "Anzahlung"), [this] { screens::zal_odb(ctx, client().kod); })
                .enabled_when(showing)
                .enabled_when([this] { return register_keeps_advances(ctx); }),
            opener("bt_receivables", pl_de("Pokaż &rozliczenia", "Ab&rechnungen"),
                   [this] { screens::pok_roz(ctx, client().kod); }),
            opener("bt_files", pl_de("pliki dokumentów VUK", "Dokumentdateien VUK"),
                   [this] { screens::poj_doks(ctx, PartyKind::Client, required_code()); }),
            opener("bt_archive", pl_de("dokumenty klienta", "Kundendokumente"), [this] { open_archive(); }),
            opener("bt_crm", pl_de("Pokaż zapisy &CRM", "&CRM zeigen"), [this] { show_tasks(); }).background([this] {
                // Asked through a function, because `task_status_` changes with the client shown.
                return task_colour();
            }),
            check("ch_mine", pl_de("tylko moje", "nur meine"), filter_.only_mine),
            check("ch_vuk", pl_de("tylko VUK", "nur VUK"), filter_.only_workshop),
        };
    }

    /// The form that it opens may change the client, so the page reads him again, unless he is being corrected.
    ui::Button& opener(const QString& name, ui::Text caption, ui::Action open) {
        // If `open` throws, as it does when `required_code` finds no client, the page is not read
        // again.
        return button(name, std::move(caption), [this, open = std::move(open)] {
            open();
            if (!card_.editing()) activated();
        });
    }

    const Odbiorcy& client() const { return card_.client(); }

    // Guards the actions that need a client. The exception leaves the calling action at once, so
    // callers use the result without testing it.
    int required_code() const {
        if (client().kod == ClientCode::None) throw nothing_doing("Najpierw wskaż klienta...");
        return client().kod;
    }

    void show_current() {
        // The card comes first: `client()` reads from it, so the vehicles and tasks below are
        // those of the client just shown. With no current row a blank client is shown.
        card_.show_client(clients_.current().value_or(Odbiorcy()));
        vehicles_.set_rows(vehicles_of_client(ctx, client().kod));
        vehicles_.select_first();
        task_status_ = leading_task_status(ctx, client().kod);
    }

    // Without tasks the button keeps its usual colour. The status `InProgress` gives a soft green,
    // and whatever other status there is gives a soft cyan.
    QColor task_colour() const {
        if (task_status_.isEmpty()) return ui::colours::usual;
        return ui::tint::soften(task_status_ == CrmStatus::InProgress ? signal_colour::green : signal_colour::cyan);
    }

    void search() {
        const auto found = browse_clients(ctx);
        // Reloaded before the selection, so that the client found is looked for among fresh rows.
        // If nobody was picked, the page shows the row that is current after the reload.
        clients_.reload();
        if (found) clients_.select(*found);
        show_current();
    }

    /// The list's copy of the row may be old, and the correction starts from the stored one.
    void correct() {
        clients_.reload();
        show_current();
        // Has to follow `show_current`, which may have found no row, and come before the card is
        // opened, so that no correction starts on an empty card.
        required_code();
        card_.correct();
    }

    void save() {
        // If this throws, the steps below are skipped and the card stays in correction with what
        // was typed.
        const Odbiorcy saved = card_.save();
        clients_.reload();
        // The row is found again by the record, as a correction may move it: in a list sorted by
        // short name, a new short name changes its place.
        clients_.select(saved);
        show_current();
    }

    void show_contacts() {
        // The name buffer then holds only a person chosen in the list.
        for (int line = 1; line <= 2; ++line) ctx.glob_nazwa_[line].clear();
        // `get_ktnt` writes the surname to index 1 and the first name to index 2, and only when
        // somebody is chosen, so a cancelled list leaves both empty.
        screens::get_ktnt(ctx, PartyKind::Client, client().kod, client().nazwa);
    }

    void change_location() {
        if (!ctx.user.has(Right::Administrator)) {
            throw nothing_doing("Parametry kartotek może zmieniać jedynie 'A'-administrator...");
        }
        screens::par_cent(ctx);
    }

    void open_archive() {
        // The arguments are worked out before the call, so without a client `required_code` throws
        // and the screen does not open.
        screens::doks_kln(ctx, client_documents_folder(ctx), PartyKind::Client, required_code(), client_name(client()));
    }

    void show_tasks() {
        const QString caption = client().nazwa_1.trimmed() + "  " + client().nazwa_2.trimmed();
        // The filter of the two check boxes counts here, but not in the button's colour, which
        // comes from `leading_task_status` without it. A coloured button can therefore still end
        // in the message below.
        const bool any = !client_tasks(ctx, client().kod, filter_).empty();
        if (!any) throw nothing_doing("Brak zapisów w module CRM dla tego klienta...");
        screens::crm_one(ctx, client().kod, caption, filter_);
    }

    ui::Grid<Odbiorcy> clients_{"grid_odb"};
    ui::Grid<Main> vehicles_{"grid_poj"};
    ClientCardPane card_;
    // Changed by the two check boxes and read at the next press of the CRM button; it stays as set
    // when another client is shown.
    TaskFilter filter_;
    // Fetched once for each client shown, so that asking for the button's colour needs no new
    // look-up.
    QString task_status_;
};

}  // namespace

}  // namespace vuk::registers

std::unique_ptr<vuk::MainPage> vuk::screens::clients_page(Context& ctx) {
    return std::make_unique<registers::ClientsPage>(ctx);
}
