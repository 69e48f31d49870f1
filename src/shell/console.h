// "Wiersz poleceń": the window of the command interpreter.
#pragma once

#include "lib/context.h"

namespace vuk::shell {

/// Asks for the console's phrase first.
void comm_line(Context& ctx);
/// The small dialog `comm_line`: the same console, with a plain line in place of the list of lines run. It asks for the
/// phrase too, and lets go of the data before and after. Nothing opens it.
void small_console(Context& ctx);

}  // namespace vuk::shell
