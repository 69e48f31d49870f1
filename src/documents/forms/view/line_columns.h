// The three shapes of the document view's list of lines.
#pragma once

#include "lib/order_line.h"
#include "platform/ui/grid.h"

namespace vuk::documents {

/// Gives the grid the columns and colours of a regular, a collective or a correcting document, as `status` says.
void set_line_columns(ui::Grid<OrderLine>& grid, const QString& status);

}  // namespace vuk::documents
