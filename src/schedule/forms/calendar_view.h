// The painted months of the working-time calendar: day cells (`shape_kal`) with their kind and hours, and the bars
// inside them.
#pragma once

#include "platform/ui/painted_view.h"
#include "schedule/rules/calendar_page.h"

namespace vuk::schedule {

class CalendarView : public ui::PaintedView {
public:
    using Handler = std::function<void(Date)>;

    CalendarView();

    void show(CalendarPage page);
    const CalendarPage& page() const { return page_; }
    /// Where a day's cell stands, for a test's click.
    QPoint point_of(Date day) const;

    Handler on_click;
    Handler on_double_click;
    Handler on_right_click;

    QString tooltip_at(QPoint point) const override;
    QSize sizeHint() const override { return page_.size; }
    QSize minimumSizeHint() const override { return page_.size; }

private:
    void paint(QPainter& painter) const override;
    void paint_month(QPainter& painter, const CalendarMonth& month) const;
    void paint_cell(QPainter& painter, const CalendarCell& cell) const;
    void clicked(Click click, QPoint point) override;

    CalendarPage page_;
};

}  // namespace vuk::schedule
