// The client picker for the client page, which follows the picker's list even when the user cancels.
#pragma once

#include "lib/context.h"
#include "schema/vuk/odbiorcy.h"

namespace vuk::registers {

/// The client on whom the picker's list stood when it closed.
std::optional<Odbiorcy> browse_clients(Context& ctx);

}  // namespace vuk::registers
