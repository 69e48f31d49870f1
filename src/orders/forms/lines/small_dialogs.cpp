// "Akcje marketingowe" of an order, and the hidden correction of a parts line's store.
#include "orders/rules/lines/small_corrections.h"
#include "platform/base/text.h"
#include "screens/orders.h"
#include "screens/screen.h"

namespace vuk::orders {

namespace {

// Offers one tick box per marketing action of the settings. The ticks are changed in a copy and
// reach the order in save().
class MarketingActionsForm : public Screen {
public:
    MarketingActionsForm(Context& ctx, Zlecenia order)
        : Screen(ctx, "pok_akm", ctx.pl_de("Akcje marketingowe", "Marketingaktion")),
          order_(std::move(order)),
          ticked_(ticked_actions(order_)) {
        // By now the parameter `order` has been moved from; ticked_ is read from order_, which
        // must therefore be declared first.
        highlight_focus();
        std::vector<Item> boxes;
        for (int action = 1; action <= ticked_.last; ++action) {
            // An action without a name keeps its place as a disabled "---", so the numbers of the
            // others do not shift and a tick already stored there is saved back unchanged. The
            // ampersand is doubled because a single one would mark an access key: "A & B" becomes
            // "A && B" and is shown as "A & B".
            QString name = ctx.settings.akm.akm_[action].trimmed();
            const bool used = !name.isEmpty();
            boxes.push_back(check("ch_" + str(action), used ? name.replace("&", "&&") : QString("---"), ticked_[action])
                                .enabled_when([used] { return used; }));
        }
        layout(Column{
            Group{Column(boxes)},
            Buttons{button("bt_save", pl_de("&Zapisz", "&speichern"), [this] { save(); }).primary(),
                    cancel_button(pl_de("Rezygnacja", "Ende"))},
        });
    }

private:
    void save() {
        save_ticked_actions(ctx, order_, ticked_);
        accept();
    }

    Zlecenia order_;
    TickedActions ticked_;
};

// Shows a parts line with its present store and takes a new store number, which starts out equal
// to the old one.
class StoreCorrectionForm : public Screen {
public:
    StoreCorrectionForm(Context& ctx, const Rezerw& line)
        : Screen(ctx, "kor_mag", "Tajna korekta pozycji rezerwacji"), line_(line), store_number_(line.magazyn) {
        highlight_focus();
        layout(Column{
            Group{label("pole_opis",
                        line.nazwa.trimmed() + " " + line.kod_prod.trimmed() + " (" + str(line.indeks) + ")"),
                  Row{"Ilość", field("pole_ilosc", line_, &Rezerw::ilosc), "Magazyn",
                      field("pole_mag", line_, &Rezerw::magazyn), "&Ma być",
                      field("pole_mag_new", store_number_).width(2).range(0, 99)}},
            Buttons{button("bt_save", "&Zapisz zmianę", [this] { save(); }).primary(), cancel_button()},
        });
    }

private:
    void save() {
        relabel_store(ctx, line_, store_number_);
        accept();
    }

    // Constant, so relabel_store() gets the line as it was read when the form opened, with the new
    // number beside it.
    const Rezerw line_;
    int store_number_;
};

}  // namespace

}  // namespace vuk::orders

// The ticks belong to a stored order, so one that has no row yet is refused with a message.
void vuk::screens::pok_akm(Context& ctx, db::RecNo order) {
    const auto row = ctx.table<Zlecenia>().get(order);
    if (!row) throw Refusal("Najpierw zapisz zlecenie...", "Nic z tego...", 4s);
    orders::MarketingActionsForm(ctx, *row).run();
}

void vuk::screens::kor_mag(Context& ctx, db::RecNo line) {
    // A line that is no longer there is passed over silently, and no form opens.
    if (const auto row = ctx.table<Rezerw>().get(line)) orders::StoreCorrectionForm(ctx, *row).run();
}
