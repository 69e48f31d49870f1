// The columns that the board's list and the monitor's list of deadlines share.
#pragma once

#include "lib/context.h"
#include "platform/ui/grid.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::orders::board {

/// From "Data" to "Opóźn.".
void add_order_columns(const Context& ctx, ui::Grid<Zlecenia>& list, QString (*remarks)(const Zlecenia&));

}  // namespace vuk::orders::board
