// "Statystyka CRM": a client's CRM records counted per category over four years and, for the category chosen,
// per month.
#include "crm/rules/client_stats.h"
#include "screens/crm.h"
#include "screens/screen.h"

namespace vuk::crm {

namespace {

const QColor this_year(255, 255, 0);

// One reading of the records serves both grids: the upper one is counted once at opening, the
// lower one is counted again from the same records_ whenever a category is chosen.
class StatsForm : public Screen {
public:
    StatsForm(Context& ctx, int client)
        : Screen(ctx, "pok_stat", stats_caption(ctx, client)),
          year_(ctx.today().year()),
          records_(counted_records(ctx, client, year_)) {
        categories_.column("", &CategoryCount::category).right().width(3);
        categories_.column("Kategorii", &CategoryCount::name).stretch();
        add_years(categories_);
        months_.column("", &MonthCount::month).right().width(3);
        months_.column("Miesiąc", &MonthCount::name).stretch();
        add_years(months_);
        // The current year's column is plain yellow.
        categories_.exact_colours();
        months_.exact_colours();
        categories_.on_current([this](const CategoryCount&) { show_months(); });
        categories_.on_click([this](const CategoryCount&) { show_months(); });
        layout(Column{ui::grow(categories_), ui::grow(months_), Buttons{Stretch(), cancel_button().cancels()}});
        set_size(640, 680);
        categories_.set_rows(category_counts(records_, year_));
        categories_.select_first();
        // Called directly, so that the lower grid gets its rows even when there is no category to
        // select.
        show_months();
    }

private:
    template <class Row>
    void add_years(ui::Grid<Row>& grid) {
        for (size_t column = 0; column < 4; ++column) {
            // The headings run from three years back to the current year: with year_ 2024, columns
            // 0 to 3 read 2021, 2022, 2023 and 2024. The counts in row.years must stand in the
            // same order.
            auto& added = grid.column(QString::number(year_ - 3 + static_cast<int>(column)),
                                      [column](const Row& row) { return row.years[column]; });
            added.right().width(6);
            if (column == 3) added.colour([](const Row&) { return this_year; });
        }
    }

    void show_months() {
        const auto chosen = categories_.current();
        // With no category current, -1000 is passed in place of a category number.
        months_.set_rows(month_counts(records_, chosen ? chosen->category : -1000, year_));
    }

    // Must stay declared before records_: members are initialised in the order of declaration, and
    // the reading of records_ already uses the year.
    int year_;
    std::vector<Crm> records_;
    ui::Grid<CategoryCount> categories_{"Grid1"};
    ui::Grid<MonthCount> months_{"Grid2"};
};

}  // namespace

}  // namespace vuk::crm

void vuk::screens::pok_stat(Context& ctx, int client) {
    crm::StatsForm form(ctx, client);
    form.run();
}
