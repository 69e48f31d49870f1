// The schedule's modeless windows reach each other through here: the day view, the workstation day and the booking
// form, which the visit card and the booking's save tell about changed bookings.
#include "schedule/forms/day_view.h"
#include "schedule/forms/month/month_view.h"
#include "schedule/forms/workstation_day_view.h"
#include "screens/schedule.h"

namespace vuk::screens {

void rob_rezerw(Context& ctx, Date day, const QString& group, bool view_only) {
    const int schedule = schedule::schedule_of_letter(group);
    if (auto* open = find_screen<schedule::DayView>(ctx)) return open->come_forward(day, schedule);
    open_once<schedule::DayView>(ctx, day, schedule, view_only);
}

BookingWindow* open_booking(const Context& ctx) {
    return ui::find_window<BookingWindow>([&](const BookingWindow& form) { return &form.booking_context() == &ctx; });
}

void schedule_changed(Context& ctx, std::optional<Date> day) {
    if (auto* view = find_screen<schedule::DayView>(ctx)) {
        if (day)
            view->show(*day, view->schedule());
        else
            view->repaint();
    }
    if (auto* day_view = find_screen<schedule::WorkstationDayView>(ctx)) day_view->draw();
    if (auto* month = find_screen<schedule::MonthView>(ctx)) month->rebuild();
}

std::vector<schedule::Workstation> working_list(const Context& ctx, const QString& group) {
    const int wanted = schedule::schedule_of_letter(group);
    if (const auto* view = find_screen<schedule::DayView>(ctx); view && view->schedule() == wanted) {
        return view->working_list();
    }
    return schedule::used_workstations(ctx.settings.grf, wanted);
}

}  // namespace vuk::screens
