// The vehicle-sales program's clients and vehicles, read by their numbers where that program's data is there.
#pragma once

#include "lib/context.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/jaq/pojazdy.h"

namespace vuk {

/// Nothing without that program's data or the table, and for a number not there.
std::optional<jaq::Odbiorcy> showroom_client(const Context& ctx, int code);
/// The same; vehicle 0 is no vehicle.
std::optional<jaq::Pojazdy> showroom_vehicle(const Context& ctx, int number);

}  // namespace vuk
