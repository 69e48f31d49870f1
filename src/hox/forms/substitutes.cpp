// "Zamienniki": every part that can stand in for a given one, with its stock and prices.
#include <algorithm>

#include "hox/rules/goods_search.h"
#include "hox/rules/price_list.h"
#include "lib/prices.h"
#include "screens/hox.h"
#include "screens/screen.h"

namespace vuk::hox {

namespace {

// Lets the user pick a substitute for a part. The rows are read once, while the form is built;
// show_in then only reorders them in memory, so stock figures stay as they were on opening.
class SubstitutesForm : public Screen {
public:
    SubstitutesForm(Context& ctx, const Store& store, int index, const QString& part_code, int buyer)
        : Screen(ctx, "zamien_pok", "Zamienniki"),
          store_(store),
          buyer_(buyer),
          rows_(with_stock(store, dod_zam(store.warehouse, part_code.trimmed()))) {
        without_close_box();
        set_up_list();
        layout(Column{
            label("pole_opis", part_heading(store.warehouse, index, part_code)).bold().elided(),
            list_,
            Buttons{label("lab_info", "podwójny click - wstaw do zlecenia"), Stretch{},
                    button("bt_order", "&Kolejność", [this] { show_in(by_stock_ ? Order::Code : Order::Stock); }),
                    cancel_button()},
        });
        set_size(1250, 420);
        show_in(Order::Stock);
    }

    // Needs a current row in the grid, since value() has nothing to give without one; zamien_pok
    // calls it only after run() has returned true.
    screens::ChosenSubstitute chosen() const {
        const StockedSubstitute row = list_.current().value();
        return {row.indeks, row.kod_prod, row.nazwa, row.stan_dp};
    }

private:
    enum class Order { Stock, Code };
    using Entry = StockedSubstitute;

    void set_up_list() {
        list_.column("Indeks", &Entry::indeks);
        list_.column("Oznaczenie", &Entry::kod_prod).whole();
        list_.column("Nazwa", &Entry::nazwa).whole().stretch();
        list_.column("Dostawca", &Entry::dostawca).blank_zero();
        list_.column("Mag.", &Entry::stan).width(9);
        list_.column("Stan dysp.", &Entry::stan_dp);
        list_.column("Cena netto", [this](const Entry& row) { return price(row, PriceKind::Retail); }).ungrouped();
        list_.column("Cena z VAT", [this](const Entry& row) { return price(row, PriceKind::Gross); }).ungrouped();
        // Green marks a positive disposable stock. Zero and negative stock get the invalid
        // QColor(), which stands for no colour.
        list_.colour([](const Entry& row) { return row.stan_dp > 0 ? QColor(200, 240, 205) : QColor(); });
        list_.on_activate([this](const Entry&) { accept(); });
        list_.empty_text("Ta część nie ma zamienników");
    }

    Decimal price(const Entry& row, const QString& kind) const {
        // A substitute with index 0 is not looked up. It shows a zero price, as does an index that
        // find_item does not know.
        const auto item = row.indeks != 0 ? find_item(store_.warehouse, row.indeks) : std::nullopt;
        return item ? test_cena(ctx, store_, *item, kind, buyer_) : Decimal();
    }

    void show_in(Order order) {
        by_stock_ = order == Order::Stock;
        // The code order is laid down first in both cases, ignoring letter case, so "ab1" and
        // "AB1" count as equal.
        std::ranges::sort(rows_, {}, [](const Entry& row) { return row.kod_prod.toUpper(); });
        // The sort must be stable to keep the code order among equal stocks: C with 2, B with 5
        // and A with 5 come out as A, B, C. It goes by "Mag.", while the colour goes by "Stan
        // dysp.", so an uncoloured row can stand first.
        if (by_stock_) std::ranges::stable_sort(rows_, std::greater(), &Entry::stan);
        list_.set_rows(rows_);
        // The column is found by its heading, so these two texts must match those in set_up_list.
        list_.mark_order(list_.column_index(by_stock_ ? "Mag." : "Oznaczenie"),
                         by_stock_ ? Qt::DescendingOrder : Qt::AscendingOrder);
        list_.select_first();
    }

    Store store_;
    int buyer_;
    std::vector<Entry> rows_;
    bool by_stock_ = true;
    ui::Grid<Entry> list_{"Grid1"};
};

}  // namespace

}  // namespace vuk::hox

std::optional<vuk::screens::ChosenSubstitute> vuk::screens::zamien_pok(Context& ctx, const Store& store, int index,
                                                                       const QString& part_code, int buyer) {
    hox::SubstitutesForm form(ctx, store, index, part_code, buyer);
    if (!form.run()) return std::nullopt;
    return form.chosen();
}
