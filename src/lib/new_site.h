// Making an empty site: our data folder, a warehouse and the vehicle-sales data, linked so that an order can be closed.
#pragma once

#include "lib/context.h"

namespace vuk {

struct SiteOptions {
    /// A libpq connection string without a password; empty for SQLite.
    QString postgres;
    /// Begins the name of each schema ("vuk", "hox", "hox_01", "jaq"), so that one database can hold several sites.
    QString schema_prefix;
};

/// `root`/win_vuk/dane.
Path site_data_folder(const Path& root);

/// Makes win_vuk/dane, win_hox/dane with store 1 in slot 1, and win_jaq/dane under `root`, and returns the first.
/// It has no users and no installation data yet. A Refusal when one of those folders holds anything; after a failure
/// nothing is left behind, also when it is `fill` that fails, which is given the finished site's data folder.
Path new_site(const Path& root, const SiteOptions& options = {}, const std::function<void(const Path&)>& fill = {});

/// Adds an empty store to the warehouse of slot 1, on the same engine, and links it in the first free slot, which it
/// returns.
int add_store(Context& ctx, int number, const QString& name);

}  // namespace vuk
