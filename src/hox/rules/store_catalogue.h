// What the main window's store page shows of the price list: which slots can be chosen, how an item's row looks, and
// the history of an item's reservations on work orders.
#pragma once

#include "lib/context.h"
#include "lib/warehouse.h"
#include "schema/hox/cennik.h"

namespace vuk::hox {

/// Its folder holds the warehouse and the store, and the user may work with that store.
bool is_usable_slot(const Context& ctx, int slot);

/// How a row of the price list is coloured, the first that applies.
enum class ItemClass {
    Service,  ///< a service, not goods
    Special,  ///< a status letter or a margin of its own
    Blocked,  ///< blocked in the warehouse, or replaced by a substitute
    Plain,
};
ItemClass item_class(const Cennik& item);

/// "[12] Name of the supplier".
QString supplier_text(const Context& ctx, int supplier);
/// What the status letter means: "bubel", "promocja" and so on.
QString item_remark(const Cennik& item);
/// "#" for a marked item, followed by its kit mark.
QString item_marks(const Cennik& item);
/// The discount group, characters 3-4 of `uzup`.
QString discount_group(const Cennik& item);

/// The last `limit` parts lines of the item, newest first, each with its order and vehicle, under a heading line.
QString reservation_history(const Context& ctx, const Cennik& item, int limit = 50);

}  // namespace vuk::hox
