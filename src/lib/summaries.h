// Two short texts for lists: how far a document is paid, and what tyres a vehicle has in store.
#pragma once

#include "lib/context.h"

namespace vuk {

/// "" for a document that is paid in full but not settled. `settled_by` is the settling document's number, or 0.
QString stat_rozl(Decimal amount, Decimal paid, Decimal extra_payment, Date due, int settled_by, Date today);

/// The vehicle's deposits that are in store, two lines each; "" without any, or without a warehouse.
QString get_deps(const Context& ctx, const QString& vin);

/// The price that the list of work done shows for a labour line: such lines show none.
inline Decimal us_cen(const QString& /*rate_code*/) { return 0; }

}  // namespace vuk
