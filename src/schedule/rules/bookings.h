// The rows that a booking makes, a row's span, and the marker that tells the wall board that bookings have changed.
#pragma once

#include <vector>

#include "lib/context.h"
#include "schema/vuk/schedul.h"

namespace vuk::schedule {

/// The schedule's day: bookings are cut to it.
inline const QString day_start = "06:00";
inline const QString day_end = "22:00";
/// No row is shorter.
inline constexpr int shortest_row = 5;

/// `schedul.typ`: how far the visit has come, which colours its bars.
namespace BookingStatus {
inline const QString Planned = "0";
inline const QString Waiting = "1";
inline const QString InService = "2";
inline const QString Finished = "3";
}  // namespace BookingStatus

/// The schedule's caption of a status "0" to "3"; "" for any other. `schedule` is 1 to 4.
QString status_caption(const GrfSettings& settings, int schedule, const QString& status);

/// One row of a booking: the first day from the start, later days from 06:00, each cut at 22:00 and at least 5
/// minutes long.
struct BookedDay {
    Date day;
    QString start;
    int minutes = 0;

    bool operator==(const BookedDay&) const = default;
};
/// A booking's days, from `start` on `first` for `minutes`. A last day that ends by 06:00 still has its 5 minutes.
std::vector<BookedDay> booked_days(Date first, const QString& start, int minutes);

/// A visit chosen in the list of visits.
struct PickedVisit {
    QString code;
    Date reception_day;
    QString reception_start;
    Date release_day;
    QString release_start;
    /// The visit has its CRM confirmation task already.
    bool has_crm_task = false;
};

/// When the row starts and ends; a start that is no time of day counts as midnight.
DateTime row_start(const Schedul& row);
DateTime row_end(const Schedul& row);

/// Writes the change marker (wall_board.h) after bookings were added.
void mark_changed(const Context& ctx);

}  // namespace vuk::schedule
