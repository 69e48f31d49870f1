// The lists of bookings: those of a day at chosen work places, with the history of each, and those of a vehicle
// found by the beginning of its registration.
#pragma once

#include <vector>

#include "lib/context.h"
#include "schema/vuk/schedul.h"

namespace vuk::schedule {

/// The work places of a list, as absolute numbers: "23|24|25|".
QString place_filter(const std::vector<int>& places);
/// Whether the row's work place is in the filter; an adviser's never is.
bool in_filter(const QString& filter, int number);
/// The schedule's 22 work places, whether in use or not.
std::vector<int> all_places(int schedule);

struct DayList {
    /// Those that are not cancelled.
    std::vector<Schedul> bookings;
    /// Every booking met, cancelled ones too.
    QString history;
    /// At least one booking was met.
    bool any = false;
};
/// The day's bookings at the work places of the filter, in the order of their start.
DayList day_list(const Context& ctx, Date day, const QString& filter);
/// The block of one booking in the history.
QString history_block(const Context& ctx, const Schedul& row);

/// The rows of the vehicles whose registration begins with the text, cancelled ones and advisers' too.
std::vector<Schedul> planned_visits(const Context& ctx, const QString& typed);

/// The row's colour by its day: grey before today, green today, red later.
QColor day_colour(Date day, Date today);

}  // namespace vuk::schedule
