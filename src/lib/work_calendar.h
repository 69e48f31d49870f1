// The months of the working-time calendar, and their days by number.
#pragma once

#include "lib/codes.h"
#include "lib/context.h"
#include "schema/vuk/free_day.h"

namespace vuk {

struct CalendarDay {
    /// A DayKind; "" after the month's last day.
    QString kind;
    /// The working hours, HH:MM.
    QString from;
    QString to;

    bool operator==(const CalendarDay&) const = default;
};

/// The CalendarOwner that a blank owner kind stands for: the firm.
QString owner_kind_of(const QString& kind);

/// `day` counts from 1.
CalendarDay day_of(const FreeDay& month, int day);
void set_day(FreeDay& month, int day, const CalendarDay& value);

/// The owner's month, stored first when there is none yet: the firm's with the usual hours and the fixed holidays,
/// anyone else's as a copy of the firm's. `owner_kind` is a CalendarOwner.
///
/// The schedule takes a month's first row, whatever its owner, and keeps its free days as "W" in a row without one.
/// So that a new firm's row does not become the schedule's month, a month that has no row at all gets the schedule's
/// own row first, as the schedule's month view would make it.
FreeDay dod_kal_m(Context& ctx, int year, int month, const QString& owner_kind = CalendarOwner::Firm, int owner = 0);

/// The month that the schedule makes for itself: no owner; the fixed holidays and Sundays free, every other day from
/// 08:00 to 16:00, Saturdays from 10:00 to 14:00.
FreeDay schedule_month_defaults(int year, int month);

/// The schedule's month: the first row of that year and month, whoever owns it; when there is none, the schedule's
/// own row with its defaults is stored first.
FreeDay schedule_month(Context& ctx, int year, int month);

}  // namespace vuk
