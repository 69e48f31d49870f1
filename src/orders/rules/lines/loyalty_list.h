// The list of the parts that the loyalty programme covers, which comes as a file from the maker.
#pragma once

#include <functional>

#include "lib/context.h"

namespace vuk::orders {

/// Replaces the list with "QX_PAR.DBF" of `folder` (blank is the data folder) in one step, remembers the folder, and
/// says how many of the parts the price list has. `progress` hears how many rows are left.
int import_loyalty_list(Context& ctx, const QString& folder, const std::function<void(int left)>& progress);

}  // namespace vuk::orders
