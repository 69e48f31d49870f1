// What the day view draws, and what clicks on its columns and bookings do.
#include "crm/rules/day_bar.h"
#include "lib/parties.h"
#include "lib/work_calendar.h"
#include "schedule/forms/day_view.h"
#include "schedule/rules/day_actions.h"
#include "schedule/rules/salesmen_day.h"
#include "screens/crm.h"
#include "screens/schedule.h"

namespace vuk::schedule {

namespace {

// Workstations past the twenty-second shown one get neither a column in the workstations' view nor
// a bar in the advisers'.
constexpr int most_columns = 22;

// Keeps the order of the list, and hidden places do not count towards the limit. Callers pair the
// result by position with what they read or draw for it, so the order must not change on the way.
std::vector<Workstation> shown_of(const std::vector<Workstation>& list) {
    std::vector<Workstation> shown;
    for (const Workstation& place : list) {
        if (place.shown && shown.size() < most_columns) shown.push_back(place);
    }
    return shown;
}

}  // namespace

DayFrame DayView::frame() const {
    const qreal pixels = timeline_.minute_height();
    // A timeline without a positive minute height counts as one pixel a minute, so that the layout
    // gets a usable scale.
    return {.day = day_,
            .schedule = schedule_,
            .axis = window_,
            .pixels_per_minute = pixels > 0 ? pixels : 1,
            .columns_width = timeline_.columns_width(),
            .now = ctx.now(),
            .opening = working_day(month_row(ctx, day_.year(), day_.month()), day_, window_),
            .sales = ctx.glob_sys == "JAQ"};
}

void DayView::repaint() {
    // The window comes first: frame() copies it and also works out the opening hours within it.
    window_ = day_window(ctx.settings.grf);
    const FreeDay month = month_row_for(ctx, day_);
    free_days_.clear();
    for (int number = 1; number <= day_.days_in_month(); ++number) {
        if (day_of(month, number).kind == "W") free_days_.insert(number);
    }
    const DayFrame drawn = frame();
    // Each repaint drops the header selection, and does so before paint_workstations passes the
    // set on to workstation_view.
    selected_.clear();
    if (workstations_view_) {
        paint_workstations(drawn);
    } else if (shows_salesmen()) {
        paint_salesmen(drawn);
    } else {
        paint_advisers(drawn);
    }
    if (workstations_view_ && !read_only()) {
        timeline_.on_move([this](const ui::Timeline::Slot& slot) { moved(slot); });
    } else {
        // The timeline outlives the repaint, so an empty handler takes the place of one set
        // earlier in the workstations' view.
        timeline_.on_move({});
    }
    timeline_.on_click([this](const ui::Timeline::Hit& hit) {
        if (!hit.frame || read_only()) return;
        // In the salesmen's view a frame's id is that of a CRM task, elsewhere that of a booking,
        // so the two must not reach each other's screen.
        if (shows_salesmen()) return screens::crm_correct(ctx, hit.frame->id), repaint();
        open_booking_card(hit.frame->id);
    });
    timeline_.on_right_click([this](const ui::Timeline::Hit& hit) {
        if (!hit.frame && hit.column_id != 0 && !read_only()) edit_hours(hit.column_id);
    });
    timeline_.on_double_click([this](const ui::Timeline::Hit& hit) {
        if (!hit.frame && hit.column_id != 0 && !read_only()) open_workstation_day(hit.column_id);
    });
    timeline_.on_header_click([this](const ui::Timeline::Hit& hit) { toggle_header(hit); });
    line_placed_ = ctx.now();
    painted_size_ = timeline_.size();
    row_count_ = watched_rows();
    refresh();
}

// The two counts come from different sources and cannot be compared with each other; repaint
// therefore takes the count again for the view it has just drawn.
db::RecNo DayView::watched_rows() const { return shows_salesmen() ? sales_task_count(ctx) : schedule_row_count(ctx); }

void DayView::paint_salesmen(const DayFrame& drawn) {
    std::vector<SalesmanDay> columns;
    for (int column = 1; column <= adviser_count(ctx.settings.grf, schedule_); ++column) {
        columns.push_back(read_salesman(ctx, ctx.settings.grf, schedule_, column, day_));
    }
    // An unknown code gives an empty name here and in the client lookup below, so a missing record
    // does not stop the drawing.
    const auto employee = [this](int code) {
        const auto found = find_employee(ctx, code);
        return found ? found->nazwisko.trimmed() + " " + found->imie.trimmed() : QString();
    };
    const auto client = [this](int code) { return crm::crm_client_name(ctx, code).value_or(QString()); };
    SalesmenView view = salesmen_view(ctx.settings.grf, drawn, columns, employee, client);
    timeline_.set_plan(std::move(view.plan));
    caption_ = view.caption;
    tasks_.set_rows(day_tasks(ctx, day_));
    mechanics_shown_ = 0;
}

void DayView::paint_workstations(const DayFrame& drawn) {
    const std::vector<Workstation> shown = shown_of(list_);
    std::vector<ColumnDay> columns;
    for (const Workstation& place : shown) {
        // Columns and shown places run in step: columns[2] is the day of shown[2].
        columns.push_back(read_column(ctx, place.number, day_));
        if (drawn.sales) columns.back().test_vehicle = test_vehicle(ctx, ctx.settings.grf.grf_nrp[place.number]);
    }
    WorkstationView view = workstation_view(ctx.settings.grf, drawn, shown, columns, selected_);
    // This looks at the whole list, so a schedule whose places are merely hidden does not get the
    // message.
    if (list_.empty()) view.plan.empty_text = "Ten grafik nie ma używanych stanowisk";
    timeline_.set_plan(std::move(view.plan));
    caption_ = view.caption;
    load_ = view.load;
    load_alarm_ = view.load_alarm;
    mechanics_shown_ = 0;
}

void DayView::paint_advisers(const DayFrame& drawn) {
    std::vector<ColumnDay> advisers;
    for (int column = 1; column <= adviser_count(ctx.settings.grf, schedule_); ++column) {
        advisers.push_back(read_column(ctx, adviser_number(schedule_, column), day_));
    }
    const std::vector<Workstation> shown = shown_of(list_);
    std::vector<ColumnDay> places;
    for (const Workstation& place : shown) places.push_back(read_column(ctx, place.number, day_));
    AdviserView view = adviser_view(ctx.settings.grf, drawn, advisers, shown, places);
    // Five advisers take seven tenths of the width and leave three to the bars; four take six and
    // leave four.
    share_width(advisers.size() > 4 ? 7 : 6);
    timeline_.set_plan(std::move(view.plan));
    caption_ = view.caption;
    mechanics_shown_ = static_cast<int>(view.mechanics.size());
    for (int row = 0; row < mechanics_shown_; ++row) {
        // Row n belongs to shown[n], so adviser_view has to keep the order of the places and
        // return no more rows than there are places. mechanics_ must already hold that many bars,
        // as nothing is created here.
        ui::TimeBar& bar = *mechanics_[row];
        bar.set_day(std::move(view.mechanics[row]));
        const int number = shown[row].number;
        // The handlers keep a copy of the number, because the list of shown places ends with this
        // method.
        bar.on_right_click([this, number](const ui::TimeBar::Hit&) {
            if (!read_only()) edit_hours(number);
        });
        bar.on_double_click([this, number](const ui::TimeBar::Hit&) {
            if (!read_only()) open_workstation_day(number);
        });
    }
}

void DayView::open_booking_card(int booking) {
    screens::pok_graf1(ctx, booking);
    repaint();
}

void DayView::edit_hours(int number) {
    // The dialog's function returns true after a refusal or a cancelled dialog too; false means
    // that there were no hours to ask about for this number.
    if (screens::get_stan_day(ctx, day_, number)) repaint();
}

void DayView::open_workstation_day(int number) {
    require_booking_rights(ctx.user);
    // A booking window already open receives the column and the day, and the shared start time
    // below stays as it is.
    if (screens::BookingWindow* booking = screens::open_booking(ctx)) return booking->take_column(number, day_);
    // The day opens with nothing taken yet, so that a start taken in an earlier one is not proposed again.
    ctx.glob_czas = "00:00";
    ctx.glob_minuty = 0;
    screens::pok_stan(ctx, number, day_, letter_of(schedule_), 0);
}

void DayView::moved(const ui::Timeline::Slot& slot) {
    // The length changes only when the wheel changed it: a bar cut short at the window's edge keeps its own.
    std::optional<int> minutes = slot.minutes;
    // The plan still holds the lengths as drawn before the move. A two-hour visit drawn as 60
    // minutes and dropped with 60 passes no length on; turned to 75 by the wheel, it passes 75.
    for (const PlanColumn& column : timeline_.plan().columns) {
        for (const PlanFrame& shown : column.frames) {
            if (shown.id == slot.frame_id && shown.minutes == slot.minutes) minutes.reset();
        }
    }
    move_booking(ctx, slot.frame_id, slot.column_id, slot.start, minutes);
    repaint();
}

void DayView::toggle_header(const ui::Timeline::Hit& hit) {
    if (!workstations_view_ || hit.column < 0) return;
    // The set is keyed by the column's id, while the timeline is told the column's position.
    // Selecting writes nothing, and read_only() is not asked.
    const bool selected = !selected_.contains(hit.column_id);
    if (selected)
        selected_.insert(hit.column_id);
    else
        selected_.erase(hit.column_id);
    timeline_.select_column(hit.column, selected);
}

}  // namespace vuk::schedule
