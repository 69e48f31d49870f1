// Two of the warehouse program's forms: "STANY MAGAZYNOWE", an item's stock in every store, and "Zamówienia
// niezrealizowane", the open lines of a client's orders.
#include "hox/rules/warehouse_views.h"
#include "hox/rules/line_stores.h"
#include "hox/rules/price_list.h"
#include "lib/texts.h"
#include "screens/hox.h"
#include "screens/screen.h"

namespace vuk::hox {

namespace {

// Ground of the filter button whose filter is in force.
const QColor lit_ground(0xb9, 0xe6, 0xc3);

// Shows one item's stock, one row per store. The constructor only prepares the heading and the
// columns; the stores are read in opened(), which can report progress as it goes.
class StoreStocks : public Screen {
public:
    StoreStocks(Context& ctx, Warehouse warehouse, int index)
        : Screen(ctx, "pok_stany", "STANY MAGAZYNOWE"), warehouse_(std::move(warehouse)), index_(index) {
        without_close_box();
        // An unknown index does not stop the form: the blank item leaves just the number in
        // brackets in the heading.
        const Cennik item = find_item(warehouse_, index).value_or(Cennik());
        heading_ = "[" + str(index) + "]   " + item.kod_prod.trimmed() + "   " + item.nazwa.trimmed();
        using Row = StoreStock;
        // Makes the cell function for one quantity column. The mark for a store without the item
        // sits in stan alone, so each of these columns tests stan and not its own member, and
        // stays empty for such a store.
        const auto quantity = [](Decimal Row::*member) {
            return [member](const Row& row) { return row.stan == missing_stock ? QString() : (row.*member).text(3); };
        };
        list_.column("Magazyn", &Row::magazyn);
        list_.column("Nazwa magazynu", &Row::nazwa).stretch();
        list_
            .column(
                "Stan księg.",
                [](const Row& row) { return row.stan == missing_stock ? QString("nie występuje") : row.stan.text(3); })
            .right();
        list_.column("Stan dysp.", quantity(&Row::stan_dp)).right();
        list_.column("Zamów. od odb.", quantity(&Row::zam_o)).right();
        list_.column("Zamów. do dost.", quantity(&Row::zam_d)).right();
        list_.min_rows(6);
        layout(
            Column{label("pole_info", heading_).bold(), list_, Buttons{Stretch{}, cancel_button("&Koniec", "bt_end")}});
        set_size(760, 420);
    }

private:
    /// Each store in turn becomes the active one while it is read; the store that was active is then opened again.
    void opened() override {
        // Follows the store opened last, through the callback below. With stores 1, 2 and 3 and
        // active store 2 it ends at 3, so store 2 is opened again; had the reading ended at 2,
        // nothing more would be needed.
        int active = active_;
        {
            // Empty until the first store is reported, after which the one notice just changes its
            // text. The enclosing block takes it down before reopen_active puts up its own.
            std::optional<ui::WaitNotice> wait;
            list_.set_rows(stock_in_every_store(ctx, warehouse_, index_, [&](int number) {
                active = number;
                const QString text = waiting_for(strzero(number, 2));
                // The cast to void gives both branches of the conditional the same type, as
                // emplace returns a reference.
                wait ? wait->set_text(text) : void(wait.emplace(text));
            }));
        }
        if (active != active_) reopen_active();
        list_.select_first();
    }

    static QString waiting_for(const QString& number) {
        return "Inicjowanie magazynu numer: " + number + ", czekaj...";
    }

    // Opens the active store for the sake of the opening itself and drops the result. A refusal is
    // told to the user and goes no further, so the form stays open with the rows already read.
    void reopen_active() {
        try {
            // Lives inside the try block, so it is gone before the messages of the handler appear.
            const ui::WaitNotice wait(waiting_for(str(active_)));
            open_mag(ctx, warehouse_, active_);
        } catch (const Refusal& refusal) {
            ui::say(refusal.message);
            ui::say("Wybierz ponownie aktywny magazyn...",
                    "Nie zdołałem otworzyć aktywnego magazynu... " +
                        failed_table(refusal, store_file(warehouse_.folder, active_)) + " magazyn: " + str(active_, 2));
        }
    }

    Warehouse warehouse_;
    int index_;
    /// The store of the current slot, which the warehouse program calls active.
    int active_ = ctx.settings.hox.hox_m[current_slot(ctx)];
    QString heading_;
    ui::Grid<StoreStock> list_{"Grid1"};
};

// Shows a client's open order lines under three filters. The lines are read once, in the
// constructor; the buttons choose among them in memory and do not read the orders again.
class ClientOrders : public Screen {
public:
    ClientOrders(Context& ctx, const Store& store, int client)
        : Screen(ctx, "zam_kl", "Zamówienia niezrealizowane"), lines_(open_client_orders(ctx, store, client)) {
        using Line = ClientOrderLine;
        // Makes the cell function for one amount column. Zero is tested after rounding to one
        // place, so 0.04 leaves the cell empty and 0.06 shows as 0.1.
        const auto amount = [](Decimal Line::*member) {
            return [member](const Line& line) {
                const Decimal value = (line.*member).round(1);
                return value.is_zero() ? QString() : value.text(1);
            };
        };
        list_.column("Data", &Line::data);
        list_.column("Kod prod", [](const Line& line) { return cnv_prod(line.kod_prod, line.flaga).trimmed(); })
            .width(18)
            .whole();
        list_.column("Ilość", amount(&Line::ilosc)).right();
        list_.column("Rezerwacja", amount(&Line::rezerwacja)).right();
        list_.column("Realizacja", amount(&Line::realizacja)).right();
        list_.column("Stan", amount(&Line::stan)).right();
        list_.column("Stan dysp.", amount(&Line::stan_dp)).right();
        list_.column("Indeks", &Line::indeks);
        list_.column("Nazwa", &Line::nazwa).stretch();
        list_.identify_by(&Line::rekord);
        list_.min_rows(8);
        layout(Column{
            Row{filter_button("bt_1", "Wszystkie niezrealizowane", OrderFilter::All),
                filter_button("bt_2", "Gotowe do realizacji", OrderFilter::Deliverable),
                filter_button("bt_3", "Nie do realizacji - brak na stanie", OrderFilter::Missing), Stretch{}},
            list_,
            Buttons{Stretch{}, cancel_button("&Koniec", "bt_end")},
        });
        set_size(980, 480);
        // Fills the grid for the first time; until here it has columns but no rows.
        apply(OrderFilter::All);
    }

private:
    // Both lambdas outlive this call, so they hold their own copy of the filter. The background
    // compares it with filter_ when asked, which lets the lit button follow apply().
    Item filter_button(const QString& name, const QString& caption, OrderFilter filter) {
        return button(name, caption, [this, filter] { apply(filter); }).background([this, filter] {
            return filter_ == filter ? lit_ground : ui::colours::usual;
        });
    }

    void apply(OrderFilter filter) {
        filter_ = filter;
        // Gives the grid a filtered selection and leaves lines_ whole, so that any filter can
        // follow any other.
        list_.set_rows(filtered(lines_, filter));
        list_.select_first();
    }

    std::vector<ClientOrderLine> lines_;
    OrderFilter filter_ = OrderFilter::All;
    ui::Grid<ClientOrderLine> list_{"Grid1"};
};

}  // namespace

}  // namespace vuk::hox

// Takes the warehouse of the current slot, the same slot from which the form reads its active
// store number; the two must agree for the reopening to hit the right store.
void vuk::screens::pok_stany(Context& ctx, int index) {
    hox::StoreStocks form(ctx, require_warehouse(ctx, hox::current_slot(ctx)), index);
    form.run();
}

void vuk::screens::zam_kl(Context& ctx, const Store& store, int client) {
    hox::ClientOrders form(ctx, store, client);
    form.run();
}
