// "Pracownicy": the program's own employees, with their PINs and the code cards of the terminal.
#include "lib/settings/firm_groups.h"
#include "lib/user.h"
#include "screens/orders.h"
#include "worktime/forms/panes.h"
#include "worktime/forms/pin_entry.h"
#include "worktime/rules/code_cards.h"
#include "worktime/rules/employees.h"

namespace vuk::worktime {

namespace {

// A kind without a test of its own, Kind::Archived among them, falls through to the light grey at
// the end, and so would a newly added one.
QColor row_colour(const Prac& employee) {
    if (employee.rodzaj == Kind::Adviser) return {255, 127, 0};
    if (employee.rodzaj == Kind::Mechanic) return {255, 255, 0};
    if (employee.rodzaj == Kind::Driver) return {0, 255, 255};
    if (employee.rodzaj == Kind::None) return {127, 127, 127};
    return {240, 240, 240};
}

QString period_text(const Prac& employee) {
    return employee.data_od.text() + (employee.data_do.empty() ? QString() : " do dnia: " + employee.data_do.text());
}

// employee_ is an editable copy of the list's current row, and boxes_ holds its kind as four tick
// boxes. show_current() fills both and returns to browsing, add() and correct() open them, and
// save() turns the boxes back into one kind and stores the copy as new or corrected, depending on
// the mode. PIN and archive changes bypass the copy: they are made at once by code, and
// activated() reads the result back.
class EmployeePane : public CataloguePage {
public:
    explicit EmployeePane(Context& ctx) : CataloguePage(ctx, "pg_prac_lista"), year_(ctx.today().year()) {
        set_up_list();
        layout(Column{ui::grow(list_), Row{ui::grow(details(), 3), Column{boxes(), Stretch()}, actions()}});
    }

    void activated() override {
        list_.reload();
        show_current();
    }

private:
    void set_up_list() {
        list_.column("Kod", &Prac::kod);
        list_.column("Nazwa skrócona", &Prac::nazwa);
        // Wide enough for the stored names, address and remarks at their full length, written in capitals too: a
        // capital takes about a fifth more room than a digit.
        list_
            .column("Imię i nazwisko",
                    [](const Prac& row) { return row.imie.trimmed() + " " + row.nazwisko.trimmed(); })
            .width(74);
        list_
            .column("Dane adresowe",
                    [](const Prac& row) {
                        // The last trimmed() removes the blank that join() leaves for a missing
                        // first or last part: no postcode, "Gdynia" and "Morska 1" give " Gdynia
                        // Morska 1", then "Gdynia Morska 1".
                        return QStringList{row.kod_poczt.trimmed(), row.miasto.trimmed(), row.adres.trimmed()}
                            .join(" ")
                            .trimmed();
                    })
            .width(76);
        list_.column("Grupa", &Prac::grupa);
        list_.column("Kategoria", &Prac::kategoria);
        list_.column("Kod stawki", &Prac::stawka);
        list_.column("Kod karty", &Prac::kod_mech);
        list_.column("Rodzaj", [](const Prac& row) { return kind_text(row.rodzaj); });
        list_.column("PIN", [](const Prac& row) { return has_pin(row) ? QString("jest,  ") : QString(); });
        list_.column("Okres", period_text);
        list_.column("Uwagi", &Prac::info).width(300);
        list_.colour(row_colour);
        list_.exact_colours();
        list_.on_current([this] { show_current(); });
        list_.on_click([this] { show_current(); });
        // The query comes last, when columns, colours and callbacks are in place; from then on
        // activated() only reloads it.
        list_.set_query(employee_list(ctx));
    }

    Item details() {
        // The PIN and archive calls address an employee by code, so the code can be typed only for
        // a new one.
        const auto is_new = [this] { return mode() == ui::Mode::New; };
        return Fields{
            {"",
             field("pole_kod", employee_, &Prac::kod, [this](int code) { follow_code(code); })
                 .width(4)
                 .in_edit()
                 .editable_when(is_new),
             "Nazwa skróc.", field("pole_nazwa", employee_, &Prac::nazwa).upper().in_edit()},
            {"Imię", field("pole_imie", employee_, &Prac::imie).shown_width(32).in_edit(), "Nazwisko",
             field("pole_nazwisko", employee_, &Prac::nazwisko,
                   [this](const QString& surname) { follow_surname(surname); })
                 .shown_width(32)
                 .in_edit()},
            {"Kod / Miasto",
             Row{field("pole_kodp", employee_, &Prac::kod_poczt).in_edit(),
                 field("pole_miasto", employee_, &Prac::miasto).in_edit().stretch()},
             "Adres", field("pole_adres", employee_, &Prac::adres).in_edit()},
            {"Grupa", field("pole_grupa", employee_, &Prac::grupa).upper().in_edit(), "Kategoria",
             field("pole_kat", employee_, &Prac::kategoria).upper().in_edit()},
            {"Kod stawki",
             field("pole_stawka", employee_, &Prac::stawka)
                 .width(1)
                 .upper()
                 .in_edit()
                 .picker("bt_st", [this] { pick_rate(); }),
             "Kod karty", field("pole_kod_mech", employee_, &Prac::kod_mech).width(4).in_edit()},
            // Three lines hold the remarks' full 250 characters.
            {"Uwagi", memo("pole_info", employee_, &Prac::info).lines(3, true).wrapped_at_blanks().in_edit()},
            {"Kod PIN",
             Row{field("pole_pin", [this] { return has_pin(employee_) ? QString("jest") : QString("niezdefiniowany"); })
                     .width(15)
                     .read_only(),
                 // A PIN asked for a code that nobody has yet is not stored.
                 button("bt_pin", "pobierz", [this] { ask_for_pin(); }).small().enabled_when([this] {
                     // With a PIN set this button is off and "usuń" is on, so replacing a PIN
                     // means removing the old one first.
                     return !has_pin(employee_);
                 }),
                 button("bt_pin_del", "usuń", [this] { drop_pin(); }).small().enabled_when([this] {
                     return has_pin(employee_);
                 }),
                 Stretch()},
             "Baza godz.",
             Row{field("pole_baza_godz", employee_, &Prac::baza_godz).width(3).in_edit(),
                 label("lab_kwotowa", "kwotowa"),
                 field("pole_baza_kwt", employee_, &Prac::baza_kwt).width(8, 2).in_edit()}},
        };
    }

    // Ticks go through the setters of boxes_ instead of straight into its flags, because the four
    // boxes together stand for the single kind that kind_of() derives on saving. Until then
    // employee_.rodzaj keeps the old kind, and with it the block button its caption.
    Item boxes() {
        return Group{
            "Rodzaj",
            Column{
                check("ch_mech", "mechanik", boxes_.mechanic, [this](bool on) { boxes_.set_mechanic(on); }).in_edit(),
                check("ch_dor", "doradca", boxes_.adviser, [this](bool on) { boxes_.set_adviser(on); }).in_edit(),
                check("ch_kier", "kierowca", boxes_.driver, [this](bool on) { boxes_.set_driver(on); }).in_edit(),
                check("ch_myj", "myjnia", boxes_.car_wash, [this](bool on) { boxes_.set_car_wash(on); }).in_edit()}};
    }

    Item actions() {
        return Column{
            Row{button("bt_nowy", "&Nowy", [this] { add(); }).in_browse(),
                button("bt_popraw", "&Popraw", [this] { correct(); }).in_browse(),
                button("bt_zapisz", "&Zapisz", [this] { save(); }).in_edit()},
            button(
                "bt_blok", [this] { return employee_.rodzaj == Kind::Archived ? "Odblokuj" : "Zablokuj"; },
                [this] { toggle_block(); }),
            Row{button("bt_plan", "Planowane &obroty", [this] { plan_obr(this->ctx, year_); }),
                spinner("pole_rok", year_).range(1, 9999)},
            button("bt_karty", "&Karta kodów dla czytnika", [this] { print_card_sheets(this->ctx); }),
            Stretch(),
        };
    }

    // An empty list gives a blank Prac, so no earlier employee stays in the fields. The boxes are
    // derived again here, since they are not bound to rodzaj.
    void show_current() {
        employee_ = list_.current().value_or(Prac());
        boxes_ = boxes_of(employee_.rodzaj);
        set_mode(ui::Mode::Browse);
    }

    // The card code starts equal to the employee's code: 57 gives card code 57. It can be changed
    // afterwards, but retyping the code overwrites it again.
    void follow_code(int code) {
        employee_.kod = code;
        employee_.kod_mech = code;
    }

    // For a new employee the surname "Kowal" also gives the short name "KOWAL", replacing one
    // typed earlier. In a correction the short name is left alone.
    void follow_surname(const QString& surname) {
        employee_.nazwisko = surname;
        if (mode() == ui::Mode::New) employee_.nazwa = surname.toUpper();
    }

    void require_dispatcher() const { ctx.user.require(Right::Dispatcher, "Wymagane uprawnienia 'D'-dyspozytor..."); }

    void add() {
        require_dispatcher();
        // Only the period is carried over from the employee on view. The rest starts from a blank
        // Prac, to which a proposed code, the same card code and a ticked mechanic are added.
        Prac fresh;
        fresh.data_od = employee_.data_od;
        fresh.data_do = employee_.data_do;
        employee_ = fresh;
        employee_.nazwa = "";
        follow_code(next_employee_code(ctx));
        boxes_ = {.mechanic = true};
        set_mode(ui::Mode::New);
        focus("pole_kod");
    }

    void correct() {
        require_dispatcher();
        set_mode(ui::Mode::Correct);
        focus("pole_imie");
    }

    void save() {
        employee_.rodzaj = kind_of(boxes_);
        // The mode and employee_ have to be read before the reload, because reloading and
        // selecting can run show_current(), which sets Mode::Browse and overwrites the copy.
        const Prac saved = mode() == ui::Mode::New ? add_employee(ctx, employee_) : correct_employee(ctx, employee_);
        list_.reload();
        list_.select(saved);
        show_current();
    }

    void pick_rate() {
        // When nothing is picked the present code is taken, and the result is tested either way: a
        // code that is_code() rejects, the old one included, becomes empty.
        const QString code = screens::stw_cen(ctx, employee_.stawka).value_or(employee_.stawka).trimmed();
        employee_.stawka = WskcSettings::is_code(code) ? code : QString();
    }

    void ask_for_pin() {
        const int code = employee_.kod;
        if (const auto first = get_pin(ctx, code, PinMode::New)) {
            const auto second = get_pin(ctx, code, PinMode::Confirm);
            // Two optionals are compared: 1234 twice is stored, 1234 and then 1243 is not, and a
            // cancelled confirmation is empty, so it differs too and brings the same message. A
            // cancelled first entry ends without one.
            if (second == first) {
                set_pin(ctx, code, *first);
            } else {
                ui::say("Podane kody PIN okazały się niezgodne, nie zostały zapamiętane...", "Nic z tego...", 4s);
            }
        }
        // After a stored PIN this reload is what lets has_pin(employee_) see it and swaps the two
        // PIN buttons.
        activated();
    }

    void drop_pin() {
        remove_pin(ctx, employee_.kod);
        activated();
    }

    // The kind on view picks only the wording of the question. toggle_archived() gets the code
    // alone, and the reload then brings the resulting kind and the button's caption.
    void toggle_block() {
        if (!ctx.user.has(Right::Administrator))
            throw Refusal("Wymagane uprawnienia 'A'-administrator...", "Nic z tego...", 4s);
        const QString question = employee_.rodzaj == Kind::Archived
                                     ? "Czy rzeczywiście chcesz zdjąć status 'A'-archiwalny?"
                                     : "Czy rzeczywiście chcesz ustawić status 'A'-archiwalny?";
        if (!ui::ask(question, "Na pewno?!")) return;
        toggle_archived(ctx, employee_.kod);
        activated();
    }

    ui::Grid<Prac> list_{"Grid1"};
    Prac employee_;
    KindBoxes boxes_;
    int year_;
};

}  // namespace

std::unique_ptr<CataloguePage> employee_pane(Context& ctx) { return std::make_unique<EmployeePane>(ctx); }

}  // namespace vuk::worktime
