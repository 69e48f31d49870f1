// `get_kli`: finds a client, a supplier or one of our employees, and enters a new one on the spot.
#include "registers/forms/party_picker.h"

#include "lib/client_import.h"
#include "lib/parties.h"
#include "registers/forms/party_controls.h"
#include "registers/forms/party_details.h"
#include "registers/forms/searched_grid.h"
#include "registers/rules/employees.h"

namespace vuk::registers {

namespace {

QString title_for(const QString& kind) {
    if (kind == PartyKind::Client) return "Znajdź odbiorcę";
    return kind == PartyKind::Supplier ? "Znajdź dostawcę" : "Znajdź pracownika";
}

// The notice is created when the import reports its first text, so an import that reports nothing
// shows none, and each further text replaces the notice. It is taken down before the problems are
// told, so that it does not stand beside them.
void import_waiting_clients(Context& ctx) {
    std::optional<ui::WaitNotice> wait;
    const auto problems = imp_kov(ctx, [&](const QString& text) { wait.emplace(text); });
    wait.reset();
    for (const Message& problem : problems) ui::say(problem);
}

// What differs between the two kinds of row.

Odbiorcy as_party(const Odbiorcy& party) { return party; }
using registers::as_party;

void add_columns(ui::Grid<Odbiorcy>& list) {
    list.column("Nazwa", client_name).stretch().whole();
    list.column("Adres", client_address).stretch().whole();
    list.column("Stat", &Odbiorcy::status).centred();
}

void add_columns(ui::Grid<Prac>& list) {
    list.column("Nazwa", first_name_first).stretch();
    list.column("Adres", [](const Prac& row) { return join_filled({row.miasto, row.adres}); }).stretch();
    list.column("Stat", [](const Prac&) { return QString(); });
    // The mechanic is tested first, so a former mechanic is still yellow. Grey is left for the
    // other former employees.
    list.colour([](const Prac& row) {
        if (row.rodzaj == EmployeeKind::Mechanic) return signal_colour::yellow;
        return row.typ_prac == Employment::Former ? signal_colour::grey : signal_colour::light_grey;
    });
}

// `entry` still holds the code from before the save, so 0 marks a party entered just now, and a
// completed row is announced as an old one. The list is reloaded first and already stands on the
// saved row when the announcement goes out.
void store(Context& ctx, const QString& kind, const PartyEntry& entry, SearchedGrid<Odbiorcy>& list) {
    const Odbiorcy saved = save_party(ctx, kind, entry);
    list.reload_at(saved);
    announce_party(ctx, kind, saved, entry.party.kod == 0);
}

// An employee is saved without an announcement, and the kind is not needed.
void store(Context& ctx, const QString&, const PartyEntry& entry, SearchedGrid<Prac>& list) {
    list.reload_at(save_own_employee(ctx, entry.party));
}

// The list drives the form: a move in it runs `show_current`, which gives the row to the details.
// The details call back for the colours of the keys, for going to a code and for saving. `R` is
// the type of the register's row, and the overloads of `as_party`, `add_columns` and `store` take
// up the differences, so that the class itself works on `Odbiorcy`.
template <class R>
class PartyPicker : public Screen {
public:
    PartyPicker(Context& ctx, const QString& kind, const Register<R>& listed, int preset)
        : Screen(ctx, "get_kli", title_for(kind)),
          kind_(kind),
          list_(
              listed, [this] { show_current(); }, [this] { choose(); }),
          details_(ctx, kind,
                   {.mark = [this](SearchKey key) { return list_.mark(key); },
                    .go_to = [this](int code) { list_.go_to(list_.listed().find(code)); },
                    .save = [this] { save(); }}) {
        list_.add_key_columns("Nazwa skrócona");
        add_columns(list_);
        layout(Column{
            Row{"Szuk&any tekst",
                list_.search_field(*this, 15, listed.keys())
                    .placeholder(is_firm_kind(kind) ? "kod, skrót, karta, NIP, REGON" : "kod lub skrót"),
                button("bt_search", "&szukaj", [this] { list_.find_code_or_text(); })
                    .tooltip("Następny zapis z tym tekstem w nazwie lub adresie")},
            list_,
            details_,
            Buttons{button("bt_ok", "&OK", [this] { confirm(); }).primary(), cancel_button()},
        });
        set_size(1340, 690);
        if (preset != 0) list_.go_to(listed.find(preset));
        // `go_to` shows the row itself, so this call matters when there is no preset.
        show_current();
    }

    /// It may be there though the form was cancelled: see `confirm`.
    const std::optional<screens::ChosenParty>& chosen() const { return chosen_; }
    std::optional<R> current() const { return list_.current(); }

private:
    // Without a current row the party is made from a blank `R`, so callers need no case for an
    // empty list.
    Odbiorcy current_party() const { return as_party(current().value_or(R())); }
    void show_current() { details_.show_party(current_party()); }

    void choose() {
        chosen_ = hand_over(ctx, current_party());
        accept();
    }

    /// A row without a name is handed over too, but the form stays open for the name to be filled in.
    void confirm() {
        const Odbiorcy party = current_party();
        // Code 0 means that there is no stored row whose name could be filled in, so the form
        // closes as for a named party.
        if (party.kod == 0 || !is_nameless(party)) return choose();
        chosen_ = hand_over(ctx, party);
        // Drops anything typed so far and returns to browse mode, so it has to come before
        // `complete`, which opens the fields.
        show_current();
        details_.complete();
    }

    /// The entry ends when it is saved or has no name; any other refusal keeps what was typed.
    void save() {
        // A copy is needed: a successful `store` reloads the list, which runs `show_current` and
        // overwrites the entry in the details while `store` still reads this one.
        const PartyEntry entry = details_.entry();
        try {
            store(ctx, kind_, entry, list_);
        } catch (Refusal& refusal) {
            if (!is_blank(entry.party.nazwa_1) && !is_blank(entry.party.nazwa)) throw;
            show_current();
            // The form is back in browse mode and the name fields are closed, so the refusal
            // points at the search field.
            throw std::move(refusal).at("pole_seek");
        }
        focus("pole_seek");
    }

    const QString kind_;
    // Must stay declared before `details_`, whose constructor already calls `mark` on this list
    // through the callback.
    SearchedGrid<R> list_;
    PartyDetails details_;
    std::optional<screens::ChosenParty> chosen_;
};

template <class R>
std::optional<screens::ChosenParty> pick(Context& ctx, const QString& kind, const Register<R>& listed,
                                         std::optional<R>* last_shown = nullptr, int preset = 0) {
    // The waiting clients are imported before the form is built, so that its list can offer them.
    import_waiting_clients(ctx);
    PartyPicker<R> form(ctx, kind, listed, preset);
    // The result of `run` is not used, because a choice may stand although the form was cancelled.
    // The last row shown is read from the list while the form still exists.
    form.run();
    if (last_shown) *last_shown = form.current();
    return form.chosen();
}

}  // namespace

// The choice is dropped, and only the position of the list counts. The result is empty if the list
// had no current row.
std::optional<Odbiorcy> browse_clients(Context& ctx) {
    std::optional<Odbiorcy> last_shown;
    pick(ctx, PartyKind::Client, party_register(ctx, PartyKind::Client), &last_shown);
    return last_shown;
}

}  // namespace vuk::registers

std::optional<vuk::screens::ChosenParty> vuk::screens::get_kli(Context& ctx, const QString& kind, int preset) {
    // The kind decides the row type with which the picker is built: firms are read as `Odbiorcy`,
    // any other kind as our own employees.
    if (registers::is_firm_kind(kind))
        return registers::pick(ctx, kind, registers::party_register(ctx, kind), {}, preset);
    return registers::pick(ctx, kind, registers::own_employees(ctx), {}, preset);
}
