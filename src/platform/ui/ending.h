// Ending the program. Any form may ask for it; main() says how it is done.
#pragma once

#include "platform/ui/action.h"

namespace vuk::ui {

/// The running action still returns in the ordinary way.
void end_program();
bool program_has_ended();

/// Starts a run of the program that `end` will end. A test gives none, and only asks `program_has_ended`.
void begin_program(Action end = {});

}  // namespace vuk::ui
