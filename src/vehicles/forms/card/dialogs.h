// The small windows that only the vehicle card opens.
#pragma once

#include "lib/context.h"

namespace vuk::vehicles {

/// Edits the list of vehicle categories.
void def_kats(Context& ctx);
/// Shows a vehicle's drivers, and records a new one.
void kier_ch(Context& ctx, int vehicle);
/// Flashes a text; modeless.
void pok_info(Context& ctx, const QString& caption, const QString& text);

}  // namespace vuk::vehicles
