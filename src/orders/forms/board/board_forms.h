// The windows that only the board opens.
#pragma once

#include "lib/context.h"
#include "platform/ui/action.h"

namespace vuk::orders::board {

/// Moves an order to another vehicle, day or client; modeless. `changed` runs after each write.
void zm_num(Context& ctx, int order_number, ui::Action changed);

/// The monitor of all stations; modeless.
void monit(Context& ctx);
/// The orders of a station in one band of deadlines, where their status is declared.
void monit1(Context& ctx, int band, int station);

}  // namespace vuk::orders::board
