/*
 * Turns the ticked actions into a text field and back, and changes the store number of a parts
 * line.
 */
#include "orders/rules/lines/small_corrections.h"

#include "platform/base/text.h"

namespace vuk::orders {

TickedActions ticked_actions(const Zlecenia& order) {
    TickedActions ticked;
    for (int action = 1; action <= ticked.last; ++action) ticked[action] = order.akc_mark.contains(strzero(action, 2));
    return ticked;
}

void save_ticked_actions(Context& ctx, const Zlecenia& order, const TickedActions& ticked) {
    QString list;
    // The bar keeps neighbouring digits apart: 10 and 12 give "10|12|", while "1012" would also
    // contain "01".
    for (int action = 1; action <= ticked.last; ++action) {
        if (ticked[action]) list += strzero(action, 2) + "|";
    }
    ctx.write([&](db::Tx& tx) { tx.change(order, [&](Zlecenia& row) { row.akc_mark = list; }); });
}

void relabel_store(Context& ctx, const Rezerw& line, int store_number) {
    // Tested before the transaction; 0 is accepted.
    if (store_number < 0) throw Refusal("Numer magazynu nie może być ujemny...");
    ctx.write([&](db::Tx& tx) { tx.change(line, [&](Rezerw& row) { row.magazyn = store_number; }); });
}

}  // namespace vuk::orders
