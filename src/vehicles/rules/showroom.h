// What the vehicle-sales program knows of a vehicle, and taking it over onto a card.
#pragma once

#include "lib/context.h"
#include "schema/jaq/pojazdy.h"
#include "schema/vuk/main.h"

namespace vuk::vehicles {

using ShowroomVehicle = jaq::Pojazdy;

/// Nothing for a blank VIN, or without that program's data.
std::optional<ShowroomVehicle> find_showroom_vehicle(const Context& ctx, const QString& vin);
/// Sold, unsold or on order, as a line for the card.
QString sales_state(const ShowroomVehicle& vehicle);
/// Marks the card as bought from us and, where the firm wants that, as its own. It never waits for another writer.
Main mark_as_from_showroom(Context& ctx, const Main& card);

Message take_over_question(const ShowroomVehicle& vehicle);
/// Make, model, version, kind and the vehicle's numbers.
void copy_identity(const ShowroomVehicle& vehicle, Main& card);
/// The buyer's code in our client register, where he is entered if he is not there yet. Nothing without a buyer.
std::optional<int> register_buyer(Context& ctx, const ShowroomVehicle& vehicle);

/// Whether the text names that program's data folder.
bool is_showroom_folder(const Context& ctx, const QString& folder);
void save_showroom_folder(Context& ctx, const QString& folder);

}  // namespace vuk::vehicles
