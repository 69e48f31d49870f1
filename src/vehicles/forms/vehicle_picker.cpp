// "Znajdź pojazd": picks a vehicle, and enters or corrects its card in a short form.
#include <QLabel>

#include "screens/registers.h"
#include "screens/vehicles.h"
#include "vehicles/forms/card/card_controls.h"
#include "vehicles/forms/scanner_watch.h"
#include "vehicles/forms/vehicle_list.h"
#include "vehicles/rules/card_draft.h"
#include "vehicles/rules/short_card.h"

namespace vuk::vehicles {

namespace {

using ui::Mode;

/// A client's description at its full width in capitals: three lines of names, three of the address and the tax
/// number.
constexpr int description_lines = 7;

// Finds a vehicle through one search field and a list, and edits the card below it. card_ is the
// working copy bound to the controls, and shown_ keeps the card as it was read. Browsing refills
// both; begin_new() and begin() open the card for editing, and save() writes it and returns to
// browsing. The scanner drives the same methods as the user does.
class VehiclePicker : public Screen {
public:
    VehiclePicker(Context& ctx, int vehicle) : Screen(ctx, "get_sam", "Znajdź pojazd") {
        set_up_list();
        ui::Field& vin = controls_.entry("pole_vin", &Main::nr_nadwoz).on_edit([this] { check_vin(); });
        layout(Column{
            Row{"&Szukaj",
                field("pole_seek", sought_)
                    .shown_width(42)
                    .upper()
                    .placeholder("nr rejestracyjny, VIN, nazwisko, marka, numer")
                    .steers(list_)
                    .on_edit([this] { go_to(search_cards(this->ctx, sought_, SearchDepth::Picker)); })
                    .on_enter([this] { accept(); }),
                scanner_.indicator()},
            list_,
            Row{ui::grow(Group{controls_.identity(vin)}, 0),
                ui::grow(Group{controls_.technical_data(), controls_.maker_codes()}, 0), Group{parties()}},
            // The private owner's lines at their full width need the form's whole width, below the three groups.
            holder(),
            Row{"Rodzaj", controls_.kind(false), Stretch{}, consents()},
            buttons(),
        });
        set_size(1280, 640);
        // A vehicle that is not found leaves the list where its query put it.
        if (const auto card = find_vehicle(ctx, vehicle)) list_.select(*card);
        show_current();
        // Started last, since its callbacks use the list and the controls, which have to be set up
        // by then.
        scanner_.start();
    }

    // The answer is the list's current row and not card_, so unsaved edits never reach the caller.
    std::optional<Main> chosen() const { return list_.current(); }

private:
    void set_up_list() {
        list_.column("Pozycja", &Main::pozycja);
        list_.column("Marka", &Main::marka);
        list_.column("Model", &Main::model);
        list_.column("Wersja", &Main::wersja).width(16).whole();
        list_.column("Num.rej.", &Main::nr_rej_pl).bold();
        list_.column("Num.VIN", &Main::nr_nadwoz);
        list_.column("Num.silnika", &Main::nr_silnika);
        list_.column("Właściciel", [this](const Main& card) { return holder_caption(ctx, card); }).width(36).whole();
        list_.column("Dat.rej.", &Main::dat_rej_pl);
        list_.column("Typ.model.", &Main::model_typ);
        list_.column("Status", loyalty_status);
        list_.on_current([this] { show_current(); });
        list_.on_click([this] { show_current(); });
        list_.on_activate([this] { accept(); });
        list_.set_query(ctx.table<Main>().order_by(Main::by::main7));
    }

    Item parties() {
        // The label keeps a reference to description and reads it on each display. Only strings
        // that live as long as the form may be passed, as owner_ and user_ do.
        const auto party = [this](const char* caption, const QString& name, int Main::*code,
                                  const QString& description) {
            // A firm's names and its address at their full width take two lines each.
            ui::Label& lines = label("pole_" + name + "_opis", [&description] { return description; }).wrapped();
            lines.widget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            // A fixed height keeps the form from jumping between clients. With a line spacing of
            // 15 it comes to 7 * 15 + 2 = 107 pixels.
            lines.widget()->setFixedHeight(description_lines * fontMetrics().lineSpacing() + 2);
            static_cast<QLabel*>(lines.widget())->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // The code can be typed only when correcting a card. For a new one the client comes
            // from the picker, which also copies the client's lines.
            return Column{Row{caption,
                              controls_.entry("pole_" + name, code)
                                  .editable_when([this] { return mode() == Mode::Correct; })
                                  .picker("bt_" + name, [this, code] { pick_client(code); }),
                              Stretch{}},
                          lines};
        };
        return Column{party("Właściciel", "wlc", &Main::wlasciciel, owner_),
                      party("Użytkownik", "uzt", &Main::uzytkownik, user_)};
    }

    Item holder() {
        const auto line = [this](const char* name, QString Main::*member, bool a_surname = false) -> ui::Field& {
            // Open when correcting, and on a new card only once a client's lines have been copied
            // in, so there is something to adjust.
            ui::Field& shown = controls_.entry(name, member).editable_when([this] {
                return mode() == Mode::Correct || client_chosen_;
            });
            // The limit is taken from the database field, so it follows the table's definition.
            return controls_.holds_name(shown, static_cast<int>(db::field_of(member).width), a_surname);
        };
        return Fields{
            {"Nazwisko", line("pole_naz", &Main::nazwisko, true), "Imię", line("pole_im", &Main::imie, true), "Telefon",
             line("pole_tel", &Main::telefon).stretch()},
            {"Kod / Miasto", line("pole_miasto", &Main::miasto), "Adres", line("pole_adres", &Main::adres), "e-mail",
             controls_.entry("pole_email", &Main::e_mail).stretch().editable_when([this] {
                 return mode() == Mode::Correct || client_chosen_;
             })},
        };
    }

    Item consents() {
        return Row{check("ch_zg1", "zgoda na przetwarzanie danych", card_.zgoda).three_state().in_edit(),
                   check("ch_zg2", "zgoda na wykorzystanie marketingowe", card_.zgoda_2).three_state().in_edit(),
                   check("ch_loj", "udział w programie lojalnościowym", card_.tw).three_state().in_edit()};
    }

    Item buttons() {
        return Buttons{
            "Kartoteka nr",
            label("lab_id", [this] { return card_.pozycja; }).font(15, true).width(6),
            button("bt_new", "&Nowa kartoteka", [this] { begin_new(); }).in_browse(),
            button("bt_kor", "&Edytuj dane", [this] { begin(Mode::Correct); }).in_browse(),
            button("bt_save", "&Zapisz dane", [this] { save(); }).in_edit(),
            Stretch{},
            button("bt_ok", "&OK", [this] { accept(); }).primary().cancels(),
            cancel_button(),
        };
    }

    void go_to(const SearchHit& hit) {
        list_.go_to(hit);
        show_current();
    }

    void show_current() {
        // Both start out equal. Edits then go to card_ alone, and shown_ remains as the state that
        // save() hands over for comparison.
        card_ = shown_ = list_.current().value_or(Main());
        describe_parties();
        // Ends any entry under way, so moving to another row drops unsaved changes.
        set_mode(Mode::Browse);
    }

    void describe_parties() {
        owner_ = describe_client(ctx, card_.wlasciciel);
        user_ = describe_client(ctx, card_.uzytkownik);
    }

    void begin(Mode mode) {
        // Cleared before the mode is set, so a choice made for an earlier card does not open the
        // holder's fields for this one.
        client_chosen_ = false;
        set_mode(mode);
        focus("pole_vin");
    }

    Main& begin_new() {
        // The new card is derived from the one on display, and the descriptions are read again
        // because its client codes may differ.
        card_ = new_short_card(card_);
        describe_parties();
        begin(Mode::New);
        // The scanner gets the working card itself, so what it fills in appears in the controls.
        return card_;
    }

    /// The owner becomes the user too. A client picker left without a choice changes neither.
    void pick_client(int Main::*code) {
        const auto client = screens::get_kli(ctx);
        if (!client || client->kod == 0) return;
        // Assigned from right to left: choosing the owner sets both codes, while choosing the user
        // sets only the user's.
        card_.*code = card_.uzytkownik = client->kod;
        describe_parties();
        // The lines are copied only for a new card; when correcting, the stored name and address
        // stay as they are.
        if (mode() == Mode::New && copy_client_lines(ctx, client->kod, card_)) client_chosen_ = true;
    }

    void check_vin() {
        // The check is for a number not yet registered, so correcting an existing card skips it.
        if (mode() != Mode::New) return;
        const QString vin = std::exchange(card_.nr_nadwoz, {});  // a refused one leaves the field empty
        // Leaves by an exception when the number is refused, and the next line, which puts it
        // back, is then not reached.
        require_new_vin(ctx, vin);
        card_.nr_nadwoz = vin;
        // A vehicle known to the showroom can lend its identity data, but only if the user agrees.
        // Declining keeps the number just typed.
        const auto vehicle = find_showroom_vehicle(ctx, vin);
        if (!vehicle) return;
        const Message question = take_over_question(*vehicle);
        if (ui::ask(question.text, question.title)) copy_identity(*vehicle, card_);
    }

    void save() {
        // No previous card means a new one. When correcting, the card as read goes along with the
        // edited one.
        const Main saved = save_short_card(ctx, mode() == Mode::New ? std::nullopt : std::optional(shown_), card_);
        list_.reload();
        // The saved card is selected again after the reload, as chosen() reads the list.
        // show_current() then leaves the editing mode, and with the focus on OK a key press is
        // enough to accept it.
        list_.select(saved);
        show_current();
        focus("bt_ok");
    }

    VehicleList list_{ctx};
    // Declared before controls_, which takes a reference to card_ when it is constructed.
    Main shown_, card_;
    CardControls controls_{*this, ctx, card_};
    // A scanned card that exists is gone to in VIN order. Otherwise the second callback opens a
    // new card for the scanner to fill.
    ScannerWatch scanner_{*this,
                          ctx,
                          {[this](const Main& card) {
                               go_to({Main::by::main3, card});
                           },
                           [this]() -> Main& { return begin_new(); }}};
    QString sought_, owner_, user_;
    bool client_chosen_ = false;
};

}  // namespace

}  // namespace vuk::vehicles

std::optional<vuk::Main> vuk::screens::get_sam(Context& ctx, int vehicle) {
    vehicles::VehiclePicker picker(ctx, vehicle);
    // Cancelling gives nothing, and so does accepting while the list has no current row.
    return picker.run() ? picker.chosen() : std::nullopt;
}
