// The outlines of a car, a van and a truck, on which a vehicle's damage is marked at its reception.
#pragma once

#include "lib/context.h"

namespace vuk {

Path outline_folder(const Context& ctx);
bool has_vehicle_outlines(const Context& ctx);
/// Draws those of the three pictures that the data folder lacks.
void supply_vehicle_outlines(const Context& ctx);

}  // namespace vuk
