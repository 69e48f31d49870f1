// The schedule's windows, the calendar and the wall board.
#pragma once

#include <memory>
#include <optional>

#include "platform/db/definition.h"

namespace vuk {
class Context;
}

namespace vuk::screens {

/// Opens the month schedule, or brings it forward. Unless `resume`, it first passes the version gate and the login.
void main_grafik(Context& ctx, bool resume = false);
bool schedule_is_open(const Context& ctx);

/// The day's reservations of schedule "A" to "D"; modeless.
void rob_rezerw(Context& ctx, Date day, const QString& group, bool view_only = false);
/// The day of one workstation, or of an adviser (1001 and up); modeless.
void pok_stan(Context& ctx, int position, Date day, const QString& group, int minutes = 0);
/// The card of the visit that a schedule row belongs to.
void pok_graf1(Context& ctx, db::RecNo booking);

struct CalendarWanted {
    Date from;
    int days = 90;
    /// "F" the firm, "P" an employee.
    QString owner_kind = "P";
    int owner = 0;
    /// A click picks the day, in place of opening its agenda.
    bool pick_day = false;
};
/// The calendar of working time and tasks; gives the picked day.
std::optional<Date> kalend(Context& ctx, const CalendarWanted& wanted);

/// The reception's wall board; modeless. `start_switch` is "", "T" or "TM" (the whole screen).
void vuk_t(Context& ctx, const QString& start_switch = {});

}  // namespace vuk::screens
