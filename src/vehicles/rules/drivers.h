// Which employee has driven one of the firm's vehicles, and since when.
#pragma once

#include "lib/context.h"
#include "schema/vuk/kierowcy.h"
#include "schema/vuk/prac.h"

namespace vuk::vehicles {

/// The oldest entry first.
db::Query<Kierowcy> driver_history(const Context& ctx, int vehicle);
/// By their short names.
std::vector<Prac> available_drivers(const Context& ctx);
/// Adds the entry. The card's driver is then that of the latest date, who need not be this one.
void record_driver(Context& ctx, int vehicle, const Prac& driver, Date from);

}  // namespace vuk::vehicles
