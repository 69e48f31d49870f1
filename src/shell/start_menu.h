// The application frame, `sys_menu`: the four working modes, the tools and the end of work.
#pragma once

#include "lib/context.h"

namespace vuk::shell {

/// The frame stays until the program ends. It watches for a technical break and tells the other workstations that this
/// copy has the data open; a Refusal when either forbids the start.
void open_start_menu(Context& ctx);

/// The frame is captioned for the full program once its user has logged in.
void caption_for_the_full_program();

}  // namespace vuk::shell
