#include "documents/forms/view/line_columns.h"

#include "documents/rules/printed_lines.h"
#include "platform/base/text.h"

namespace vuk::documents {

namespace {

using LineGrid = ui::Grid<OrderLine>;

/// `obroty.opis`, `obroty.opis_2`
constexpr int description_width = 60;
/// Both of them joined by a blank.
constexpr int joined_width = 2 * description_width + 1;

QString index_text(const OrderLine& line) { return line.is_part() ? strzero(line.indeks, 8) : QString(); }

void regular_columns(LineGrid& grid) {
    grid.column("Lp.", &OrderLine::licz_porz).blank_zero();
    grid.column("Indeks", index_text);
    grid.column("Kod / Oznacz.", &OrderLine::kod);
    // Both descriptions show whole, at their stored width and wider for capitals; the grid scrolls sideways.
    grid.column("Opis - 1", &OrderLine::opis_1).width(description_width).whole();
    grid.column("Opis - 2", &OrderLine::opis_2).width(description_width).whole();
    grid.column("Ilość", &OrderLine::ilosc).decimals(3);
    grid.column("Cena det.", &OrderLine::cenas).decimals(2);
    grid.column("Rabat", &OrderLine::discount).decimals(1).blank_zero();
    grid.column("Cena real.", &OrderLine::cenar).decimals(2);
    grid.column("Wart.netto", [](const OrderLine& line) { return line.is_hidden() ? "---" : money(line.wartosc); })
        .right();
    grid.column("Kateg.", &OrderLine::kontr_kat);
    grid.column("Uwagi", [](const OrderLine& line) { return QString(line.is_loyalty() ? "pr.loj." : ""); });
    grid.column("Magazyn", [](const OrderLine& line) {
        return line.is_part() ? str(line.system) + " / " + strzero(line.magazyn, 2) : QString();
    });
    grid.column("Rek.", &OrderLine::rekord);
    grid.colour([](const OrderLine& line) {
        return line.is_hidden() ? QColor(Qt::gray) : line.is_loyalty() ? QColor(Qt::yellow) : QColor(Qt::lightGray);
    });
}

void collective_columns(LineGrid& grid) {
    grid.column("Kod / Oznacz.", &OrderLine::kod);
    grid.column("Opis - 1", &OrderLine::opis_1).stretch();
    grid.column("Usługi", &OrderLine::cenar).decimals(2);
    grid.column("Usługi obce", &OrderLine::cenas).decimals(2);
    grid.column("Materiały", &OrderLine::cenaz).decimals(2);
    grid.column("Wart.netto", &OrderLine::wartosc).decimals(2);
    grid.column("Rek.", &OrderLine::rekord);
}

void correction_columns(LineGrid& grid) {
    grid.column("Indeks", index_text);
    grid.column("Kod / Oznacz.", &OrderLine::kod);
    // Each side's two descriptions show whole, joined, also in capitals; the grid scrolls sideways.
    grid.column("Opis", &OrderLine::description).width(joined_width).whole();
    grid.column("Cena det.", &OrderLine::cenas).decimals(2);
    grid.column("Korekta", &OrderLine::ilosc).decimals(3);
    grid.column("Cena real.", &OrderLine::cenar).decimals(2);
    grid.column("Opis po korekcie",
                [](const OrderLine& line) {
                    return join_filled({line.n_opis_1, line.n_opis_2});
                })
        .width(joined_width)
        .whole();
    grid.column("Nowa ilość", &OrderLine::n_ilosc).decimals(3);
    grid.column("Nowa cena r.", &OrderLine::n_cenar).decimals(2);
    grid.column("Wart.netto", &OrderLine::wartosc).decimals(2);
    // A changed quantity or price stands out; a changed rate or description alone does not.
    grid.colour([](const OrderLine& line) {
        const bool changed = -line.ilosc != line.n_ilosc || line.cenar != line.n_cenar;
        return changed ? QColor(255, 100, 50) : QColor(240, 240, 240);
    });
    // The view never goes back from a correction to the plain list, whose own colours are softened.
    grid.exact_colours();
}

}  // namespace

void set_line_columns(LineGrid& grid, const QString& status) {
    grid.clear_columns();
    if (is_collective(status)) return collective_columns(grid);
    if (is_correction(status)) return correction_columns(grid);
    regular_columns(grid);
}

}  // namespace vuk::documents
