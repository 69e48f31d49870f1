// The month schedule as plain values: six weeks of days, each with its colours, its count of visits or CRM tasks,
// the tooltip that lists them and the workshop's load; the free days that a right-click switches; and the check that
// puts the schedule's stored times back into shape.
#pragma once

#include <QColor>
#include <optional>
#include <vector>

#include "lib/context.h"

namespace vuk::schedule {

/// What the month shows: the bookings of one schedule, or the CRM tasks due.
enum class MonthMode { Schedule, Crm };

struct MonthDay {
    Date day;
    bool in_month = false;
    bool today = false;
    /// The calendar marks it "W".
    bool free = false;
    bool noted = false;
    /// Visits (a visit booked on several workstations at once counts once), or CRM tasks.
    int count = 0;
    /// Those of them still ahead: visits from today on, tasks not done.
    int open = 0;
    /// One line per booking or task.
    QString tooltip;
    /// Booked against working minutes, in percent; nothing without working hours or without visits.
    std::optional<int> load;

    QColor background() const;
    /// The day of the month, right-aligned in two places.
    QString day_label() const;
    /// Right-aligned in three places and a blank; "" when there is nothing to count.
    QString counter() const;
    QColor counter_colour() const;
    /// "85%", or "q...!" past 999.
    QString load_text() const;
    QColor load_colour() const;
};

struct MonthSchedule {
    int year = 0;
    int month = 0;
    /// 42 days from the Sunday on or before the 1st.
    std::vector<MonthDay> days;
};

/// The first day that the month's grid shows: the Sunday on or before the 1st.
Date grid_start(int year, int month);
/// Whether the month view can show that month.
bool is_shown_month(int year, int month);

/// Reads the month afresh. A month of the grid without a calendar row gets the schedule's own, with its defaults.
MonthSchedule month_schedule(Context& ctx, int year, int month, MonthMode mode, int schedule);

/// The day of the schedule's calendar becomes free, or working again when it was free.
void toggle_free_day(Context& ctx, Date day);

/// How many rows the check of the calendar changed, by table.
struct CalendarRepair {
    int bookings = 0;
    int hours = 0;
    int months = 0;
};
/// A start of a booking put into shape: blanks become zeros, the third character a colon, and the start falls within
/// 06:00 and 22:00; a start after 22:00 becomes 21:50 for 5 minutes. A negative length becomes 5.
std::pair<QString, int> repaired_booking_time(QString start, int minutes);
/// The same for working hours, which may start as late as 23:30.
std::pair<QString, int> repaired_working_time(QString start, int minutes);
/// Puts every booking's, every working-hours row's and every calendar day's times into shape.
CalendarRepair check_calendar(Context& ctx);

}  // namespace vuk::schedule
