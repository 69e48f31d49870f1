// The day of one workstation from 06:00 to 22:00 at one pixel a minute: its scale, its opening and working hours, its
// bookings side by side, and a pointer whose top is the start and whose height is the length of a new booking.
#pragma once

#include "platform/base/day_plan.h"
#include "platform/ui/painted_view.h"

namespace vuk::schedule {

class WorkstationStrip : public ui::PaintedView {
public:
    /// Where the minutes begin, and where the bookings do.
    static constexpr int strip_top = 20;
    static constexpr int bars_left = 200;
    static constexpr int bar_width = 170;

    struct Pointed {
        int start = 0;
        int minutes = 0;
    };

    explicit WorkstationStrip(const QString& name);

    /// The first column of the plan; its frames are drawn in their order, each 5 pixels right of the one before.
    void set_plan(DayPlan plan);
    const DayPlan& plan() const { return plan_; }

    /// 10 takes the pointed minute to the nearest ten minutes after 06:00, 1 to the minute.
    void set_step(int minutes) { step_ = minutes; }
    void set_length(int minutes);
    /// Nothing until the mouse has moved over the scale or the wheel has turned.
    std::optional<Pointed> pointed() const;
    int length() const { return minutes_; }

    /// A widget that moves up and down with the pointer, `rise` pixels above its top, never above the view's top.
    void carry(QWidget& widget, int left, int rise, int width);

    std::function<void()> on_point, on_take, on_switch_step;
    std::function<void(int id)> on_bar_click;

    // Where things are, for whoever must point at them.
    QPoint point_at(int minute, int left = 100) const { return {left, strip_top + minute - first_minute()}; }
    QRect bar_rect(int index) const;
    QRect pointer_rect() const;
    QString tooltip_at(QPoint point) const override;

    QSize sizeHint() const override { return {580, strip_top + 960 + 30}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int first_minute() const { return plan_.axis.from; }
    const std::vector<PlanFrame>& frames() const;
    /// The booking under the point, if any: the last drawn lies on top.
    int bar_at(QPoint point) const;
    QRect band_rect(const TimeSpan& span, int left, int width) const;
    void move_pointer(int y);
    void place_carried();

    void paint(QPainter& painter) const override;
    void paint_scale(QPainter& painter) const;
    void paint_bars(QPainter& painter) const;
    void clicked(Click click, QPoint point) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    struct Carried {
        QWidget* widget;
        int left, rise;
    };

    DayPlan plan_;
    int step_ = 10;
    int minutes_ = 30;
    /// Row 0 is 06:00; the pointer's top follows the mouse to the pixel.
    int row_ = 0;
    int pointer_top_ = strip_top;
    bool pointed_ = false;
    int wheel_rest_ = 0;
    std::vector<Carried> carried_;
};

}  // namespace vuk::schedule
