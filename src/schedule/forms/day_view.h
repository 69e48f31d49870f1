// "Grafik [A] - rezerwacje": one day of one schedule, by workstation or by adviser. Visits are booked, opened and
// moved from here; it repaints itself when another workstation adds a booking.
#pragma once

#include <memory>
#include <set>

#include "platform/ui/grid.h"
#include "platform/ui/time_bar.h"
#include "platform/ui/timeline.h"
#include "schedule/rules/day_layout.h"
#include "schema/vuk/crm.h"
#include "screens/screen.h"

namespace vuk::schedule {

class DayView : public Screen {
public:
    DayView(Context& ctx, Date day, int schedule, bool view_only);

    int schedule() const { return schedule_; }
    Date day() const { return day_; }
    const std::vector<Workstation>& working_list() const { return list_; }
    /// Turns to another day, and to another schedule with its workstations, all shown.
    void show(Date day, int schedule);
    /// The same at the user's request: the view comes to the front, ready to add a visit.
    void come_forward(Date day, int schedule);
    /// Draws the day afresh; a move in progress ends without writing.
    void repaint();

private:
    // day_view.cpp: the frame, its buttons and timers
    Item day_buttons();
    Item action_buttons();
    Item group_buttons();
    Item body();
    void set_day(Date day);
    /// The note button's height: 30 pixels at every other beat of a day with a note, else 25.
    void show_blink();
    void step_month(int months);
    void switch_view();
    void choose_group(int group);
    void show_selected();
    void add_visit();
    void edit_note();
    void free_note();
    void show_note();
    void tick();
    void check_size();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closed() override;
    /// Gives the adviser columns so many tenths of the width, and the workstations' bars the rest.
    void share_width(int columns_share);

    // day_view_paint.cpp: the columns and what their clicks do
    DayFrame frame() const;
    void paint_workstations(const DayFrame& frame);
    void paint_advisers(const DayFrame& frame);
    void paint_salesmen(const DayFrame& frame);
    /// The time-clock terminal's viewer only looks; the vehicle-sales program lets him do all.
    bool read_only() const { return view_only_ && ctx.glob_sys != "JAQ"; }
    bool shows_salesmen() const { return !workstations_view_ && ctx.glob_sys == "JAQ"; }
    /// What the change check counts: the CRM tasks in the salesmen's view, else the bookings.
    db::RecNo watched_rows() const;
    void open_booking_card(int booking);
    void edit_hours(int number);
    void open_workstation_day(int number);
    void moved(const ui::Timeline::Slot& slot);
    void toggle_header(const ui::Timeline::Hit& hit);

    Date day_;
    int schedule_ = 1;
    bool view_only_ = false;
    bool workstations_view_ = true;
    TimeAxis window_;
    std::vector<Workstation> list_;
    /// The workstation group whose button is down, 0 for none.
    int group_ = 0;
    std::set<int> selected_;
    /// Days of the shown month that the calendar marks free.
    std::set<int> free_days_;
    QString caption_, load_;
    bool load_alarm_ = false;
    db::RecNo row_count_ = 0;
    DateTime line_placed_;
    bool has_note_ = false;
    QString note_;
    bool note_shown_ = false;
    bool blink_ = false;
    QSize painted_size_;
    int mechanics_shown_ = 0;

    bool central_crm_ = false;

    ui::Timeline timeline_{"sh_plan"};
    ui::Grid<Crm> tasks_{"Grid1"};
    std::vector<std::unique_ptr<ui::TimeBar>> mechanics_;
    ui::Timer* note_hide_ = nullptr;
};

}  // namespace vuk::schedule
