// The vehicles set aside for test drives on the first 22 places of the schedule, with each one's bookings of a day as
// a 06:00-22:00 bar, for the picker of a test drive's vehicle.
#pragma once

#include <vector>

#include "lib/context.h"
#include "platform/base/day_plan.h"
#include "schema/vuk/schedul.h"

namespace vuk::crm {

inline constexpr int test_drive_places = 22;

struct TestVehicle {
    /// The place in the schedule, 1 to 22.
    int position = 0;
    /// The vehicle for sale on it; 0 when the place has none.
    int vehicle = 0;
    /// Its model and version.
    QString description;
    /// Each span carries its booking's trimmed description as its comment; the form gives it its tag.
    DayBar bar;
    /// The bookings drawn on the bar, one for each of its spans.
    std::vector<Schedul> bookings;
};

/// All 22 places, with the bookings of `day` that have not been cancelled.
std::vector<TestVehicle> test_vehicles(const Context& ctx, Date day);

/// The bar's fill: by the status of the earliest task of the booking's visit, else the booking's own colour.
QColor booking_colour(const Context& ctx, const Schedul& booking);
/// The tag of a booking's bar, laid out as the schedule's booking bars have it: the record number in 7 characters, the
/// date, the bar's left edge in the form + 16 in 10 characters, then the booking in short: the date, its mark, start
/// and length, and the client.
QString booking_tag(const Schedul& booking, int left);
/// What the bar says when the mouse rests on it.
QString booking_tooltip(const Context& ctx, const Schedul& booking, int vehicle);

}  // namespace vuk::crm
