// The goods picker: the whole price list with one store's stock, and the current item's substitutes.
#include <algorithm>

#include "hox/rules/demand_log.h"
#include "hox/rules/goods_search.h"
#include "hox/rules/price_list.h"
#include "lib/prices.h"
#include "orders/forms/lines/line_pickers.h"
#include "platform/base/text.h"
#include "screens/hox.h"

namespace vuk::orders {

namespace {

using hox::Cennik;
using hox::StockedSubstitute;

// Typing, moving in the list and changing the store all lead to show_current(), which derives the
// branches' text, the designated code and the substitutes from the current item. The price and
// stock columns dereference store_, so the goods list may hold rows only while a store is open.
class GoodsPicker : public Screen {
public:
    GoodsPicker(Context& ctx, int index, int buyer, int station)
        : Screen(ctx, "get_tow", ""), buyer_(buyer), start_index_(index) {
        highlight_focus();
        const SlotOffers offers = offer_slots(ctx, station, SlotNeeds::Warehouse);
        // The slot is kept in the shared context, so the choice of store outlives this form. The
        // store itself is opened later, in opened().
        ctx.glob_mag = starting_slot(ctx, station, offers);
        set_up_goods();
        set_up_substitutes();
        const auto more = [this] { pick_substitute(); };
        layout(Column{
            Row{search_field(), label("lab_mag", [this] { return store_caption(); }).bold(), Stretch{},
                slot_buttons(*this, offers, [this](int slot) { open_store(slot); })},
            ui::grow(goods_, 3),
            Row{"Oddziały", field("pole_odz", branches_.text).read_only().stretch().background([this] {
                    return branches_.any ? elsewhere_ground : ui::colours::usual;
                })},
            ui::grow(substitutes_, 1),
            Buttons{button("bt_z", "&Zamienniki", more).on_right_click(more).background([this] {
                        return substitutes_.empty() ? ui::colours::usual : at_hand_ground;
                    }),
                    Stretch{}, button("bt_ok", "&OK", [this] { choose_current(); }).primary(), cancel_button()},
        });
        // The price list's ten columns stand side by side with a name, codes and prices at their full widths.
        set_size(1350, 660);
    }

    // The result for get_tow(), meaningful once the form has been accepted. It may be 0, which
    // stands for no item.
    int chosen = 0;

private:
    void opened() override {
        // With slot 0 nothing is opened, and the lists stay empty until the user presses a store's
        // button.
        if (ctx.glob_mag != 0) open_store(ctx.glob_mag);
    }

    void closed() override {
        if (unlogged_) log_search();
    }

    // Each edit moves the list at once, but the text is logged on leaving the field, so half-typed
    // codes don't reach the log.
    Item search_field() {
        return field("pole_seek", sought_)
            .shown_width(26)
            .upper()
            .placeholder("oznaczenie, indeks lub nazwa")
            .steers(goods_)
            .on_edit([this] { search(); })
            .on_leave([this] { log_search(); })
            .on_enter([this] { choose_current(); });
    }

    void set_up_goods() {
        const auto price = [this](const QString& kind) {
            // kind is captured by copy because the column keeps the function after this method has
            // returned. The store is looked up at each call, so the same column serves whichever
            // store is open.
            return [this, kind](const Cennik& item) { return test_cena(ctx, *store_, item, kind, buyer_); };
        };
        goods_.column("Indeks", &Cennik::indeks);
        goods_.column("Nazwa", &Cennik::nazwa).stretch().whole();
        goods_.column("Oznaczenie", &Cennik::kod_prod);
        goods_.column("J.miary", &Cennik::jedn_miary);
        goods_.column("Oznacz.dost.", &Cennik::kod_dostaw);
        goods_.column("Cena netto", price(PriceKind::Retail)).ungrouped();
        goods_.column("VAT", [](const Cennik& item) { return hox::item_vat_text(item.vat); }).right();
        goods_.column("Cena brutto", price(PriceKind::Gross)).ungrouped();
        goods_.column("Stan", [this](const Cennik& item) { return test_stan(*store_, item).trimmed(); })
            .name("stan")
            .right();
        // An item with znacznik 1 and zestaw "A" shows "#A"; with another znacznik it shows just
        // "A".
        goods_.column("Znacz.",
                      [](const Cennik& item) { return QString((item.znacznik == 1 ? "#" : "") + item.zestaw); });
        goods_.on_current([this] { show_current(); });
        goods_.on_click([this] { show_current(); });
        goods_.on_activate([this] { choose_current(); });
        // Escape in the list is not a cancel: the form is accepted with 0, so get_tow() returns 0
        // and not an empty result.
        goods_.on_key(Qt::Key_Escape, [this] { choose(0); });
    }

    void set_up_substitutes() {
        substitutes_.column("Zamiennik", &StockedSubstitute::kod_prod);
        substitutes_.column("Nazwa", &StockedSubstitute::nazwa).stretch();
        substitutes_.column("Stan", &StockedSubstitute::stan).name("stan");
        substitutes_.column("Stan dysp.", &StockedSubstitute::stan_dp);
        substitutes_.column("Indeks", &StockedSubstitute::indeks);
        substitutes_.column("Cena zakupu", &StockedSubstitute::cenaz);
        substitutes_.column("Dostawca", &StockedSubstitute::dostawca).blank_zero();
        substitutes_.colour([this](const StockedSubstitute& row) {
            return row.kod_prod == designated_ ? QColor(255, 255, 0) : QColor();
        });
        // The list of substitutes stays that of the item from which the user came.
        const auto point_at = [this](const StockedSubstitute& row) {
            // A row with index 0 has no item to point at, so moving onto it leaves the upper list
            // alone; activating it does nothing either.
            if (row.indeks != 0) goods_.select(hox::find_item(store_->warehouse, row.indeks));
        };
        substitutes_.on_current(point_at);
        substitutes_.on_click(point_at);
        substitutes_.on_activate([this](const StockedSubstitute& row) {
            if (row.indeks != 0) choose(row.indeks);
        });
        substitutes_.min_rows(3);
        substitutes_.empty_text("Brak zamienników");
    }

    QString store_caption() const { return store_ ? "Magazyn nr: " + str(store_->number) : QString(); }

    /// After a Refusal the lists stay empty, and another store can be chosen.
    void open_store(int slot) {
        // The current item and the sort order must be read before the list is cleared, so that the
        // new store opens at the same item in the same order. With no current item, as on the
        // first opening, the index given earlier stays in force.
        if (const auto item = goods_.current()) start_index_ = item->indeks;
        const db::Tag order = goods_.order().value_or(Cennik::by::cennik1);
        ctx.glob_mag = slot;
        // Rows go before the store does, because their columns read through store_. The
        // show_current() below then finds no item and empties the branches' text and the
        // substitutes.
        goods_.clear();
        store_.reset();
        show_current();
        // A Refusal leaves the method here with store_ still empty. Past this line the store is
        // open and can be dereferenced.
        while_opening(ctx, slot, [this, slot] { store_ = open_slot(ctx, slot); });

        const QString stock_caption = "Stan - Mag." + str(store_->number);
        goods_.column_named("stan").caption(stock_caption);
        substitutes_.column_named("stan").caption(stock_caption);
        goods_.set_query(store_->table<Cennik>().order_by(order));
        if (const auto item = hox::find_item(store_->warehouse, start_index_)) goods_.select(*item);
        show_current();
        focus("pole_seek");
    }

    void show_found(const hox::FoundGoods& found) {
        // Sorting comes before selecting, and the list is re-sorted only if the search answered in
        // another order than the one shown.
        if (goods_.order() != found.order) goods_.order_by(found.order);
        goods_.select(found.item);
        show_current();
    }

    void search() {
        unlogged_ = true;
        if (store_) show_found(hox::search_goods(store_->warehouse, sought_));
    }

    void show_current() {
        const auto item = goods_.current();
        branches_ = item ? hox::branch_stock(ctx, store_->warehouse, item->kod_prod) : hox::BranchStock();
        designated_ = item ? item->zamiennik : QString();
        std::vector<StockedSubstitute> rows;
        if (item) rows = hox::with_stock(*store_, get_in_z(store_->warehouse, item->kod_prod));
        std::ranges::sort(rows, {}, &StockedSubstitute::kod_prod);
        substitutes_.set_rows(std::move(rows));
        // With a current row here, point_at would move the upper list away from the very item
        // whose substitutes these are.
        substitutes_.select_none();
    }

    /// Each time the user leaves the field; closing the form logs a search not yet logged.
    void log_search() {
        const QString text = sought_.trimmed();
        // Cleared before the early return, so a text that isn't to be logged is not tried again
        // when the form closes.
        unlogged_ = false;
        if (!store_ || !hox::is_demand_logged(ctx, *store_, text)) return;
        // Found is what the list shows in code order, not what a look-up elsewhere would give.
        const auto current = goods_.current();
        // Searching "AB12" counts as found when the current code is "AB12 " and the list is in
        // code order. The same item reached in another order is logged with index 0.
        const bool found =
            current && goods_.order() == Cennik::by::cennik2 && current->kod_prod.trimmed().toUpper() == text.toUpper();
        const int found_index = found ? current->indeks : 0;
        ctx.write([&](db::Tx& tx) { hox::log_search(ctx, tx, *store_, text, found_index); });
        hox::ring_demand_bell(ctx);
    }

    void pick_substitute() {
        const auto item = goods_.current();
        if (!item) return;
        const auto picked = screens::zamien_pok(ctx, *store_, item->indeks, item->kod_prod, buyer_);
        // The stock and the prices may have moved while the other form was open.
        open_store(ctx.glob_mag);
        // Looked up by code in the store just reopened. If nothing was picked, or this price list
        // lacks the code, the list stays at the item that open_store() restored.
        if (const auto found = picked ? hox::find_item_by_code(store_->warehouse, picked->kod_prod) : std::nullopt)
            show_found({found, Cennik::by::cennik2});
    }

    // With no current item this passes on the index of an empty Cennik, and the form still closes
    // as accepted.
    void choose_current() { choose(goods_.current().value_or(Cennik()).indeks); }

    void choose(int index) {
        chosen = index;
        accept();
    }

    int buyer_;
    // Where the list is placed when a store opens: first the caller's item, then the one current
    // before each change of store.
    int start_index_;
    // Empty until the first store opens, during a change of store and after a refused one, so
    // search() and log_search() test it first.
    std::optional<Store> store_;
    QString sought_;
    bool unlogged_ = false;
    hox::BranchStock branches_;
    /// The part number that the price list names as the current item's substitute.
    QString designated_;
    ui::Grid<Cennik> goods_{"Grid1"};
    ui::Grid<StockedSubstitute> substitutes_{"Grid2"};
};

}  // namespace

// An empty result means the form was cancelled, so callers must tell it from 0, with which the
// form was accepted without an item.
std::optional<int> get_tow(Context& ctx, int index, int buyer, int station) {
    GoodsPicker form(ctx, index, buyer, station);
    if (!form.run()) return std::nullopt;
    return form.chosen;
}

}  // namespace vuk::orders
