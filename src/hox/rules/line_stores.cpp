/*
 * Finds the slot that a line belongs to by its system digit and store number, and opens its
 * warehouse and store on first use. `store_of` and `item_of` both go through `warehouse_of`, so
 * they share its fallback and its cache.
 */
#include "hox/rules/line_stores.h"

#include "hox/rules/price_list.h"

namespace vuk::hox {

int current_slot(const Context& ctx) {
    const Path folder = ctx.path(ctx.settings.hox.hox_p.value(ctx.glob_mag));
    return (folder / "HOX.DBC").is_file() ? ctx.glob_mag : 1;
}

std::optional<Store> own_store(const Context& ctx, const Rezerw& line) {
    const int slot = slot_of(ctx, line.system, line.magazyn);
    // Unlike `warehouse_of`, this has no fallback to the current slot.
    return slot == 0 ? std::nullopt : find_store(ctx, slot);
}

const Warehouse& LineStores::warehouse_of(const Rezerw& line) {
    const Place place{line.system, line.magazyn};
    if (!warehouses_.contains(place)) {
        const int slot = slot_of(ctx_, line.system, line.magazyn);
        warehouses_.emplace(place, require_warehouse(ctx_, slot != 0 ? slot : current_slot(ctx_)));
    }
    // The reference stays valid as more places are added, since a map does not move its elements.
    return warehouses_.at(place);
}

const Store& LineStores::store_of(const Rezerw& line) {
    const Place place{line.system, line.magazyn};
    if (!stores_.contains(place)) stores_.emplace(place, open_mag(ctx_, warehouse_of(line), line.magazyn));
    return stores_.at(place);
}

Cennik LineStores::item_of(const Rezerw& line) { return find_item(warehouse_of(line), line.indeks).value_or(Cennik()); }

}  // namespace vuk::hox
