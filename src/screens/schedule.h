// The schedule's windows, the calendar and the wall board.
#pragma once

#include <QPoint>

#include <memory>
#include <optional>

#include "platform/db/definition.h"
#include "schedule/rules/bookings.h"
#include "schedule/rules/schedule_settings.h"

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
/// The same, opened beside any such day that is already open.
void pok_stan_beside(Context& ctx, int position, Date day, const QString& group, int minutes = 0);
/// The card of the visit that a schedule row belongs to.
void pok_graf1(Context& ctx, db::RecNo booking);

/// What the visit booking form opens with.
struct BookingWanted {
    Date day;
    /// A workstation (1-88) or an adviser (1001-1032) to select; 0 for none.
    int position = 0;
    /// HH:MM; "00:00" for none.
    QString start = "00:00";
    int minutes = 0;
    /// "M" a booking of workstations, "D" of advisers.
    QString kind = "M";
    QString group = "A";
};
/// A workstation's or an adviser's working hours from that day on. False for a number that is neither; true when the
/// day views should repaint.
bool get_stan_day(Context& ctx, Date day, int position);
/// The workshop's opening hours from that day on.
void get_all_day(Context& ctx, Date day);
/// A small picker that moves a booking to one of the schedule's shown workstations with one click; modal. It stands
/// 80 pixels right of `from` and 550 pixels below it.
void move_graf(Context& ctx, db::RecNo booking, QPoint from, const QString& caption, const QString& group);
/// The note of a day; modal. Its caller holds the note's lock.
void day_inf(Context& ctx, Date day);
/// The bookings of the vehicles whose registration begins with what the user types.
void pok_zaps(Context& ctx);
/// The visits of a day at the schedule's workstations; modeless.
void lista_wizyt(Context& ctx, Date day, const QString& group);

/// The visit booking form; modeless, and there is only one.
void new_wizyt(Context& ctx, const BookingWanted& wanted);

/// The open booking form, as the schedule's views write into it. Each call refreshes the form and leaves the focus in
/// its registration field.
class BookingWindow {
public:
    virtual const Context& booking_context() const = 0;
    /// The day of the day view.
    virtual void take_day(Date day) = 0;
    /// A workstation's or an adviser's cell of a day view: that one is selected, on that day.
    virtual void take_column(int position, Date day) = 0;
    /// A time chosen in the workstation day: its day, start and minutes. The selection stays as it is.
    virtual void take_time(Date day, const QString& start, int minutes) = 0;

protected:
    ~BookingWindow() = default;
};
using schedule::PickedVisit;
/// The schedule's recent visits, whose codes were made in the 60 days up to `day` or later; modal. `kind` "M" books
/// workstations, "D" an adviser's release. Nothing when the user leaves without a choice.
std::optional<PickedVisit> ask_wiz(Context& ctx, const QString& kind, Date day, const QString& group);

/// The booking form of this workstation, when one is open.
BookingWindow* open_booking(const Context& ctx);

/// After bookings were saved, moved or cancelled: the open day views show them. With a day, the day view turns to it.
void schedule_changed(Context& ctx, std::optional<Date> day = {});
/// The schedule's workstations as the open day view lists them, with the ones it shows; without a day view of that
/// schedule, all that are in use.
std::vector<schedule::Workstation> working_list(const Context& ctx, const QString& group);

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

/// The schedules' options, for the users with the right "D" or "R"; modal.
void opc_graf(Context& ctx);
/// The older options: schedule A and what the schedules share, on one page. Nothing in the program opens it.
void opc_graf0(Context& ctx);

/// The reception's wall board; modeless. `start_switch` is "", "T" or "TM" (the whole screen).
void vuk_t(Context& ctx, const QString& start_switch = {});

}  // namespace vuk::screens
