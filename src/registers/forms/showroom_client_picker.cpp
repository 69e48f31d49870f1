// `get_odb`: finds a client in the vehicle-sales program's file, and enters a new one there.
#include "lib/parties.h"
#include "registers/forms/party_controls.h"
#include "registers/forms/searched_grid.h"
#include "registers/rules/central_balances.h"
#include "registers/rules/showroom_clients.h"
#include "screens/crm.h"

namespace vuk::registers {

namespace {

using TextField = QString ShowroomClient::*;

// The form works on a copy: `show_current` fills `shown_` from the list's row, `add` starts it
// blank, the fields write into it, and `save` stores it and reloads the list at the new row.
// Central data comes in by two ways. A typed tax number may bring up an entry whose names
// `take_over` copies, and `link` lets the user pick a central client and keeps his code in
// `kart_cent`.
class ShowroomClientPicker : public Screen {
public:
    explicit ShowroomClientPicker(Context& ctx)
        : Screen(ctx, "get_odb", "Kartoteka odbiorców - wyszukiwanie"),
          list_(
              showroom_clients(ctx), [this] { show_current(); }, [this] { accept(); }) {
        list_.add_key_columns("Nazwa");
        list_.column("Nazwisko", &ShowroomClient::nazwisko).whole();
        list_.column("Imię", &ShowroomClient::imie).whole();
        list_.column("Kod.p.", &ShowroomClient::kod_poczt);
        list_.column("Miasto", &ShowroomClient::miasto).whole();
        list_.column("Ulica", &ShowroomClient::adres).whole();
        layout(Column{
            Row{"Szuk&any tekst", list_.search_field(*this, 20, showroom_client_keys()).placeholder("kod, nazwa, NIP"),
                button("bt_search", "&szukaj", [this] { list_.find_text(); })},
            list_,
            Row{client_fields(), contact_fields(), further_fields()},
            Buttons{button("bt_new", "&nowy !", [this] { add(); }).in_browse(),
                    button("bt_save", "&zapisz", [this] { save(); }).in_edit(),
                    check("ch_crm", "zaplanuj kontakt w CRM", plan_contact_).visible_when([this] { return editing(); }),
                    Stretch(), button("bt_ok", "&OK", [this] { accept(); }).primary(), cancel_button()},
        });
        set_size(1180, 640);
        show_current();
    }

    // This is the row of the list, not `shown_`, so an entry that was typed but not saved is not
    // what the form returns. Without a row it is a blank client.
    ShowroomClient current() const { return list_.current().value_or(ShowroomClient()); }

private:
    ui::Field& detail(const QString& name, TextField member) {
        ui::Field& edit = field(name, shown_, member).in_edit();
        // A member wider than 14 is shown whole, while one of 14 or less keeps the field's usual
        // allowance.
        return db::field_of(member).width > 14 ? edit.whole() : edit;
    }

    /// A field of the client whose text the contact person takes too.
    /// These stand behind the client's wider labels, and a name or town in capitals needs a tenth more than as many
    /// average letters.
    ui::Field& followed(const QString& name, TextField member, TextField follower) {
        // The tenth is counted in whole numbers: 30 becomes 33, 25 becomes 27, and a width below
        // 10 gets nothing extra.
        const int width = db::field_of(member).width;
        // The copy goes one way and is made at each edit, so another edit of the client's field
        // overwrites what was typed for the contact person.
        return detail(name, member).shown_width(width + width / 10).on_edit([this, member, follower] {
            shown_.*follower = shown_.*member;
        });
    }

    Item client_fields() {
        using C = ShowroomClient;
        // The assignments run from right to left: the typed code is shaped, put back into its own
        // field and then copied to the contact person.
        const auto shape_postcode = [this] {
            shown_.kod_poczt2 = shown_.kod_poczt = shaped_postcode(shown_.kod_poczt);
        };
        return Group{
            "Odbiorca",
            Fields{
                {"Nazwa/Skrót",
                 Row{detail("pole_nazwa", &C::nazwa), "Kod:", field("pole_kod", shown_, &C::kod).read_only()}},
                {"NIP:", Row{detail("pole_nip", &C::nip).on_edit([this] { look_up_tax_number(); }),
                             button("bt_fetch", "&pobierz", [this] { take_over(); }).small().visible_when([this] {
                                 return central_.has_value();
                             })}},
                {"Nazwa-1 / Nazwisko", followed("pole_nazwisko", &C::nazwisko, &C::nazwisko2)},
                {"Nazwa-2 / Imię", followed("pole_imie", &C::imie, &C::imie2)},
                // The town has a line of its own, so that a long one is seen whole.
                {"Kod poczt.", detail("pole_kod_poczt", &C::kod_poczt).on_edit(shape_postcode)},
                {"Miasto", followed("pole_miasto", &C::miasto, &C::miasto2)},
                {"Adres:", followed("pole_adres", &C::adres, &C::adres2)},
            },
            Row{"Kod klienta w karotece centralnej:",
                field("pole_cent", shown_, &C::kart_cent).read_only().picker("bt_cent", [this] { link(); }), Stretch()},
        };
    }

    Item contact_fields() {
        using C = ShowroomClient;
        // Shapes only the contact person's code, which may so differ from the client's until that
        // one is edited again.
        const auto shape_postcode = [this] { shown_.kod_poczt2 = shaped_postcode(shown_.kod_poczt2); };
        return Group{
            "Osoba kontaktowa",
            Fields{
                {"Nazwisko", detail("pole_nazwisko2", &C::nazwisko2)},
                {"Imię", detail("pole_imie2", &C::imie2)},
                {"Kod poczt.", detail("pole_kod_poczt2", &C::kod_poczt2).on_edit(shape_postcode)},
                {"Miasto", detail("pole_miasto2", &C::miasto2)},
                {"Adres:", detail("pole_adres2", &C::adres2)},
                {"Telefon", detail("pole_komorka2", &C::komorka2)},
                {"E-mail", detail("pole_email2", &C::email2)},
            },
        };
    }

    Item further_fields() {
        return Group{
            "Informacje dodatkowe:",
            memo("pole_info", shown_, &ShowroomClient::inf_dod).lines(7, true).in_edit(),
        };
    }

    // Runs at each move in the list, and drops an unsaved entry together with the central entry
    // found for it.
    void show_current() {
        shown_ = current();
        central_.reset();
        set_mode(ui::Mode::Browse);
    }

    void add() {
        shown_ = {};
        set_mode(ui::Mode::New);
        focus("pole_nazwa");
    }

    void look_up_tax_number() {
        // The box shows what the arrears register knows of the number typed so far, and nothing when it knows none.
        central_ = find_central_entry(ctx, shown_.nip);
        // `inf_dod` is the client's own notes field, so the lookup replaces any notes typed before
        // it, and the summary goes to `save` with the rest of `shown_`.
        shown_.inf_dod = central_ ? central_entry_summary(*central_) : QString();
    }

    void take_over() {
        // Needs a value, which the button's visibility ensures. Emptying `central_` hides the
        // button again.
        const OdbCent central = *std::exchange(central_, std::nullopt);
        if (const auto holder = showroom_tax_number_holder(ctx, central.nip)) {
            // Going to the holder runs `show_current`, which ends the entry, so the refusal
            // appears with the registered client on show.
            list_.go_to(holder);
            throw already_registered();
        }
        take_names(shown_, central);
    }

    /// The client register's picker finds him, or enters him from its buffer, in the central register that the
    /// vehicle-sales program names, which need not be the one that this program keeps its clients in.
    void link() {
        std::optional<Odbiorcy> central;
        {
            // The other register is in use for as long as this object lives. The search for the
            // chosen code has to stay inside the braces, because the code belongs to that
            // register, and the client's own file is written after they close.
            const ShowroomCentralRegister in_central(ctx);
            // Called only to fill the buffer, from which the picker can enter this client if he is
            // not found.
            hand_over(ctx, as_name_lines(shown_));
            const auto chosen = screens::get_kli(ctx);
            if (chosen) central = find_client(ctx, chosen->kod);
        }
        if (!central) return;
        shown_.kart_cent = central->kod;
        // The names are taken only if both name fields are blank, so linking does not overwrite
        // what the client already has.
        if (is_blank(shown_.nazwisko + shown_.imie) && !is_blank(central->nazwa_1)) take_names(shown_, *central);
        // During an entry, or with no stored row, the code just waits in `shown_` for `save`. For
        // a stored client who is only being browsed it is written at once.
        if (editing() || shown_.recno == 0) return;
        link_showroom_client(ctx, shown_, central->kod);
        list_.reload();
    }

    void save() {
        const ShowroomClient saved = add_showroom_client(ctx, shown_);
        // The saved row is used from here on and not `shown_`, which this call replaces by way of
        // `show_current`.
        list_.reload_at(saved);
        // Nothing clears the box after a save, so it stays ticked for the next entry.
        if (!plan_contact_) return;
        // The record number is passed negated: record 120 gives an origin of -120.
        screens::crm_news(ctx, {.client = saved.kod, .central_code = saved.kart_cent, .origin = -saved.recno});
        // By now the client is stored, so the message concerns the planned contact alone and
        // undoes nothing.
        if (ctx.user.has_prac == 0) {
            ui::say("Nie mogłem zapisać zdarzeń w CRM, bo nie masz zdefiniowanego numeru pracownika...",
                    "Przykro mi...", 4s);
        }
    }

    SearchedGrid<ShowroomClient> list_;
    ShowroomClient shown_;
    std::optional<OdbCent> central_;
    bool plan_contact_ = false;
};

}  // namespace

}  // namespace vuk::registers

std::optional<vuk::screens::ChosenParty> vuk::screens::get_odb(Context& ctx) {
    registers::ShowroomClientPicker form(ctx);
    // Here a cancelled form gives no choice, unlike in `get_kli`, where one may stand in spite of
    // it.
    if (!form.run()) return std::nullopt;
    ChosenParty chosen = registers::hand_over(ctx, registers::as_name_lines(form.current()));
    // `hand_over` knows nothing of the central code, so it is added afterwards from the same row.
    chosen.kart_cent = form.current().kart_cent;
    return chosen;
}
