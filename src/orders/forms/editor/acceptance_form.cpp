// "Pozycje tymczasowe - do akceptacji klienta": records the client's answers, prints them, and takes the accepted lines
// into the order.
#include <QScopeGuard>
#include <algorithm>

#include "lib/vat.h"
#include "orders/forms/editor/side_dialogs.h"
#include "orders/rules/editor/acceptance.h"
#include "orders/rules/editor/editor_prints.h"
#include "screens/screen.h"

namespace vuk::orders {

namespace {

// Time without an action after which the form tries to close itself.
constexpr auto idle_time = 20s;

// Answers change the form's own copy of the lines and nothing else. They reach the order when
// print_and_register hands that copy to register_accepted_lines, so leaving the form any other way
// drops them.
class AcceptanceForm : public Screen {
public:
    AcceptanceForm(Context& ctx, const Zlecenia& order, OrderLines lines)
        : Screen(ctx, "new_z_ak", "Pozycje tymczasowe - do akceptacji klienta"),
          order_(order),
          lines_(std::move(lines)),
          idle_(timer([this] { close(); })) {
        highlight_focus();
        set_up_list();
        layout(Column{
            list_,
            label("lab_suma", [this] { return net_line(); }).bold(),
            label("lab_brutto", [this] { return gross_line(); }),
            Buttons{answer_button("bt_tak", "&TAK", true), answer_button("bt_nie", "&NIE", false), Stretch(),
                    button("bt_druk", "&Wydruk + ew.rejestracja zmian", [this] { print_and_register(); }).primary(),
                    cancel_button()},
        });
        set_size(860, 420);
    }

private:
    void set_up_list() {
        using Line = const OrderLine&;
        list_.column("Indeks", &OrderLine::indeks).blank_zero();
        list_.column("Oznaczenie", [](Line line) { return line.is_part() ? line.kod_prod : line.kod; });
        list_.column("Opis", &OrderLine::description).stretch().whole();
        list_.column("Wart.netto ogółem", &OrderLine::wartosc).decimals(2).ungrouped();
        // Lines that are not parts yield zero here, which blank_zero then leaves empty.
        list_.column("Ilość", [](Line line) { return line.is_part() ? line.ilosc : Decimal(); }).blank_zero();
        list_.column("TAK / NIE", [](Line line) { return QString(is_accepted(line) ? "TAK" : "NIE"); }).centred();
        list_.colour([](Line line) { return is_accepted(line) ? marked_line : plain_line; });
        list_.identify_by(source_of);
        list_.on_current([this] { restart_idle_time(); });
        list_.on_click([this] { restart_idle_time(); });
        list_.set_rows(lines_);
    }

    // The button that matches the current line's answer is coloured, so the pair shows the state
    // as well as setting it: on an accepted line TAK is marked and NIE is not. Without a current
    // line neither is marked.
    ui::Button& answer_button(const QString& name, const QString& caption, bool accepted) {
        return button(name, caption, [=, this] { answer(accepted); }).background([=, this] {
            const auto line = list_.current();
            return line && is_accepted(*line) == accepted ? marked_line : QColor();
        });
    }

    // The sums are worked out from lines_ on each call, so no total has to be updated when an
    // answer changes.
    QString net_line() const {
        const AcceptanceSums sums = acceptance_sums(lines_);
        return "Ogółem do akceptacji: " + sums.all.text(2) + " zł (netto), w tym akceptacja: " + sums.accepted.text(2) +
               " zł";
    }

    // One VAT rate, glob_vat_a, is applied to the summed net amounts, not to each line by itself.
    QString gross_line() const {
        const AcceptanceSums sums = acceptance_sums(lines_);
        return "Brutto: " + gross_of(sums.all, ctx.glob_vat_a).text(2) +
               " zł, w tym akceptacja: " + gross_of(sums.accepted, ctx.glob_vat_a).text(2) + " zł";
    }

    bool any_accepted() const { return std::ranges::any_of(lines_, is_accepted); }
    void restart_idle_time() { idle_.once(idle_time); }
    void opened() override { restart_idle_time(); }

    // The timer stops before the question, so that it cannot fire while the user is deciding. It
    // is started again if the user stays; without accepted lines there is nothing to lose and no
    // question is asked.
    bool may_close() override {
        idle_.stop();
        if (!any_accepted() ||
            ui::ask("Czy na pewno rezygnacja bez zapisania zmian?", "Zaznaczyłeś jakieś pozycje...", ui::Default::No))
            return true;
        restart_idle_time();
        return false;
    }

    // NIE stores an empty text, the same as clearing the answer. The grid's row number is used as
    // an index into lines_, so the grid must keep the order of lines_.
    void answer(bool accepted) {
        restart_idle_time();
        const int row = list_.current_row();
        if (row < 0) return;
        lines_[row].akcept = accepted ? YesNo::Yes : QString();
        list_.set_rows(lines_);
        // Moves on so that a list can be answered by repeated presses, wrapping at the end: with
        // three rows, row 1 leads to 2 and row 2 back to 0.
        list_.select_index((row + 1) % list_.row_count());
    }

    // The sheet is printed whatever the answers are. The lines are registered, and the form
    // finished, only if at least one is accepted and the user agrees; otherwise the form stays
    // open with its answers.
    void print_and_register() {
        idle_.stop();
        // Restarts the idle time on each way out, including the early returns and an exception
        // from printing. Without it the form would stay open with no time limit.
        const auto resume = qScopeGuard([this] { restart_idle_time(); });
        print_acceptance_sheet(ctx, order_, lines_);
        if (!any_accepted()) return;
        if (!ui::ask("Czy mam zdjąć status tymczasowości z pozycji zaakceptowanych?", "Mam pytanie...")) return;
        register_accepted_lines(ctx, order_, lines_);
        accept();
    }

    const Zlecenia order_;
    OrderLines lines_;
    ui::Timer& idle_;
    ui::Grid<OrderLine> list_{"Grid1"};
};

}  // namespace

// The caller's lists are read and not changed, so lines registered here show up there only after
// the caller rereads them.
void new_z_ak(Context& ctx, const Zlecenia& order, const OrderLines& labour, const OrderLines& parts) {
    AcceptanceForm(ctx, order, lines_to_accept(labour, parts)).run();
}

}  // namespace vuk::orders
