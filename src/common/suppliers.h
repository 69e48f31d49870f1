// The supplier register as a list, with the details of the current supplier.
#pragma once

#include "lib/context.h"

namespace vuk {

/// Shows the window and waits. Deleted suppliers are listed in grey, and can be restored.
void dostawcy(Context& ctx);

}  // namespace vuk
