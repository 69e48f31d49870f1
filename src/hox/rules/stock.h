// A store's stock of one item: what is free, what a unit costs, and the two moves of the available stock.
// Parts lines reserve through reservation.h, which keeps the line and the stock in step.
#pragma once

#include "lib/warehouse.h"
#include "schema/mag/magazyn.h"

namespace vuk::hox {

std::optional<mag::Magazyn> find_stock(const Store& store, int index);
/// The item's stock row, appended with nothing in it when the store has none.
mag::Magazyn stock_row(db::Tx& tx, const Store& store, int index);

/// What may be reserved: the smaller of the available and the book stock, and never below 0. A line that is being
/// corrected counts its `own_reservation` as available.
Decimal free_stock(const mag::Magazyn& stock, Decimal own_reservation = 0);

/// All three are the stock's value divided by its quantity; they differ when there is no stock to divide by.
enum class CostRule {
    Issue,           ///< the purchase price unless the stock is above 0
    OilWithdrawal,   ///< the purchase price when the stock is 0
    PartsCatalogue,  ///< likewise, and the last delivery's price when there is no purchase price either
};
/// The average cost of one unit, rounded to the grosz.
Decimal unit_cost(const mag::Magazyn& stock, CostRule rule);

/// Takes as much of `wanted` as is free off the available stock, and says how much that was: never below 0.
Decimal reserve_stock(db::Tx& tx, const Store& store, int index, Decimal wanted);
/// Gives a reserved quantity back. Nothing happens unless it is above 0 and the store carries the item.
void release_stock(db::Tx& tx, const Store& store, int index, Decimal quantity);

}  // namespace vuk::hox
