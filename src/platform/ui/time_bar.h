// A day as a horizontal bar: hour marks, working hours and coloured spans.
#pragma once

#include "platform/base/day_plan.h"
#include "platform/ui/painted_view.h"

namespace vuk::ui {

class TimeBar : public PaintedView {
public:
    struct Hit {
        int minute = 0;
        /// The topmost span under the pointer.
        std::optional<TimeSpan> span;
    };
    using Handler = std::function<void(const Hit&)>;

    explicit TimeBar(const QString& name = {});

    void set_day(DayBar day);
    const DayBar& day() const { return day_; }
    /// Moves only the current-time marker.
    void set_now(std::optional<int> minute);
    /// Without the hours' labels, for bars that stand one above another.
    void compact();
    /// A compact bar with only these times of day (minutes) captioned above it, for the first of bars that stand one
    /// above another; it keeps their width, so that their hours line up.
    void caption_times(std::vector<int> minutes);
    /// The pointer's tooltip begins with the time of day under it, so that a click can be aimed at an hour.
    void tell_time() { tells_time_ = true; }
    /// A thin marker follows the mouse, and a label beside it gives the time under it to the minute, hidden while the
    /// mouse is at or beyond an end of the bar. A click then hands on the label's last time, not the time under the
    /// click, and hides the label.
    void follow_pointer();
    /// The time that the label gives or last gave; nothing before the mouse has moved over the bar.
    std::optional<int> pointed_time() const { return pointed_; }
    bool pointed_time_shown() const { return pointed_shown_; }

    void on_click(Handler handler) { click_ = std::move(handler); }
    void on_double_click(Handler handler) { double_click_ = std::move(handler); }
    void on_right_click(Handler handler) { right_click_ = std::move(handler); }

    Hit hit_at(QPoint point) const;
    /// A point on the spans' band.
    QPoint point_of(int minute) const;
    /// Where a span is drawn: its left edge at its start, as wide as its drawn minutes at the bar's scale, rounded to
    /// whole pixels.
    QRectF place_of(const TimeSpan& span) const;
    qreal pixels_per_minute() const { return bar().width() / day_.axis.rows(); }
    QString tooltip_at(QPoint point) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {160, sizeHint().height()}; }
    /// Whether the title and the note are drawn whole, in the font and on the lines that the bar's size leaves them.
    bool heading_whole() const;

private:
    void paint(QPainter& painter) const override;
    void clicked(Click click, QPoint point) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paint_pointer(QPainter& painter) const;
    void paint_hours(QPainter& painter) const;
    QRectF bar() const;
    QRectF band() const;
    QRectF spans_band() const;
    QRectF along_bottom(int height) const;
    void paint_ticks_above(QPainter& painter) const;
    int heading_height() const;
    /// How the title and the note are written: a note below its title on a line of its own in a smaller font where
    /// the bar is too low for two lines of the usual one, and right of the title where not even that fits.
    struct Heading {
        QFont font, bold;
        int line = 0;
        bool two_lines = false;
    };
    Heading heading() const;
    void paint_heading(QPainter& painter) const;
    int captions_height() const;
    void paint_captions(QPainter& painter) const;
    qreal x_of(int minute) const;
    TimeSpan drawn(const TimeSpan& span) const;
    QRectF stretch(const TimeSpan& span, const QRectF& within) const;
    /// From the span's start, as wide as its drawn minutes at the scale, rounded, across `within`.
    QRectF laid_out(const TimeSpan& span, const QRectF& within) const;

    DayBar day_;
    bool labelled_ = true;
    bool tells_time_ = false;
    bool follows_pointer_ = false;
    std::optional<int> marker_x_;
    std::optional<int> pointed_;
    bool pointed_shown_ = false;
    std::vector<int> captions_;
    Handler click_, double_click_, right_click_;
};

}  // namespace vuk::ui
