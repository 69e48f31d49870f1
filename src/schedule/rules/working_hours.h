// The working hours of a schedule's column, and the workshop's opening hours, over a run of days; the month row
// in which the schedule keeps the workshop's days; and the rights that the schedule asks for.
#pragma once

#include <array>
#include <optional>

#include "lib/context.h"
#include "schema/vuk/free_day.h"
#include "schema/vuk/grafik.h"

namespace vuk::schedule {

/// Refuses, unless the user may book visits and open a work place's day ("S" or "R").
void require_booking_right(const Context& ctx);
/// Refuses, unless the user may set working and opening hours and the schedule's options ("D" or "R").
void require_hours_right(const Context& ctx);

/// What the hours dialog shows.
struct HoursQuestion {
    QString caption;
    QString day_label;
    QString from;
    QString to;
};

/// What the user answered. No days means that nothing is written.
struct HoursAnswer {
    QString from = "00:00";
    QString to = "00:00";
    int days = 0;
    /// Monday is 1 and Sunday 7; the working week is ticked.
    std::array<bool, 8> weekdays{false, true, true, true, true, true, false, false};

    bool ticked(Date day) const { return weekdays[day.weekday()]; }
};

struct BoundHours {
    QString from;
    QString to;
    int minutes = 0;

    bool operator==(const BoundHours&) const = default;
};

/// The hours of a work place or an adviser on that day: those stored, else 06:00 to 22:00. Nothing for a number that
/// is no column.
std::optional<HoursQuestion> column_hours_question(const Context& ctx, Date day, int number);
/// Keeps the hours within 06:00 to 23:30, the end not before the start. Refuses what is no time of day then.
BoundHours bound_column_hours(const QString& from, const QString& to);
/// Stores the hours on each ticked day of the run. False for a number that is no column, and nothing is written.
bool save_column_hours(Context& ctx, Date first, int number, const HoursAnswer& answer);
/// The column's hours on that day, if any were set.
std::optional<Grafik> column_hours(const Context& ctx, Date day, int number);

/// The workshop's opening hours on that day: those of the month row, else 06:00 to 22:00.
HoursQuestion opening_hours_question(const Context& ctx, Date day);
/// Keeps the hours within 06:00 to 22:00, the end not before the start. Refuses what is no time of day then.
BoundHours bound_opening_hours(const QString& from, const QString& to);
/// Stores the hours on each ticked day of the run, in the month rows, leaving the kinds of the days as they are.
void save_opening_hours(Context& ctx, Date first, const HoursAnswer& answer);

/// The month row (day_rows.h), stored first with the schedule's defaults when there is none, as every schedule
/// screen creates it (work_calendar.h).
FreeDay stored_month_row(Context& ctx, db::Tx& tx, int year, int month);

}  // namespace vuk::schedule
