// What belongs to a vehicle: its items of equipment, its components and its spare tyres.
#pragma once

#include "lib/context.h"
#include "schema/vuk/main.h"
#include "schema/vuk/wyposaz.h"

namespace vuk::vehicles {

/// Vehicle 0 has neither.
std::vector<Wyposaz> equipment_of(const Context& ctx, int vehicle);
std::vector<Main> components_of(const Context& ctx, int vehicle);

Wyposaz add_equipment(Context& ctx, int vehicle, Wyposaz item);
Wyposaz correct_equipment(Context& ctx, const Wyposaz& stored, const Wyposaz& edited);
/// Writes one vehicle's items, or all, into a workbook in the user's folder. Gives where it is, as a message shows
/// it, without the extension.
QString export_equipment(const Context& ctx, std::optional<int> vehicle);

/// "(4 szt)  -  " and the description.
QString tyres_text(int count, const QString& description);
/// The days until which the summer and the winter tyres are kept.
void save_tyre_dates(Context& ctx, const Main& card, Date summer, Date winter);

}  // namespace vuk::vehicles
