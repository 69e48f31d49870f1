// The two modal forms that enter or correct one line of an order. Each writes its line itself, at once, and says
// whether it wrote anything.
#pragma once

#include "orders/rules/lines/line_requests.h"

namespace vuk::orders {

/// A labour line. A service package adds parts lines as well.
bool dod_usl(Context& ctx, const LabourLineRequest& request);
/// A parts line, with its reservation. It finds and opens the line's store itself, and leaves its slot in `glob_mag`.
bool dod_tow(Context& ctx, const PartsLineRequest& request);

}  // namespace vuk::orders
