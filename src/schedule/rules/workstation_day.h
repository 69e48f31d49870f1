// One workstation's or adviser's day from 06:00 to 22:00, on which a start and a length are pointed for a booking:
// its opening and working hours, its bookings, and where workstation visits of any schedule begin.
#pragma once

#include "platform/base/day_plan.h"
#include "schedule/rules/day_rows.h"
#include "schedule/rules/schedule_settings.h"

namespace vuk::schedule {

/// The heading: the workstation's name, or "Doradca: " and the adviser's.
QString workstation_day_heading(const GrfSettings& settings, int number);

/// Red marks at the minutes at which workstation bookings of the day begin, one "= " for each; adviser bookings and
/// cancelled ones do not count.
std::vector<DayPlan::Mark> start_marks(const Context& ctx, Date day);

/// The day as one column. `month` is the day's month in the working-time calendar.
DayPlan workstation_day(const GrfSettings& settings, int number, Date day, const std::optional<FreeDay>& month,
                        const std::vector<Grafik>& hours, const std::vector<Schedul>& bookings);

/// What the choice's button reads: "09:20 - minut:  45", with three asterisks from 1000 minutes on.
QString chosen_time_text(const QString& start, int minutes);
/// The length in hours: "1.5 h".
QString length_in_hours(int minutes);

}  // namespace vuk::schedule
