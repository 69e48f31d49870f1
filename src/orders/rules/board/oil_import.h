// Putting the oil that the mechanics drew at the dispensers on their orders.
#pragma once

#include "lib/context.h"

namespace vuk::orders::board {

bool has_oil_link(const Context& ctx);

/// Books every withdrawal that has not been booked yet, each in a transaction of its own. Throws a Refusal, and leaves
/// the files for the next time, when the oil's store cannot be opened. `tell` hears what is being waited for.
void import_oil_withdrawals(Context& ctx, const std::function<void(const QString&)>& tell);

}  // namespace vuk::orders::board
