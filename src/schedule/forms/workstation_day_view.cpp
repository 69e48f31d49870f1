// "Grafik stanowiska": one workstation's or adviser's day, on which the user points at a start and turns the wheel for
// the length of a new booking. Taking the choice opens the booking form, or fills in the one that is open.
#include "schedule/forms/workstation_day_view.h"

#include <QEvent>

#include "schedule/rules/day_actions.h"
#include "schedule/rules/workstation_day.h"
#include "screens/crm.h"
#include "screens/jaq.h"
#include "screens/schedule.h"

namespace vuk::schedule {

// The constructor wires the strip's callbacks, places the three carried widgets, lays the screen
// out and ends with draw(), which loads the day. From then on the strip keeps the pointed start
// and length, and take() reads them from it.
WorkstationDayView::WorkstationDayView(Context& ctx, int number, Date day, const QString& group, int minutes)
    : Screen(ctx, "pok_stan", "Grafik stanowiska"), number_(number), day_(day), group_(group) {
    ctx.glob_data_sc = day;
    length_text_ = QString::number(minutes) + " min.";
    // With 0 minutes the pointer starts at 30; other lengths are raised to the shortest that is
    // drawn. The label keeps the caller's figure until the first pointing replaces it.
    strip_.set_length(minutes == 0 ? 30 : std::max(TimeAxis::shortest_drawn, minutes));
    strip_.set_step(10);
    strip_.on_point = [this] { length_text_ = length_in_hours(strip_.length()); };
    strip_.on_take = [this] { take(); };
    strip_.on_switch_step = [this] { switch_step(); };
    // Drawn again after the call, since it may have changed the booking.
    strip_.on_bar_click = [this](int booking) {
        screens::pok_graf1(this->ctx, booking);
        draw();
    };

    // The choice, its day and its length ride up and down with the pointer, over the bookings.
    ui::Button& choice = button(
                             "bt_ok", [this] { return choice_text(); }, [this] { take(); })
                             .background([this] { return fine_steps_ ? QColor(255, 255, 0) : QColor(0, 255, 0); })
                             .exact_colours()
                             .tooltip("kliknij, żeby przyjąć wskazany czas");
    ui::Label& date = label("lab_data", day.text()).bold();
    ui::Label& length = label("lab_czas", [this] { return length_text_; }).bold();
    // The numbers are the left edge, the rise above the pointer's top and the width. With the
    // pointer's top at 200 the button sits at 190, the date at 183 and, its rise being negative,
    // the length at 204.
    strip_.carry(*choice.widget(), WorkstationStrip::bars_left, 10, 160);
    strip_.carry(*date.widget(), WorkstationStrip::bars_left + 170, 17, 90);
    strip_.carry(*length.widget(), WorkstationStrip::bars_left + 170, -4, 90);

    layout(Column{
        label("lab_naz", workstation_day_heading(ctx.settings.grf, number)).bold().font(16, true),
        ui::scrolling(strip_),
        Buttons{Stretch(), cancel_button()},
    });
    set_size(640, 720);
    // Notices bookings that change the number of rows. A change that leaves the count alone shows
    // at the next draw(), for instance when the window is activated.
    every(std::chrono::seconds(1), [this] {
        if (schedule_row_count(this->ctx) != row_count_) draw();
    });
    draw();
}

void WorkstationDayView::draw() {
    DayPlan plan = workstation_day(ctx.settings.grf, number_, day_, month_row(ctx, day_.year(), day_.month()),
                                   working_hours(ctx, number_, day_), column_bookings(ctx, number_, day_));
    plan.marks = start_marks(ctx, day_);
    // Stored at each draw, so the timer does not draw again for a count already seen.
    row_count_ = schedule_row_count(ctx);
    strip_.set_plan(std::move(plan));
    refresh();
}

bool WorkstationDayView::event(QEvent* event) {
    const bool handled = Screen::event(event);
    if (event->type() == QEvent::WindowActivate) ui::guarded([this] { draw(); });
    return handled;
}

QString WorkstationDayView::choice_text() const {
    const auto pointed = strip_.pointed();
    return pointed ? chosen_time_text(hhmm(pointed->start), pointed->minutes) : QString("00:00");
}

// The step sets how the pointed start is rounded: to 10 minutes, or to the minute while the button
// is yellow. The wheel's steps do not depend on it.
void WorkstationDayView::switch_step() {
    fine_steps_ = !fine_steps_;
    strip_.set_step(fine_steps_ ? 1 : 10);
}

void WorkstationDayView::take() {
    const auto pointed = strip_.pointed();
    if (!pointed) return;
    const QString start = hhmm(pointed->start);
    const int minutes = pointed->minutes;
    ctx.glob_data_sc = ctx.glob_data = day_;
    ctx.glob_czas = start;
    ctx.glob_minuty = minutes;
    // All that is needed later is copied before close(), and hand_over() is static: the view may
    // be gone once it is closed, so none of its members may be touched after that.
    Context& context = ctx;
    const int number = number_;
    const Date day = day_;
    const QString group = group_;
    close();
    hand_over(context, number, day, group, start, minutes);
}

// Numbers below 1000 are workstations; those from 1000 on are people, so 1007 reaches crm_newo()
// as 7.
void WorkstationDayView::hand_over(Context& ctx, int number, Date day, const QString& group, const QString& start,
                                   int minutes) {
    if (ctx.glob_sys == "VUK") {
        // An open booking form takes day, start and length; the place and the group are not passed
        // to it.
        if (screens::BookingWindow* booking = screens::open_booking(ctx))
            return booking->take_time(day, start, minutes);
        return screens::new_wizyt(ctx, {.day = day,
                                        .position = number,
                                        .start = start,
                                        .minutes = minutes,
                                        .kind = number < 1000 ? "M" : "D",
                                        .group = group});
    }
    // The showroom's program: an open test-drive booking takes the time whatever was pointed at; the salesmen's
    // task form is a dialog, so none of it is open here.
    if (screens::offer_time_to_test_drive(ctx, day, start, minutes)) return;
    if (number < 1000) return screens::new_jazd(ctx, day, number, start, minutes);
    screens::crm_newo(ctx, day, number - 1000, start, minutes);
}

}  // namespace vuk::schedule

namespace vuk::screens {

void pok_stan(Context& ctx, int position, Date day, const QString& group, int minutes) {
    open_anew<schedule::WorkstationDayView>(ctx, position, day, group, minutes);
}

void pok_stan_beside(Context& ctx, int position, Date day, const QString& group, int minutes) {
    ui::show_modeless(std::make_unique<schedule::WorkstationDayView>(ctx, position, day, group, minutes));
}

}  // namespace vuk::screens
