// The painted six weeks of the month schedule: a cell per day with its number, its count and its load, a red frame
// round a day that has a note, and the count's list as the cell's tooltip.
#pragma once

#include <limits>

#include "platform/ui/painted_view.h"
#include "schedule/rules/month_schedule.h"

namespace vuk::schedule {

/// How long a tooltip of the month schedule stays: in effect until the pointer leaves what it tells of.
inline constexpr int tooltip_stays = std::numeric_limits<int>::max();

class MonthGrid : public ui::PaintedView {
public:
    using Handler = std::function<void(Date)>;

    MonthGrid();

    void show(MonthSchedule month);
    const MonthSchedule& month() const { return month_; }
    /// A clicked day loses its shadow for a moment.
    void hide_shadow(Date day);
    Date hidden_shadow() const { return hidden_; }
    /// The middle of a day's cell, for a test's click.
    QPoint point_of(Date day) const;

    Handler on_click;
    Handler on_right_click;

    QString tooltip_at(QPoint point) const override;
    QSize sizeHint() const override { return {840, 330}; }
    QSize minimumSizeHint() const override { return {700, 280}; }

private:
    QRect cell_box(int index) const;
    const MonthDay* day_at(QPoint point) const;
    void paint(QPainter& painter) const override;
    void paint_heading(QPainter& painter) const;
    void paint_day(QPainter& painter, const MonthDay& day, QRect box) const;
    void clicked(Click click, QPoint point) override;
    /// A day's list stays shown while the mouse is over the day.
    bool event(QEvent* event) override;

    MonthSchedule month_;
    Date hidden_;
};

}  // namespace vuk::schedule
