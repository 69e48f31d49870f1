/*
 * Moves a store's available stock of an item, `stan_dp`, down for a reservation and up for a
 * release, while the book stock `stan` is only read. Taking goes through the row lookup, which
 * inserts a missing row, and then the free-stock limit; giving back leaves a missing row missing.
 * Both run in the caller's transaction.
 */
#include "hox/rules/stock.h"

#include <algorithm>

#include "lib/prices.h"

namespace vuk::hox {

using mag::Magazyn;

std::optional<Magazyn> find_stock(const Store& store, int index) {
    return store.table<Magazyn>().match(Magazyn::by::magazyn1, {index}).first();
}

Magazyn stock_row(db::Tx& tx, const Store& store, int index) {
    if (auto found = find_stock(store, index)) return *found;
    Magazyn empty;
    empty.indeks = index;
    return tx.insert(store.table<Magazyn>(), empty);
}

Decimal free_stock(const Magazyn& stock, Decimal own_reservation) {
    // With `stan_dp` 5 and `stan` 3, 3 is free; with `stan_dp` -2 and `stan` 4, nothing is.
    return std::max(std::min(stock.stan_dp + own_reservation, stock.stan), Decimal());
}

Decimal unit_cost(const Magazyn& stock, CostRule rule) {
    if (rule == CostRule::Issue && stock.stan < 0) return stock.cenaz;
    if (rule == CostRule::PartsCatalogue && stock.stan.is_zero() && stock.cenaz.is_zero()) return stock.cenad;
    return average_cost(stock).round(2);
}

Decimal reserve_stock(db::Tx& tx, const Store& store, int index, Decimal wanted) {
    // The clamp below needs an upper bound of at least 0, which `free_stock` guarantees.
    const Magazyn stock = stock_row(tx, store, index);
    // Rounded as it will be stored, so that the line and the stock move by the very same quantity.
    const Decimal taken = std::clamp(wanted.round(3), Decimal(), free_stock(stock));
    tx.change(stock, [&](Magazyn& row) { row.stan_dp -= taken; });
    return taken;
}

void release_stock(db::Tx& tx, const Store& store, int index, Decimal quantity) {
    if (quantity <= 0) return;
    if (const auto stock = find_stock(store, index)) tx.change(*stock, [&](Magazyn& row) { row.stan_dp += quantity; });
}

}  // namespace vuk::hox
