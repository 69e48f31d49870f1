// The client card of the CRM: the client, his contact persons, which can be added and corrected, and his CRM history.
#include "crm/rules/client_card.h"
#include "crm/forms/sales_forms.h"
#include "lib/codes.h"
#include "registers/rules/contacts.h"
#include "screens/screen.h"

namespace vuk::crm {

namespace {

/// Browsing, entering a new contact person, or correcting the shown one.
enum class CardState { Browse, New, Correct };

class ClientCardForm : public Screen {
public:
    ClientCardForm(Context& ctx, int client)
        : Screen(ctx, "crm_ktrp",
                 "[" + QString::number(client) + "] - " + card_client(ctx, client).short_name.trimmed()),
          code_(client),
          client_(card_client(ctx, client)) {
        person_ = client_.second_person;
        set_up_list();
        layout(Column{
            Row{client_block(), ui::grow(contact_details())},
            Group{"Osoby do kontaktów", ui::grow(list_)},
            Group{"Historia CRM", ui::grow(memo("pole_hist", history_).read_only().lines(8).monospaced())},
            Buttons{button("bt_nowy", "&Nowy kontakt", [this] { enter(CardState::New); }).enabled_when([this] {
                        return shown_once_ && state_ == CardState::Browse;
                    }),
                    button("bt_kor", "&Korekta danych", [this] { enter(CardState::Correct); }).enabled_when([this] {
                        return shown_once_ && state_ == CardState::Browse;
                    }),
                    button("bt_zapisz", "&Gotowe-zapisz", [this] { save(); }).primary().enabled_when([this] {
                        return state_ != CardState::Browse;
                    }),
                    Stretch{}, cancel_button().cancels()},
        });
        set_size(1100, 720);
        list_.installEventFilter(this);
        refresh_contacts();
    }

private:
    bool showroom() const { return ctx.glob_sys == CrmSource::VehicleSales; }
    bool editing_person() const { return state_ != CardState::Browse; }

    Item client_block() {
        const auto shown = [this](const QString& name, const QString CardClient::*member) -> ui::Field& {
            return field(name, [this, member] { return client_.*member; }).read_only();
        };
        return Group{
            "Kontrahent",
            Fields{
                // A firm's name in capitals is wider than sixty letters of a sentence.
                {"Nazwisko / Nazwa", shown("pole_nazw", &CardClient::surname).width(60).shown_width(64).whole()},
                {"Imię / Nazwa-2", shown("pole_imie_k", &CardClient::first_name).width(60).shown_width(64).whole()},
                {"Kod poczt.", shown("pole_kod_k", &CardClient::postal_code).shown_width(7),
                 "Miasto:", shown("pole_miasto_k", &CardClient::town).width(40).whole()},
                {"Adres", shown("pole_adres_k", &CardClient::address).width(60).whole()},
                {"numer NIP:", shown("pole_nip", &CardClient::nip).shown_width(15)},
                {label("lab_cent", "Kartoteka centralna:").visible_when([this] { return showroom(); }),
                 field("pole_kart_cent", [this] { return client_.central_code; })
                     .width(6)
                     .read_only()
                     .visible_when([this] { return showroom(); })},
            },
            Row{check("ch_zgoda", "zgoda - przetwarzanie", [this] { return client_.zgoda; }).three_state().read_only(),
                check("ch_zgoda2", "zgoda - marketing", [this] { return client_.zgoda_2; }).three_state().read_only()},
            memo("pole_inf", [this] { return client_.notes; }).read_only().lines(2, true).visible_when([this] {
                return showroom();
            }),
        };
    }

    template <class T>
    ui::Field& detail(const QString& name, T Kontakty::*member) {
        return field(name, person_, member).editable_when([this] { return editing_person(); });
    }

    ui::Check& pair(const QString& name, const QString& caption, QString Kontakty::*member, const QString& value,
                    const QString& other) {
        return check(
            name, caption, [this, member, value] { return person_.*member == value; },
            [this, member, value, other](bool ticked) { person_.*member = ticked ? value : other; });
    }

    Item contact_details() {
        return Group{
            "Osoba do kontaktów",
            Fields{
                {"Nazwisko", detail("pole_nazwisko", &Kontakty::nazwisko).whole(),
                 "Imię:", detail("pole_imie", &Kontakty::imie).whole()},
                {"Kod poczt.", detail("pole_kod_poczt", &Kontakty::kod_poczt),
                 "Miasto:", detail("pole_miasto", &Kontakty::miasto).whole()},
                {"Adres:", detail("pole_adres", &Kontakty::adres).whole()},
                {"telefon", detail("pole_telefon", &Kontakty::telefon).whole(), "faks",
                 detail("pole_faks", &Kontakty::faks).whole()},
                {"tel.kom.", detail("pole_komorka", &Kontakty::komorka).whole()},
                {"e-mail", detail("pole_email", &Kontakty::e_mail).whole()},
                {"Prawo jazdy",
                 Row{detail("pole_pj_kat", &Kontakty::pj_kat).upper(), detail("pole_pj_num", &Kontakty::pj_num).upper(),
                     detail("pole_pj_dat", &Kontakty::pj_dat)}},
                {"Dowód osobisty",
                 Row{detail("pole_dw_num", &Kontakty::dw_num).upper(), detail("pole_dw_dat", &Kontakty::dw_dat)}},
            },
            Row{pair("ch_kobieta", "kobieta", &Kontakty::plec, "K", "M"),
                pair("ch_mezczyzna", "mężczyzna", &Kontakty::plec, "M", "K"), Stretch{},
                pair("ch_prezes", "właściciel / prezes", &Kontakty::prezes, "T", "N"),
                pair("ch_pracownik", "pracownik", &Kontakty::prezes, "N", "T")},
        };
    }

    void set_up_list() {
        list_.column("Imię", &Kontakty::imie);
        list_.column("Nazwisko", &Kontakty::nazwisko);
        list_.column("Status", [](const Kontakty& person) { return person.prezes == "T" ? "prezes" : "pracownik"; });
        list_.column("Telefon", &Kontakty::telefon);
        list_.column("Tel.kom.", &Kontakty::komorka);
        list_.column("E-mail", &Kontakty::e_mail).stretch();
        list_.min_rows(4);
        list_.on_current([this] { show_row(); });
        list_.on_click([this] { show_row(); });
    }

    /// A person of any other gender or role shows as a man and an employee, as the card stores him.
    static Kontakty as_shown(Kontakty person) {
        if (person.plec != "K") person.plec = "M";
        if (person.prezes != "T") person.prezes = "N";
        return person;
    }

    /// Coming into an empty list counts as looking at it: the edit buttons wake up.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &list_ && event->type() == QEvent::FocusIn && !shown_once_) {
            shown_once_ = true;
            refresh();
        }
        return Screen::eventFilter(watched, event);
    }

    void show_row() {
        state_ = CardState::Browse;
        shown_once_ = true;
        if (const auto person = list_.current()) {
            person_ = as_shown(*person);
            stored_ = *person;
        }
    }

    void refresh_contacts() {
        const int key = showroom() ? client_.central_code : code_;
        if (key == 0) return;
        list_.set_rows(card_contacts(ctx, key));
        if (!list_.empty()) {
            list_.select_first();
            show_row();
        }
        history_ = crm_history(ctx, code_);
    }

    void enter(CardState state) {
        state_ = state;
        if (state == CardState::New) {
            person_ = Kontakty();
            person_.plec = "M", person_.prezes = "N";
        }
        focus("pole_nazwisko");
    }

    void save() {
        if (client_.owner == 0) throw Refusal("Brak kodu kartoteki centralnej...", "Nic z tego...", 4s);
        if (state_ == CardState::Correct && !stored_) {
            throw Refusal("Mam problem z zapisem, zgłoś ten przypadek autorowi programu... kod-1", "Nic z tego...", 4s);
        }
        save_card_contact(ctx, client_.owner, state_ == CardState::New ? std::nullopt : stored_, person_);
        refresh_contacts();
        state_ = CardState::Browse;
    }

    int code_;
    CardClient client_;
    Kontakty person_;
    std::optional<Kontakty> stored_;
    CardState state_ = CardState::Browse;
    bool shown_once_ = false;
    QString history_;
    ui::Grid<Kontakty> list_{"grid_kontakty"};
};

}  // namespace

void show_client_card(Context& ctx, int client) {
    ClientCardForm form(ctx, client);
    form.run();
}

}  // namespace vuk::crm
