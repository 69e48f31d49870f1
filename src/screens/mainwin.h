// The main window.
#pragma once

#include <memory>
#include <optional>

#include "platform/db/definition.h"

namespace vuk {
class Context;
}

namespace vuk::screens {

/// Opens the main window for the logged-in user, or brings it forward.
void main_window(Context& ctx);
bool main_window_is_open(const Context& ctx);

}  // namespace vuk::screens
