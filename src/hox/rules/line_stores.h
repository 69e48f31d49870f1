// Which warehouse and store an order's parts lines are read from. The lines of one order may come from several.
#pragma once

#include <map>

#include "lib/warehouse.h"
#include "schema/hox/cennik.h"
#include "schema/vuk/rezerw.h"

namespace vuk::hox {

/// `glob_mag`, or slot 1 when none is chosen or the chosen one's folder holds no warehouse.
int current_slot(const Context& ctx);

/// The store whose stock a line may change: that of the slot with its system digit and store number, and no other.
std::optional<Store> own_store(const Context& ctx, const Rezerw& line);

/// For one pass over an order's lines; it opens each place once. A line is read from its own slot, and from the current
/// slot's folder only when no slot matches. Each function throws a Refusal when that place cannot be opened.
class LineStores {
public:
    explicit LineStores(const Context& ctx) : ctx_(ctx) {}

    const Warehouse& warehouse_of(const Rezerw& line);
    const Store& store_of(const Rezerw& line);
    /// The line's item, or a blank one when the price list lacks it.
    Cennik item_of(const Rezerw& line);

private:
    /// The system digit and the store number.
    using Place = std::pair<int, int>;

    const Context& ctx_;
    std::map<Place, Warehouse> warehouses_;
    std::map<Place, Store> stores_;
};

}  // namespace vuk::hox
