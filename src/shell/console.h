// "Wiersz poleceń": the window of the command interpreter.
#pragma once

#include "lib/context.h"

namespace vuk::shell {

/// Asks for the console's phrase first.
void comm_line(Context& ctx);

}  // namespace vuk::shell
