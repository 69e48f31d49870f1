// The full program's main window, reached from the schedule's windows.
#pragma once

#include "lib/context.h"

namespace vuk::schedule {

/// Brings the main window forward, or starts the full program as its own start does: the version gate, the
/// document headers of the logged-in user, the tables and the sibling programs. The schedule keeps the user logged in.
void open_main_program(Context& ctx);

}  // namespace vuk::schedule
