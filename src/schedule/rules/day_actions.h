// What the reservations day view changes: a booking moved to another column or time, the lock of a day's note while
// it is edited, and the month row of the working-time calendar that the view needs.
#pragma once

#include "lib/context.h"
#include "schema/vuk/day_inf.h"
#include "schema/vuk/free_day.h"

namespace vuk::schedule {

/// Booking and opening a workstation's day need an adviser or the reception.
void require_booking_rights(const User& user);

/// The shortest booking that a move may leave.
inline constexpr int shortest_booking = 5;

/// Moves a booking to the column `number` and, when one is given, the `start` minute, with the correction stamp. Its
/// length stays as stored unless the user changed it (`minutes`), and then it is at least five minutes. The day, the
/// visit code and the visit's other rows stay. False when the row is not there.
bool move_booking(Context& ctx, db::RecNo booking, int number, std::optional<int> start,
                  std::optional<int> minutes = {});

std::optional<DayInf> day_note(const Context& ctx, Date day);

enum class NoteLock {
    /// The day has no note yet, so there is nothing to lock.
    NoNote,
    Taken,
    /// Someone else is editing it.
    Busy,
};
/// Tests the note's lock and takes it, in one step.
NoteLock take_note_lock(Context& ctx, Date day);
/// Frees the lock, also one that a workstation left behind when it stopped.
void release_note_lock(Context& ctx, Date day);

/// The month row of the day's month, stored with the schedule's defaults when the month has none (work_calendar.h).
FreeDay month_row_for(Context& ctx, Date day);

}  // namespace vuk::schedule
