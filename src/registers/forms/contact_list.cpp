// `get_ktnt`: keeps the contact persons of a client or supplier with their consents, and picks one.
#include "lib/codes.h"
#include "lib/parties.h"
#include "registers/forms/party_controls.h"
#include "registers/rules/consent_form.h"
#include "registers/rules/contacts.h"
#include "screens/crm.h"

namespace vuk::registers {

namespace {

// The same six stars whatever is stored, so the list does not show how long a password is.
const QString masked_password = "******";

// Serves both the list's column and the label beside the boxes in the fields.
QString vip_text(const Kontakty& person) {
    if (person.vip == VipMark::Vip) return "VIP";
    return person.vip == VipMark::Warning ? "@" : "";
}

// Turns a fault reported by a rule into an exception tied to the control at fault. Without a fault
// it just returns, so `save` can call it for one check after another and the first fault stops the
// saving.
void refuse_at(const QString& control, const std::optional<Message>& fault) {
    if (fault) throw Refusal(fault->text, fault->title, fault->timeout).at(control);
}

// A list of persons with the current one's details in the fields below. The fields work on
// `person_`, while `loaded_` keeps him as the list gave him. Saving, deleting and printing each
// end by reloading the list and calling `show_current`, which makes both copies equal again. The
// person picked goes into `chosen_`, to be read after the window has closed.
class ContactList : public Screen {
public:
    ContactList(Context& ctx, const QString& kind, int code, const QString& owner_name)
        : Screen(ctx, "get_ktnt", "LISTA KONTAKTÓW - " + owner_name), kind_(kind), code_(code) {
        set_up_list();
        layout(Column{
            list_,
            Row{personal_fields(), further_fields(), consent_boxes()},
            Buttons{edit_buttons(), Stretch(), button("bt_ok", "&OK", [this] { choose(); }).primary().cancels(),
                    cancel_button()},
        });
        set_size(1320, 600);
        // Fills the fields from the current row and puts the window in browse mode. It comes after
        // `set_up_list`, which gives the list its source.
        show_current();
    }

    // Empty when the window was left without `choose`. When OK was pressed with no current row it
    // holds a blank person, so having a value does not prove that somebody was listed.
    const std::optional<Kontakty>& chosen() const { return chosen_; }

private:
    /// Only the family's register program shows and changes the access to the ordering system.
    bool keeps_logins() const { return ctx.glob_sys == "XOL"; }

    void set_up_list() {
        list_.column("Kod", &Kontakty::kod);
        list_.column("Imię i nazwisko",
                     [](const Kontakty& row) {
                         return join_filled({row.imie, row.nazwisko});
                     })
            .whole();
        // Whatever is not a yes counts as "pracownik", an empty value too, just as the radio
        // buttons in the fields show it.
        list_.column("Status",
                     [](const Kontakty& row) { return QString(is_yes(row.prezes) ? "prezes" : "pracownik"); });
        list_.column("Telefon", &Kontakty::telefon).whole();
        list_.column("Tel.kom.", &Kontakty::komorka).whole();
        list_.column("E-mail", &Kontakty::e_mail).whole();
        list_.column("VIP", vip_text).centred();
        list_.column("Rej.", &Kontakty::time_rej);
        list_.column("User", &Kontakty::user_rej);
        list_.column("Rej.", &Kontakty::time_upd).header_tooltip("Ostatnia poprawka");
        list_.column("User", &Kontakty::user_upd);
        list_.column("T", &Kontakty::zgoda_t).centred().header_tooltip("telefon");
        list_.column("S", &Kontakty::zgoda_s).centred().header_tooltip("sms");
        list_.column("E", &Kontakty::zgoda_e).centred().header_tooltip("email");
        list_.column("P", &Kontakty::zgoda_p).centred().header_tooltip("przesyłka pocztowa");
        list_.column("A", &Kontakty::zgoda_a).centred().header_tooltip("przetwarzanie");
        list_.column("B", &Kontakty::zgoda_b).centred().header_tooltip("marketing wewn.");
        list_.column("C", &Kontakty::zgoda_c).centred().header_tooltip("marketing zewn.");
        list_.column("RODO", &Kontakty::time_rod);
        list_.column("Lista hobby", &Kontakty::hobbys).whole();
        if (keeps_logins()) {
            list_.column("Login", &Kontakty::user_log);
            // Tells only whether a password is set: an empty one stays empty, and any other gives
            // the same mask.
            list_.column("Hasło", [](const Kontakty& row) { return row.user_pas.isEmpty() ? "" : masked_password; });
            // Here a double click puts the person on the mailing list; it chooses nobody.
            list_.on_double_click([this](const Kontakty& row) { screens::dod_list(ctx, "K", row.recno); });
        }
        // The darker grey marks a person without a time in the column "RODO".
        list_.colour(
            [](const Kontakty& row) { return row.time_rod.empty() ? signal_colour::grey : signal_colour::light_grey; });
        // Both events run `show_current`, which replaces `person_`, so what was typed and not
        // saved is lost.
        list_.on_current([this] { show_current(); });
        list_.on_click([this] { show_current(); });
        list_.on_activate([this] { choose(); });
        // Given as a function and not as rows, so each reload asks again for the contacts of this
        // `kind_` and `code_`.
        list_.set_source([this] { return contacts_of(ctx, kind_, code_).all(); });
    }

    // A template, because the members differ in type. The field is tied to `person_`, so typing
    // leaves `loaded_` as it was, and it is returned by reference so that the callers can add to
    // it.
    template <class T>
    ui::Field& detail(const QString& name, T Kontakty::*member) {
        return field(name, person_, member).in_edit();
    }

    /// Two options, of which the second stands for every value but the first.
    ui::Radios& either(const QString& name, QString& stored, const ui::Option& first, const ui::Option& second) {
        // The two values are copied into the function, as the options may be temporaries that are
        // gone once the layout is built; `stored` is held by reference and has to be a member of
        // `person_`. Showing writes nothing: with an empty `prezes` the second option,
        // "pracownik", appears chosen while the record stays empty until a button is clicked.
        const auto shown = [&stored, a = first.value.text(), b = second.value.text()] { return stored == a ? a : b; };
        return radios(name, shown, [&stored](const QString& value) { stored = value; })
            .options({first, second})
            .in_edit();
    }

    Item personal_fields() {
        // Runs on an edit of the first name and overwrites `plec`, so a gender picked by hand
        // lasts only until the first name is edited again.
        const auto guess_gender = [this] { person_.plec = gender_by_first_name(person_.imie); };
        return Group{
            "Osoba",
            Fields{
                {"Imię", detail("pole_imie", &Kontakty::imie).on_edit(guess_gender)},
                // As wide as the address, for a surname in capitals.
                {"Nazwisko", detail("pole_nazwisko", &Kontakty::nazwisko).stretch()},
                {"Adres", Row{detail("pole_kod_poczt", &Kontakty::kod_poczt).tooltip("Kod pocztowy"),
                              detail("pole_miasto", &Kontakty::miasto).shown_width(20).stretch().tooltip("Miasto")}},
                // The street stands under the postcode and town, in the same "Adres".
                {Item(), detail("pole_adres", &Kontakty::adres).shown_width(30).stretch().tooltip("Ulica")},
                // The numbers take all that the record keeps, as other screens write them: a shorter field would
                // show a long one cut.
                {"Tel.stacj.", detail("pole_telefon", &Kontakty::telefon)},
                {"Tel.komórk.", detail("pole_komorka", &Kontakty::komorka)},
                // Never narrower than the 50 characters kept, even for an address typed in capitals.
                {"E-mail", detail("pole_email", &Kontakty::e_mail).whole().stretch()},
                {Item(), either("opt_plec", person_.plec, {Gender::Woman, "kobieta"}, {Gender::Man, "mężczyzna"})},
                {Item(),
                 either("opt_rola", person_.prezes, {YesNo::Yes, "właściciel / decydent"}, {YesNo::No, "pracownik"})},
            },
        };
    }

    Item further_fields() {
        return Column{
            Group{
                "Dane dodatkowe",
                Fields{
                    {"Data urodz.", Row{detail("pole_data_ur", &Kontakty::data_ur), "Data im.",
                                        detail("pole_data_im", &Kontakty::data_im)}},
                    {"Prawo jazdy:", Row{"Kat.", detail("pole_pj_kat", &Kontakty::pj_kat).upper(), "Numer",
                                         detail("pole_pj_num", &Kontakty::pj_num).upper()}},
                    {Item(), Row{"Data wyd.", detail("pole_pj_dat", &Kontakty::pj_dat)}},
                    {"Dowód osobisty:", Row{detail("pole_dw_num", &Kontakty::dw_num).upper(), "Data wyd.",
                                            detail("pole_dw_dat", &Kontakty::dw_dat)}},
                    // The interests run to a few lines, so that all of them are seen.
                    {"Hobby", memo("pole_hobby", person_, &Kontakty::hobbys).lines(5, true).wrapped().in_edit()},
                    {Item(), label("lab_hobby", "(lista zainteresowań oddzielona przecinkami)").font(11)},
                    {Item(),
                     vip_boxes(
                         *this, person_.vip, [this] { return editing(); }, [this] { return vip_text(person_); })},
                },
            },
            Group{"Dostęp do systemu zamówień", login_fields()},
        };
    }

    Item login_fields() {
        // Decided once, while the window is being built. Both forms use the same control names,
        // but only this one ties the fields to the record.
        if (keeps_logins()) {
            return Row{"Login", detail("pole_login", &Kontakty::user_log).upper(), "Hasło",
                       detail("pole_haslo", &Kontakty::user_pas).upper().password()};
        }
        // The field gets the mask and not the person's data, so it looks the same whether or not
        // he has a login. It is empty only while a new contact is being entered.
        const auto hidden = [this](const QString& name, const QString& mask) -> Item {
            return field(name, [this, mask] { return mode() == ui::Mode::New ? QString() : mask; }).width(6);
        };
        return Row{"Login", hidden("pole_login", "****"), "Hasło", hidden("pole_haslo", masked_password)};
    }

    Item consent_boxes() {
        // The third state lets a consent that is neither given nor refused be shown as such.
        // `stored` is a member of `person_`, so the answers reach the record only through `save`.
        const auto consent = [this](const QString& name, ui::Text caption, QString& stored) -> Item {
            return check(name, std::move(caption), stored).three_state().in_edit();
        };
        return Column{
            Group{"Zgody",
                  consent("ch_a", pl_de("zgoda - przetwarzanie", "Zustimmung - Verarbeitung"), person_.zgoda_a),
                  consent("ch_b", pl_de("zgoda - marketing wewn.", "Zustimmung - Marketing"), person_.zgoda_b),
                  consent("ch_c", pl_de("zgoda - marketing zewn.", "Zustimmung - Marketing"), person_.zgoda_c)},
            Group{"Zgoda na kontakt za pomocą",
                  Fields{{consent("ch_t", "telefon", person_.zgoda_t), consent("ch_s", "sms", person_.zgoda_s)},
                         {consent("ch_e", "email", person_.zgoda_e),
                          consent("ch_p", "przesyłka pocztowa", person_.zgoda_p)}}},
            Group{"Formularz zgody",
                  Row{radios("opt_rodo", variant_)
                          .options({ConsentVariant::Standard, ConsentVariant::Firm, ConsentVariant::Reference})
                          .tooltip("S - teksty standardowe, F - teksty serwisu, Z - teksty wzorcowe"),
                      person_button("bt_rodo", "Zgody &RODO", [this] { print_consents(); })}},
        };
    }

    // For actions that need a stored person. A `kod` of 0 means a blank record, such as
    // `show_current` puts in when the list has no current row. The test looks at `loaded_`, the
    // copy that deleting and printing work on.
    ui::Button& person_button(const QString& name, const QString& caption, ui::Action action) {
        return button(name, caption, std::move(action)).in_browse().enabled_when([this] { return loaded_.kod != 0; });
    }

    Item edit_buttons() {
        return Row{
            button("bt_new", "&Nowy kontakt", [this] { add(); }).in_browse(),
            person_button("bt_edit", "&Popraw dane", [this] { begin(ui::Mode::Correct); }),
            button("bt_save", "&Zapisz", [this] { save(); }).in_edit(),
            person_button("bt_del", "&Usuń kontakt", [this] { remove(); }),
        };
    }

    void show_current() {
        // Without a current row both copies become blank, which also disables the buttons made by
        // `person_button`.
        person_ = loaded_ = list_.current().value_or(Kontakty());
        set_mode(ui::Mode::Browse);
    }

    void begin(ui::Mode entry) {
        set_mode(entry);
        focus("pole_imie");
    }

    void add() {
        person_ = blank_contact(kind_, code_);
        // The new contact starts with the role of the person shown until now, so this has to come
        // before `loaded_` is cleared.
        person_.prezes = loaded_.prezes;
        // From here on `save` hands over a blank earlier person, and nothing of the one shown
        // before.
        loaded_ = {};
        begin(ui::Mode::New);
    }

    /// Asks whether an empty field is meant to be empty.
    bool may_stay_empty(const QString& control, const QString& typed, const QString& question) {
        // The question comes up only for a blank field. A "no" puts the cursor in that field and
        // returns false, upon which `save` stops with the entry still open.
        if (!is_blank(typed) || ui::ask(question, "Na pewno?!")) return true;
        focus(control);
        return false;
    }

    // Runs the checks in the order landline, mobile, e-mail, and writes nothing until all have
    // passed. A refusal or a "no" leaves the window in editing with what was typed.
    void save() {
        refuse_at("pole_telefon", landline_fault(person_));
        if (!may_stay_empty("pole_komorka", person_.komorka,
                            "Chcesz zapisać osobę kontaktową bez podania numeru komórki?"))
            return;
        // Also asked about a number left blank on purpose, so the rule has to let a blank one pass
        // if the answer above is to count.
        refuse_at("pole_komorka", mobile_fault(person_));
        if (!may_stay_empty("pole_email", person_.e_mail, "Chcesz zapisać osobę kontaktową bez adresu e-mail?")) return;
        refuse_at("pole_email", e_mail_fault(person_));

        save_contact(ctx, loaded_, person_);
        list_.reload();
        list_.select_last();
        // Ends the entry: the fields now show the record as read back from the list's source, no
        // longer as typed.
        show_current();
        focus("Grid1");
    }

    // Puts the name from `loaded_` in the title of the question, so that the user sees whom the
    // action is about to touch.
    bool ask_about_person(const QString& question) const {
        return ui::ask(question, loaded_.imie.trimmed() + "  " + loaded_.nazwisko.trimmed());
    }

    void remove() {
        if (!ask_about_person("Czy aby na pewno usunąć ten kontakt z kartoteki?")) return;
        delete_contact(ctx, loaded_);
        list_.reload();
        // The deleted person is still in the fields and in `loaded_` until this replaces him with
        // the row that is current after the reload.
        show_current();
    }

    void print_consents() {
        if (!ask_about_person("Czy mam wydrukować formularz zgody na przetwarzanie?")) return;
        print_contact_consents(ctx, loaded_, variant_);
        // Read again so that whatever the printing has written to the contact shows in the list
        // and the fields.
        list_.reload();
        show_current();
    }

    void choose() {
        // Takes the list's row and not `person_`, so details typed and not saved are not handed
        // back.
        chosen_ = list_.current().value_or(Kontakty());
        accept();
    }

    const QString kind_;
    const int code_;
    ui::Grid<Kontakty> list_{"Grid1"};
    /// The person as the list has him, and as the fields show him.
    Kontakty loaded_, person_;
    // Starts from the preferred variant and then belongs to the window, not to the person:
    // `show_current` leaves it alone, so a choice holds for the next contact too.
    QString variant_ = preferred_consent_variant(ctx);
    std::optional<Kontakty> chosen_;
};

}  // namespace

}  // namespace vuk::registers

std::optional<vuk::screens::ChosenContact> vuk::screens::get_ktnt(Context& ctx, const QString& kind, int code,
                                                                  const QString& owner_name) {
    registers::ContactList form(ctx, kind, code, owner_name);
    form.run();
    const auto& person = form.chosen();
    // `chosen` decides and not the result of `run`, as only `choose` sets it. Leaving here keeps
    // the name buffer as the caller had it.
    if (!person) return std::nullopt;
    // The surname goes first and the first name second, the reverse of the order in the list's
    // name column.
    ctx.glob_nazwa_[1] = person->nazwisko;
    ctx.glob_nazwa_[2] = person->imie;
    return ChosenContact{*person, registers::contact_phone(*person)};
}
