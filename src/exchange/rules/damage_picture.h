// The outline of a vehicle with the damage marks that were placed on the tablet, for the acceptance protocol.
#pragma once

#include "lib/context.h"

namespace vuk::exchange {

/// The unmarked picture for a card's `rodzaj`.
Path outline_picture(const Context& ctx, const QString& vehicle_kind);

/// Draws the marks of the order's reception record, as last fetched, on a copy of `base`, and gives the new JPEG file.
/// Without a record, or when `base` is no picture, it gives `base`.
Path fun_picture(const Context& ctx, const Path& base, int order_number);

}  // namespace vuk::exchange
