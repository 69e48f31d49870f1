// "Magazyn": the main window's page of the warehouse's price list as one store sees it, with the external price list.
#include <array>

#include "hox/forms/store/external_panel.h"
#include "hox/rules/goods_search.h"
#include "hox/rules/price_list.h"
#include "hox/rules/store_catalogue.h"
#include "lib/dates.h"
#include "lib/prices.h"
#include "platform/ui/tints.h"
#include "screens/hox.h"
#include "screens/main_page.h"
#include "screens/settings.h"

namespace vuk::hox {

namespace {

// Slots are numbered from 1, as in the settings arrays read by slot, so the arrays below have
// slot_count + 1 elements and element 0 stays unused.
constexpr int slot_count = 8;
const QColor chosen_ground(0xb9, 0xe6, 0xc3);

// The ground of a goods row. A plain item leaves the switch and gets a default-constructed QColor,
// which Qt treats as invalid, meaning no colour.
QColor class_colour(ItemClass kind) {
    switch (kind) {
        case ItemClass::Service: return {0xc8, 0xf0, 0xf5};
        case ItemClass::Special: return {0xff, 0xf5, 0xa8};
        case ItemClass::Blocked: return {0xd6, 0xd6, 0xd6};
        case ItemClass::Plain: break;
    }
    return {};
}

/// Opens the warehouse or the store behind a wait notice, and names what failed as the family does: the table that
/// is missing, else the database that would not open.
template <class Open>
auto opened(const QString& waiting, const Open& open, const QString& failed_title) -> decltype(open()) {
    // The notice lives inside the try block, so unwinding has already taken it down when the
    // handler builds the new Refusal. Exceptions other than Refusal pass through unchanged.
    try {
        const ui::WaitNotice wait(waiting);
        return open();
    } catch (const Refusal& refusal) {
        QString title = refusal.message.title;
        // A title with this prefix already names what failed and is kept; any other gives way to
        // the caller's title. The message text is replaced in both cases.
        if (!title.startsWith("Błąd otwarcia danych... ")) title = failed_title;
        throw Refusal("Uruchom program ponownie...", title);
    }
}

// The page has one current slot, ctx.glob_mag, and at most one open store, store_. Choosing a slot
// or switching the view leads to show_slot, which empties the grid, opens warehouse and store,
// then rebuilds the columns and the query. Searches and the choice of a substitute move the grid's
// current row, and show_current refreshes what depends on it. The grid's column functions
// dereference store_ when a cell is drawn, so columns may stand only while store_ holds a value.
class StorePage : public MainPage {
public:
    explicit StorePage(Context& ctx) : MainPage(ctx, "magazyn"), external_(ctx) {
        store_caption_ = ctx.today().text() + " - " + dzien(ctx.today()).trimmed() + " ";
        set_up_goods();
        layout(Column{
            slot_row(),
            Row{label("lab_mag", [this] { return store_caption_; }).bold(),
                label("lab_hox", [this] { return folder_caption_; }).colour(ui::colours::label), Stretch{}},
            search_row(),
            ui::grow(goods_, 3),
            box(memo("pole_info", history_).lines(8).read_only().on_leave([this] {
                history_shown_ = false;
            })).visible_when([this] { return history_shown_; }),
            ui::grow(external_, 2),
        });
    }

    // The order matters: find_usable_slots may set ctx.glob_mag, which the test after it reads. If
    // it is still 0, no slot is usable and the page is left empty without a word; a slot that is
    // set but does not exist gives the message as well.
    void activated() override {
        find_usable_slots();
        if (ctx.glob_mag != 0 && slot_exists(ctx, ctx.glob_mag)) {
            // A store that fails to open leaves the page empty, and the other slots at hand.
            ui::run_action(this, [this] { show_slot(ctx.glob_mag); });
        } else {
            empty_goods();
            if (ctx.glob_mag != 0) ui::say("Problemy z otwarciem magazynu...", "Nie jest dobrze... :)", 3s);
        }
        external_.reopen();
        reread_status();
        focus("pole_seek");
    }

private:
    // ---- Slots

    Item slot_row() {
        std::vector<Item> row;
        for (int slot = 1; slot <= slot_count; ++slot) {
            // The handlers run long after this loop has ended, so they capture slot by value.
            // Caption, state and ground are functions, so the buttons follow the arrays and
            // lit_slot_ without being built again.
            row.push_back(
                button(
                    "bt_" + str(slot), [this, slot] { return captions_[slot]; }, [this, slot] { choose(slot); })
                    .enabled_when([this, slot] { return usable_[slot]; })
                    .background([this, slot] { return lit_slot_ == slot ? chosen_ground : ui::colours::usual; }));
        }
        row.push_back(Stretch{});
        row.push_back(button("Command9", "opcje", [this] { screens::hox_opc(ctx); }).small());
        return Row(row);
    }

    /// The first usable slot becomes the current one when none is.
    void find_usable_slots() {
        // With slots 3 and 5 usable and no current slot, 3 is taken; at 5 the current slot is no
        // longer 0, so it stays 3. A slot that was already current is kept even when it is not
        // usable.
        for (int slot = 1; slot <= slot_count; ++slot) {
            usable_[slot] = is_usable_slot(ctx, slot);
            captions_[slot] = usable_[slot] ? slot_caption(ctx, slot) : QString();
            if (usable_[slot] && ctx.glob_mag == 0) ctx.glob_mag = slot;
        }
        lit_slot_ = ctx.glob_mag;
    }

    // The slot becomes current and lit before it is opened. If show_slot throws, both stay set,
    // the grid is empty and the focus does not move.
    void choose(int slot) {
        ctx.glob_mag = slot;
        lit_slot_ = slot;
        reread_status();
        show_slot(slot);
        focus("Grid1");
    }

    /// After a Refusal the list stays empty, and the slot can be chosen again.
    void show_slot(int slot) {
        // Emptying comes before every step that can throw, so a failure cannot leave the goods of
        // the previous store under the newly lit button.
        empty_goods();
        if (!slot_exists(ctx, slot))
            throw Refusal("Sprawdź ustawienia w 'opcje' - ten magazyn chyba nie istnieje...", "Nic z tego");
        const Path folder = ctx.path(ctx.settings.hox.hox_p[slot]);
        // The slot is the button's place, the number is the store's own: if hox_m[2] holds 14,
        // button 2 opens store 14 and the captions say 14.
        const int number = ctx.settings.hox.hox_m[slot];
        const Warehouse warehouse = opened(
            "Inicjowanie systemu HOX, czekaj...", [&] { return require_warehouse(ctx, slot); },
            "Błąd otwarcia danych... HOX.DBC");
        Store store = opened(
            "Inicjowanie magazynu numer: " + str(number) + ", czekaj...",
            [&] { return open_mag(ctx, warehouse, number); },
            "Błąd otwarcia danych... " + store_file(folder, number).name() + " magazyn: " + str(number, 2));
        // The store is told which slot it was opened through and that slot's system setting,
        // before it moves into store_.
        store.slot = slot;
        store.system = ctx.settings.hox.hox_s[slot];
        // Reached only when both openings succeeded. It must come before set_up_columns, because
        // the stock column's caption takes the number from store_.
        store_ = std::move(store);
        store_caption_ = "Magazyn nr: " + str(number);
        folder_caption_ = "Folder systemu HOX: " + ctx.settings.hox.hox_p[slot].trimmed();
        set_up_columns();
        // The query starts in order_, so an order that a search gave the grid does not outlast a
        // change of slot or view.
        goods_.set_query(store_->table<Cennik>().order_by(order_));
        show_current();
    }

    // The columns go together with the store because their functions dereference store_. The
    // closing show_current then finds no store and turns the substitutes mark off.
    void empty_goods() {
        store_.reset();
        goods_.clear();
        goods_.clear_columns();
        history_shown_ = false;
        show_current();
    }

    // ---- The price list

    Item search_row() {
        const auto substitutes = [this] { pick_substitute(); };
        ui::Button& more = button("bt_z", "&Zamienniki", substitutes).on_right_click(substitutes).background([this] {
            return has_substitutes_ ? chosen_ground : ui::colours::usual;
        });
        // With Qt::ClickFocus the button takes focus from a click but is passed over by the Tab
        // key.
        more.widget()->setFocusPolicy(Qt::ClickFocus);
        return Row{
            "&Szukaj",
            field("pole_seek", sought_)
                .shown_width(24)
                .upper()
                .placeholder("oznaczenie, indeks lub nazwa")
                .backspace_moves_on()
                .steers(goods_)
                .on_edit([this] { search(); }),
            button(
                "Command2", [this] { return currency_view_ ? "Katalog towarów" : "Cennik dewiz."; },
                [this] { switch_view(); })
                .background([this] { return currency_view_ ? chosen_ground : ui::colours::usual; }),
            field("pole_odz", branches_.text).read_only().stretch(),
            button("bt_pok", "pokaż szczegóły", [this] { show_history(); }),
            more,
        };
    }

    void set_up_goods() {
        goods_.colour([](const Cennik& item) { return class_colour(item_class(item)); });
        goods_.on_current([this] { show_current(); });
        goods_.on_click([this] { show_current(); });
        goods_.min_rows(8);
        goods_.empty_text("");
    }

    // The first five columns are common to both views; the currency view then adds its own set and
    // returns. Both sets place the stock column themselves, so a column added to one view does not
    // appear in the other.
    void set_up_columns() {
        goods_.clear_columns();
        goods_.column("Indeks", &Cennik::indeks);
        goods_.column("Nazwa", &Cennik::nazwa).stretch().whole();
        goods_.column("Oznaczenie", &Cennik::kod_prod).width(18).whole();
        goods_.column("Gr.r.", discount_group).centred();
        goods_.column("J.miary", &Cennik::jedn_miary);
        if (currency_view_) return currency_columns();
        goods_.column("Oznacz.dost.", &Cennik::kod_dostaw).whole();
        goods_.column("Dostawca", [this](const Cennik& item) { return supplier_text(ctx, item.dostawca); })
            .width(24)
            .whole();
        goods_.column("Cena netto", price(PriceKind::Retail)).ungrouped();
        goods_.column("VAT", [](const Cennik& item) { return item_vat_text(item.vat); }).right();
        goods_.column("Cena brutto", price(PriceKind::Gross)).ungrouped();
        stock_column();
        goods_.column("Znacz.", item_marks);
        goods_.column("Uwagi", item_remark);
    }

    void currency_columns() {
        const auto dew = [this](const QString& field) {
            return [this, field](const Cennik& item) { return test_dew(ctx, store_->warehouse, item.indeks, field); };
        };
        const auto price = [this](const QString& field) {
            return [this, field](const Cennik& item) {
                // An item without a currency row shows an empty cell instead of a zero price.
                const auto row = currency_prices(store_->warehouse, item.indeks);
                if (!row) return QString();
                // CT and CH pick their own prices and any other code falls to cenar; the columns
                // below pass CR for it.
                const Decimal value = field == "CT" ? row->cenat : field == "CH" ? row->cenah : row->cenar;
                test_dew(ctx, store_->warehouse, item.indeks, field);  // fills an empty currency
                return value.round(2).text(2);
            };
        };
        goods_.column("Taryfa", dew("TR"));
        goods_.column("Cena zak.", price("CT")).right();
        goods_.column("Waluta", dew("WLT"));
        goods_.column("Cena hurt", price("CH")).right();
        goods_.column("Waluta", dew("WLH"));
        goods_.column("Cena det.", price("CR")).right();
        goods_.column("Waluta", dew("WLR"));
        stock_column();
        goods_.column("Stat.", dew("ST"));
    }

    // The store number is fixed in the caption when the column is built, so the columns have to be
    // rebuilt for another store, as show_slot does.
    void stock_column() {
        goods_
            .column("Stan - Mag." + str(store_->number),
                    [this](const Cennik& item) {
                        // The kit's mark keeps its blanks; the stock loses the padding of its picture.
                        const QString text = test_stan(*store_, item);
                        return is_kit(item) ? text : text.trimmed();
                    })
            .keep_blanks()
            .right();
    }

    // The returned function holds this and the kind, not the store: it reads store_ at each call
    // and must not be called while store_ is empty.
    std::function<Decimal(const Cennik&)> price(const QString& kind) {
        return [this, kind](const Cennik& item) { return test_cena(ctx, *store_, item, kind); };
    }

    // The flag flips first because show_slot chooses the columns by it. The store is opened again
    // on the way; with no current slot only the flag and what is bound to it change.
    void switch_view() {
        currency_view_ = !currency_view_;
        if (ctx.glob_mag != 0) show_slot(ctx.glob_mag);
        focus("Grid1");
    }

    void search() {
        if (!store_) return;
        history_shown_ = false;
        // The goods search gets the text as typed, while the branch stock is looked up by the
        // trimmed text in capitals.
        const FoundGoods found = search_goods(store_->warehouse, sought_);
        show_found(found);
        branches_ = branch_stock(ctx, store_->warehouse, sought_.trimmed().toUpper());
    }

    // The found item comes with the order that the search used. The grid is put in that order
    // before the item is selected, and is left alone when it already has it.
    void show_found(const FoundGoods& found) {
        if (goods_.order() != found.order) goods_.order_by(found.order);
        goods_.select(found.item);
        show_current();
    }

    void show_current() {
        const auto item = goods_.current();
        // The tests run from left to right, so neither an absent item nor an absent store is
        // dereferenced.
        has_substitutes_ = item && store_ && has_substitutes(store_->warehouse, item->kod_prod);
    }

    void show_history() {
        const auto item = goods_.current();
        if (!item) return;
        history_ = reservation_history(ctx, *item);
        history_shown_ = true;
        // The memo hides itself when it is left, so it has to receive the focus first.
        focus("pole_info");
    }

    void pick_substitute() {
        if (!store_) return;
        const auto item = goods_.current();
        // The order is noted before the dialog opens, so that it can be put back when nothing
        // comes of the choice.
        const db::Tag order = goods_.order().value_or(order_);
        // Without a current row the dialog is opened with index 0 and an empty code.
        const auto picked = screens::zamien_pok(ctx, *store_, item ? item->indeks : 0, item ? item->kod_prod : "");
        // Success needs both a picked substitute and an item with its code in this warehouse. A
        // cancelled dialog and a code that is not found both end in the lines that restore the
        // earlier order and row.
        if (const auto found = picked ? find_item_by_code(store_->warehouse, picked->kod_prod) : std::nullopt) {
            show_found({found, Cennik::by::cennik2});
            return;
        }
        if (goods_.order() != order) goods_.order_by(order);
        goods_.select(item);
        show_current();
    }

    ExternalPanel external_;
    std::array<bool, slot_count + 1> usable_{};
    std::array<QString, slot_count + 1> captions_;
    /// The slot last chosen here: the options form's save clears the current slot, but the page keeps its buttons
    /// until it is shown again.
    int lit_slot_ = 0;
    // Empty until a slot opens and again after empty_goods; search and pick_substitute do nothing
    // then.
    std::optional<Store> store_;
    db::Tag order_ = Cennik::by::cennik1;
    bool currency_view_ = false;
    QString store_caption_, folder_caption_;
    QString sought_;
    BranchStock branches_;
    bool has_substitutes_ = false;
    QString history_;
    bool history_shown_ = false;
    ui::Grid<Cennik> goods_{"Grid1"};
};

}  // namespace

}  // namespace vuk::hox

std::unique_ptr<vuk::MainPage> vuk::screens::store_page(Context& ctx) { return std::make_unique<hox::StorePage>(ctx); }
