// `get_prac`: picks an employee from the family's central file, and adds one with the least of data.
#include "lib/parties.h"
#include "registers/forms/party_controls.h"
#include "registers/forms/searched_grid.h"
#include "registers/rules/employees.h"

namespace vuk::registers {

namespace {

// Picks from a searched list, with the current row's details in the fields below. The same fields
// take a new entry, so `shown_` holds either a listed employee or one being typed. The result
// comes from `current`, which reads the list, so a new employee can be picked only after he has
// been saved.
class EmployeePicker : public Screen {
public:
    explicit EmployeePicker(Context& ctx)
        : Screen(ctx, "get_prac", "Pracownicy - kartoteka centralna"),
          list_(
              central_employees(ctx), [this] { show_current(); }, [this] { accept(); }) {
        without_close_box();
        set_up_list();
        layout(Column{
            Row{"&Szukaj", list_.search_field(*this, 15, list_.listed().keys()).placeholder("kod lub skrót")},
            list_,
            Group{details(), Row{button("bt_new", "załóż &nowego", [this] { add(); }).in_browse(),
                                 button("bt_save", "&zapisz", [this] { save(); }).in_edit()}},
            Buttons{button("bt_ok", "&OK", [this] { accept(); }).primary(), cancel_button()},
        });
        set_size(760, 560);
        // The list is the shared file, which stays in the order that the last picking left it in.
        if (ctx.prac_order) {
            // Without an order kept from an earlier picking, the list stays in the one it was made
            // with.
            list_.order_by(*ctx.prac_order);
            list_.select_first();
        }
        show_current();
    }

    // Runs however the window was left, so the order is kept after a cancelled picking too.
    ~EmployeePicker() override { ctx.prac_order = list_.order(); }

    // Blank when the list has no current row.
    Prac current() const { return list_.current().value_or(jaq::Prac()); }

private:
    void set_up_list() {
        list_.add_key_columns("Nazwa skrócona");
        list_.column("Nazwa", first_name_first).stretch().whole();
        list_.column("Adres", [](const Prac& row) { return join_filled({row.miasto, row.adres}); }).stretch().whole();
        // An employment that is neither active nor former gets the pale grey.
        list_.colour([](const Prac& row) {
            if (row.typ_prac == Employment::Active) return signal_colour::green;
            return row.typ_prac == Employment::Former ? signal_colour::red : QColor(240, 240, 240);
        });
    }

    Item details() {
        // Runs on an edit of the surname and overwrites the short name, so one typed by hand lasts
        // only until the surname is edited again.
        const auto propose_short_name = [this] { shown_.nazwa = plain_short_name(shown_.nazwisko); };
        // A name in capitals at its full width is wider than the field's characters allow for.
        return Fields{
            {"Kod", field("pole_kod", shown_, &Prac::kod).read_only().colour(list_.mark(SearchKey::Code))},
            {"Nazwisko i imię",
             Row{field("pole_nazwisko", shown_, &Prac::nazwisko).shown_width(33).in_edit().on_edit(propose_short_name),
                 field("pole_imie", shown_, &Prac::imie).shown_width(33).in_edit()}},
            {"Nazwa skrócona",
             field("pole_nazwa", shown_, &Prac::nazwa).in_edit().colour(list_.mark(SearchKey::ShortName))},
        };
    }

    void show_current() {
        shown_ = current();
        set_mode(ui::Mode::Browse);
    }

    void add() {
        // Clears the fields only; the list keeps its current row, to which `show_current` can
        // return.
        shown_ = {};
        set_mode(ui::Mode::New);
        focus("pole_nazwisko");
    }

    /// The entry ends, saved or refused.
    void save() {
        // Copied first, because `show_current` overwrites `shown_` with the list's current row.
        const Prac typed = shown_;
        show_current();
        focus("pole_seek");
        // Comes last, so that if adding throws, the window is already browsing again with the
        // cursor in the search field. Otherwise the list is reloaded at the employee just added.
        list_.reload_at(add_central_employee(ctx, typed));
    }

    SearchedGrid<jaq::Prac> list_;
    Prac shown_;
};

}  // namespace

}  // namespace vuk::registers

std::optional<vuk::screens::ChosenParty> vuk::screens::get_prac(Context& ctx, int) {
    registers::EmployeePicker form(ctx);
    // A cancelled picking returns before `hand_over`, so nothing is passed on. The unnamed `int`
    // parameter plays no part.
    if (!form.run()) return std::nullopt;
    return registers::hand_over(ctx, registers::as_party(form.current()));
}
