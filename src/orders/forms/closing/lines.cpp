/*
 * Shows the draft's lines in a grid with a panel for the mechanics of the current line, and passes
 * what the user types or presses to the draft's editing functions. The constructor puts its own
 * callbacks into the draft, so a change there comes back through show_lines, which reloads the
 * grid and the totals and ends in show_current. That method copies the current row into current_,
 * from which the panel's fields read, while typed mechanics and shares are applied to edited_. The
 * callbacks capture this, so the view must live as long as the form and the draft can call them.
 */
#include "orders/forms/closing/lines.h"

#include "lib/parties.h"
#include "platform/base/text.h"

namespace vuk::orders::closing {

namespace {

// Number of cells in the totals table. The cells index totals_ without a check, so the vector is
// resized to this count whenever it is filled; totals past the tenth are not shown.
constexpr int totals_shown = 10;

// Grey is tested first, so a hidden line stays grey even when it would also count as marked. The
// invalid QColor() at the end stands for a line without a colour of its own.
QColor colour_of(const OrderLine& line) {
    if (line.is_hidden()) return {192, 192, 192};
    const bool marked =
        is_yes(line.error) || line.is_provisional() || line.is_loyalty() || line.status.startsWith("min");
    return marked ? QColor(255, 0, 0) : QColor();
}

// The flags come before the status and bring their own trailing space: a flat-rate cost line with
// status "x" reads "ryczałt koszt niefakturowany x".
QString notes_on(const OrderLine& line) {
    return QString(line.is_flat_rate() ? "ryczałt " : "") + (line.is_cost() ? "koszt niefakturowany " : "") +
           line.status;
}

QString store_of(const OrderLine& line) {
    return line.is_part() ? str(line.system) + " / " + strzero(line.magazyn, 2) : QString();
}

// Net value less purchase price times quantity: 150.00 with a purchase price of 40.00 and a
// quantity of 3 gives 30.00. Other lines get an empty text, so that they are not read as a margin
// of zero.
Value margin_on(const OrderLine& line) {
    return line.is_part() ? Value((line.wartosc - line.cenaz * line.ilosc).round(2)) : Value("");
}

}  // namespace

LinesView::LinesView(Screen& form, Draft& draft) : form_(form), draft_(draft) {
    add_columns();
    grid_.min_rows(4);
    grid_.text_colour(colour_of);
    // Grey paper, and white under the line numbers that the user may type.
    grid_.colour([](const OrderLine&) { return QColor(240, 240, 240); });
    grid_.exact_colours();
    ui::set_colour(&grid_, QPalette::Base, QColor(240, 240, 240));
    // Both values make the key, so two lines with the same rekord but different typ_rek remain
    // different rows.
    grid_.identify_by([](const OrderLine& line) { return std::pair(line.typ_rek, line.rekord); });
    grid_.on_current([this] { show_current(); });
    // The lambda returns the lines by value: the grid works on a copy, and a change has to be made
    // in the draft and followed by a reload to be seen.
    grid_.set_source([this] { return draft_.lines; });
    draft_.lines_changed = [this] { show_lines(); };
    // The panel is refreshed explicitly, so it is right even if selecting the first row raises no
    // change of the current one.
    draft_.to_first_line = [this] {
        grid_.select_first();
        show_current();
    };
}

void LinesView::add_columns() {
    // The typed number is handed to type_line_number together with the draft, because renumbering
    // is a matter of the whole list; the grid stores nothing here.
    grid_.column("Lp.", &OrderLine::licz_porz)
        .width(4)
        .colour([](const OrderLine&) { return QColor(Qt::white); })
        .editable([this](OrderLine& line, const Value& typed) { type_line_number(draft_, line, typed.as<int>()); });
    grid_.column("Indeks", &OrderLine::indeks);
    grid_.column("Oznaczenie", &OrderLine::kod_prod).width(15).whole();
    grid_.column("Opis", &OrderLine::opis_1).width(32).whole();
    grid_.column("Ilość", &OrderLine::ilosc);
    grid_.column("Rezerw.", &OrderLine::rezerwacja);
    grid_.column(" Po RW", &OrderLine::gotowe);
    grid_.column("Koszt", &OrderLine::realizacja);
    grid_.column("Cena det.", &OrderLine::cenas).decimals(2);
    grid_.column("Rabat", &OrderLine::discount).decimals(1);
    grid_.column("Cena real.", &OrderLine::cenar).decimals(2);
    grid_.column("Wart.netto", &OrderLine::wartosc).decimals(2).bold();
    grid_.column("VAT", [](const OrderLine& line) { return vat_text(line.vat); }).right();
    grid_.column("Uwagi", notes_on).width(18);
    grid_.column("Magazyn", store_of);
    // Slots count from 1. Each lambda keeps its own copy of slot, since the cells are drawn after
    // the loop has ended.
    for (int slot = 1; slot <= mechanic_slots; ++slot)
        grid_.column("Mech." + str(slot), [slot](const OrderLine& line) { return mechanic_in(line, slot); });
    grid_.column("Doradca", &OrderLine::doradca);
    grid_.column("Cena zak.", &OrderLine::cenaz).decimals(2);
    grid_.column("Marża wyn.", margin_on).decimals(2).right();
    grid_.column("Status",
                 [](const OrderLine& line) { return QString(line.is_provisional() ? "wymaga akceptacji" : ""); });
    grid_.column("Kateg.", &OrderLine::kontr_kat);
    grid_.column("Opis", &OrderLine::opis_1).width(40).whole();
    grid_.column("Opis", &OrderLine::opis_2).width(40).whole();
}

void LinesView::show_lines() {
    grid_.reload();
    // A row that is still current after the reload is kept, so an edit does not throw the user
    // back to the top.
    if (!grid_.has_current()) grid_.select_first();
    totals_ = mechanic_totals(draft_.lines);
    totals_.resize(totals_shown);
    show_current();
}

// On an empty grid current_ becomes a default line, so nothing of the previous row lingers in the
// panel. The surnames are looked up here once for each change of row and kept in names_, where a
// slot without a known employee gets an empty text.
void LinesView::show_current() {
    current_ = grid_.current().value_or(OrderLine());
    for (int slot = 1; slot <= mechanic_slots; ++slot) {
        const auto employee = find_employee(form_.ctx, mechanic_in(current_, slot));
        names_[slot] = employee ? surname_first(*employee) : QString();
    }
}

// The cost button passes a copy of current_, because a refresh during the switch may overwrite the
// member. Its caption follows the current line and names the state that the press leads to.
ui::Item LinesView::actions() {
    const auto has_lines = [this] { return !draft_.lines.empty(); };
    return ui::Row{
        "pozycji:",
        form_.label("lab_lp", [this] { return draft_.lines.empty() ? QString() : str(std::ssize(draft_.lines)); })
            .bold()
            .width(3),
        form_.button("bt_ck", form_.pl_de("części na koniec", "Teile auf ende"), [this] { move_parts_last(draft_); })
            .small()
            .enabled_when(has_lines),
        form_.button("bt_save", form_.pl_de("zapisz pozycje", "Speichern"), [this] { save_line_numbers(draft_); })
            .small()
            .enabled_when(has_lines),
        form_
            .button(
                "bt_kst", [this] { return QString(current_.is_cost() ? "zmień na sprz." : "zmień na koszt"); },
                [this] { switch_cost(draft_, OrderLine(current_)); })
            .small()
            // Once the document is registered, a part switched to cost would no longer agree with it.
            .enabled_when([this] { return current_.is_part() && !draft_.is_registered(); })
            .enabled_when([this] { return form_.ctx.user.has(Right::Dispatcher); }),
    };
}

// Mechanics can be changed on lines that are not parts. An empty grid needs its own test, since
// current_ is then just a default line. The returned action holds its own copy of the field's
// name, as it runs long after the caller's text is gone.
ui::Action LinesView::unlocking(const QString& field) {
    return [this, field] {
        if (current_.is_part() || !grid_.has_current()) return;
        edited_ = current_;
        form_.unlock(field);
    };
}

// Both fields read from current_ but write to edited_, so they start locked and must be opened
// through unlocking, which fills edited_ first.
ui::Fields::Line LinesView::mechanic_line(int slot) {
    const QString n = str(slot);
    const QString tip = "podwójne kliknięcie pozwala zmienić";
    ui::Field& mechanic = form_.field(
        "p_m" + n, [this, slot] { return mechanic_in(current_, slot); },
        [this, slot](int number) { set_mechanic(draft_, edited_, slot, number); });
    mechanic.width(6)
        .range(0, 999999)
        .blank_zero()
        .locked()
        .skipped_by_tab()
        .set_on_leave()
        .tooltip(tip)
        .on_double_click(unlocking("p_m" + n));
    ui::Field& share = form_.field(
        "p_u" + n, [this, slot] { return Decimal(share_in(current_, slot)); },
        [this, slot](Decimal percent) { set_share(draft_, edited_, slot, percent); });
    share.width(5, 1).range(0, 999.9_d).unit("%").locked().skipped_by_tab().set_on_leave();
    // The first slot's share gets no unlocking action here and so stays locked.
    if (slot > 1) share.tooltip(tip).on_double_click(unlocking("p_u" + n));
    return {mechanic, form_.field("p_mn" + n, std::as_const(names_)[slot]).shown_width(20).stretch(), share};
}

ui::Item LinesView::mechanic_totals_table() {
    // The table can be built before show_lines has run, and its fields need all their entries from
    // the start.
    totals_.resize(totals_shown);
    std::vector<ui::Fields::Line> lines(totals_shown / 2);
    for (int index = 0; index < totals_shown; ++index) {
        // With five lines, indexes 0 and 5 both fall on the first line, 1 and 6 on the second, so
        // the first five totals stand to the left of the other five.
        ui::Fields::Line& line = lines[index % lines.size()];
        const QString n = str(index + 1);
        line.push_back(
            form_.field("p_mb" + n, [this, index] { return totals_[index].mechanic; }).width(6).blank_zero());
        line.push_back(form_.field("p_o" + n, [this, index] { return totals_[index].amount; })
                           .width(11, 2)
                           .shown_width(12)  // with the sign of a first mechanic's share stored below 0
                           .ungrouped()
                           .blank_zero()
                           .unit("zł"));
    }
    // Inserted after the loop, because a heading among the lines would change lines.size() and
    // with it the spread of the totals.
    lines.insert(lines.begin(), {form_.label("", form_.pl_de("Ogółem zlecenie", "Auftrag")).bold()});
    return ui::Fields(lines);
}

// The empty item in the heading stands over the surnames and keeps "Udział" above the shares, the
// third cell of each mechanic's line.
ui::Item LinesView::mechanics() {
    std::vector<ui::Fields::Line> lines{
        {form_.label("", form_.pl_de("Mechanicy", "Mechaniker")).bold(), ui::Item(), form_.label("", "Udział").bold()}};
    for (int slot = 1; slot <= mechanic_slots; ++slot) lines.push_back(mechanic_line(slot));
    return ui::Column{
        ui::Row{form_.ctx.pl_de("Bieżąca czynność", "Dienste"),
                form_.field("p_op", [this] { return current_.description(); }).stretch()},
        ui::Row{ui::grow(ui::Fields(lines)), mechanic_totals_table()},
    };
}

}  // namespace vuk::orders::closing
