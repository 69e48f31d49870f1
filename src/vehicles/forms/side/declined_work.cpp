// "Rejestr odrzuconych operacji i części": what a vehicle's client declined, to be printed or put into an order.
#include "vehicles/rules/side/declined_work.h"

#include "lib/vehicle_cards.h"
#include "screens/screen.h"
#include "screens/vehicles.h"

namespace vuk::vehicles {

namespace {

// Labour lines yield a zero Decimal whatever their rezerwacja holds. The list column and the
// detail field both read the value through here and blank the zero.
Decimal reserved_of(const Spady& line) { return is_declined_part(line) ? line.rezerwacja : Decimal(); }

/// The maker's number first, unlike the list's column.
QString code_with_index(const Spady& line) {
    // The three codes are joined with no separator between them. A part then gets its index as a
    // suffix, so an indeks of 12 adds " - 12", while a labour line gets none.
    return join_filled({line.kod_prod, line.kod, line.oper_mb}, "") +
           (is_declined_part(line) ? " - " + str(line.indeks) : QString());
}

// Lists one vehicle's declined lines above the details of the current one. The detail fields and
// the button conditions read line_ rather than the grid, so each change of row or content has to
// pass through show_current() before they are right.
class DeclinedWorkForm : public Screen {
public:
    // A vehicle that is not found gives a default card, so the title still builds, with its parts
    // empty.
    DeclinedWorkForm(Context& ctx, int vehicle, int order)
        : Screen(ctx, "spady", ""), card_(find_vehicle(ctx, vehicle).value_or(Main())), order_(order) {
        // Make, model and version each trimmed, with their blanks even where a part is empty.
        set_title("Rejestr odrzuconych operacji i części - " + card_.marka.trimmed() + " " + card_.model.trimmed() +
                  " " + card_.wersja.trimmed() + " - " + card_.nr_rej_pl + " - " + card_.nr_nadwoz);
        set_up_list();
        // Read anew whenever a button's state is worked out. A record number of 0 stands for no
        // line, which is what show_current() leaves behind when the list is empty.
        const auto has_line = [this] { return line_.recno != 0; };
        layout(Column{
            list_,
            Group{"Operacja / Towar", details()},
            Buttons{
                button("bt_print", "&Drukuj listę", [this] { print_declined_lines(this->ctx, card_, list_.rows()); })
                    .enabled_when(has_line),
                button("bt_del", "&Usuń z rejestru", [this] { remove(); }).enabled_when(has_line), Stretch(),
                button("bt_move", "&Przenieś do zlecenia", [this] { move_to_order(); })
                    .enabled_when([this, has_line] { return has_line() && order_ != 0; })
                    .primary(),
                cancel_button()},
        });
        set_size(1320, 540);
        list_.set_query(waiting_declined_lines(ctx, vehicle));
        // Fills line_ for the first display, so the details do not depend on the grid having
        // reported a current row.
        show_current();
    }

private:
    // declined_quantity and reserved_of are functions, since their values depend on whether the
    // line is a part or labour; the other figures come straight from the record.
    void set_up_list() {
        list_.column("Kod", declined_code).whole();
        list_.column("Nazwa", declined_description).stretch().whole();
        list_.column("Indeks", &Spady::indeks).blank_zero();
        // As many decimals as the quantities below hold: hours come in thousandths.
        list_.column("Ilość", declined_quantity).decimals(3);
        list_.column("Rezerw.", reserved_of).decimals(3).blank_zero();
        list_.column("Cena netto", &Spady::cenar);
        list_.column("St.", &Spady::stawka).centred();
        list_.column("Stat.", &Spady::status);
        list_.column("Zlecenie", &Spady::zlecenie);
        list_.column("z dnia", &Spady::data);
        list_.column("Data rej.", &Spady::time_rej);
        list_.column("Użytk.", &Spady::user_rej);
        list_.column("Data kor.", &Spady::time_upd);
        list_.column("Użytk.", &Spady::user_upd);
        list_.column("Nowe zlec.", &Spady::zlec_new).blank_zero();
        list_.column("z dnia", &Spady::data_new);
        list_.on_current([this] { show_current(); });
    }

    Item details() {
        // Parts are counted in ilosc and labour in jednostki, and one field shows whichever
        // applies to the current line.
        const auto quantity = [this] { return is_declined_part(line_) ? line_.ilosc : line_.jednostki; };
        return Row{
            grow(Column{field("pole_kod", [this] { return code_with_index(line_); }).stretch(),
                        field("pole_opis_1", [this] { return declined_name(line_); }).stretch(),
                        field("pole_opis_2", [this] { return line_.opis_2; }).stretch()}),
            Fields{
                // Labour units have the wider field.
                {"Ilość", field("pole_ilosc", quantity).width(15, 3).blank_zero()},
                {"Rezerw.", field("pole_rez", [this] { return reserved_of(line_); }).width(10, 3).blank_zero()},
                {"Zlec.pierwotne", field("pole_zlec", std::as_const(line_.zlecenie)).blank_zero(), "z dnia",
                 field("pole_data", std::as_const(line_.data))},
            },
        };
    }

    // Takes a copy, so the questions and the rule calls keep working on the same line even if the
    // grid moves on.
    void show_current() { line_ = list_.current().value_or(Spady()); }

    // The line acted on may be gone, so the selection starts again at the first row.
    // show_current() comes last, otherwise line_ would still hold the old line and the buttons
    // would act on it.
    void reload() {
        list_.reload();
        list_.select_first();
        show_current();
    }

    void move_to_order() {
        const QString what = is_declined_part(line_) ? "wskazany towar" : "wskazaną operację";
        if (!ui::ask("Czy rzeczywiście chcesz przenieść " + what + " do bieżącego zlecenia?",
                     declined_description(line_)))
            return;
        // The result is kept until the list is reloaded, because the refusal leaves the method at
        // once. The user then reads it over a list that already shows the present state.
        const bool moved = move_declined_line(ctx, line_, order_);
        reload();
        if (!moved) throw Refusal("Ta pozycja została już przeniesiona lub usunięta na innym stanowisku...");
    }

    void remove() {
        if (!ui::ask("Czy rzeczywiście chcesz usunąć tę pozycję z rejestru?", declined_description(line_),
                     ui::Default::No))
            return;
        delete_declined_line(ctx, line_);
        reload();
    }

    const Main card_;
    // The work order that lines are moved to; 0 means there is none, and the move button stays
    // disabled.
    const int order_;
    ui::Grid<Spady> list_{"Grid1"};
    // Fields refer to this object for as long as the form lives, so it is assigned to and never
    // replaced by another.
    Spady line_;
};

}  // namespace

}  // namespace vuk::vehicles

void vuk::screens::spady(Context& ctx, int vehicle, int order, const QString&) {
    vehicles::DeclinedWorkForm form(ctx, vehicle, order);
    form.run();
}
