// The stock of the site's stores at one moment, which the checker compares with the stock at the end.
#pragma once

#include <map>

#include "lib/context.h"

namespace vuk::stress {

struct ItemStock {
    Decimal book;       ///< `stan`
    Decimal available;  ///< `stan_dp`
    /// What the order lines hold reserved in this store.
    Decimal reserved;
};

struct StoreSnapshot {
    std::map<int, ItemStock> items;
    /// The highest record number of the store's movements.
    qint64 last_movement = 0;
};

/// By slot.
using Snapshot = std::map<int, StoreSnapshot>;

Snapshot take_snapshot(const Context& ctx);
void write_snapshot(const Context& ctx, const Path& file);
Snapshot read_snapshot(const Path& file);

}  // namespace vuk::stress
