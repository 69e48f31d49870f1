/*
 * Paints a ready-made calendar page and turns mouse positions back into days. The page arrives
 * through show() with its boxes already computed; painting, tooltips and clicks all read those
 * same boxes, so what is drawn and what reacts to the mouse agree. Clicks leave through the three
 * handlers, which the owner sets, and carry only the day of the cell that was hit.
 */
#include "schedule/forms/calendar_view.h"

#include <QPainter>

#include "lib/dates.h"
#include "schedule/forms/fonts.h"

namespace vuk::schedule {

namespace {

const QColor heading_grey(128, 128, 128);
const QColor week_grey(200, 200, 200);
const QColor weekday_yellow(255, 255, 160);
const QColor shadow(160, 160, 160);

const char* const weekday_names[] = {"poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota", "niedziela"};

}  // namespace

// Without mouse tracking Qt reports moves only while a button is held down.
CalendarView::CalendarView() : ui::PaintedView("kalendarz") { setMouseTracking(true); }

// The minimum size makes a surrounding scroll area scroll instead of squeezing the page;
// updateGeometry() tells the layout that the size hints, which come from page_, have changed.
void CalendarView::show(CalendarPage page) {
    page_ = std::move(page);
    setMinimumSize(page_.size);
    updateGeometry();
    update();
}

// The point lies inside the cell: a box at (100, 200) gives (160, 212). A day that is not on the
// page gives the null point (0, 0).
QPoint CalendarView::point_of(Date day) const {
    for (const CalendarCell& cell : page_.cells) {
        if (cell.day == day) return cell.box.topLeft() + QPoint(60, 12);
    }
    return {};
}

QString CalendarView::tooltip_at(QPoint point) const {
    for (const CalendarCell& cell : page_.cells) {
        // Bars are painted first to last, so the search runs backwards and the topmost one
        // answers. A bar without a tooltip is passed over in favour of one beneath it.
        for (auto bar = cell.bars.rbegin(); bar != cell.bars.rend(); ++bar) {
            if (bar->box.contains(point) && !bar->tooltip.isEmpty()) return bar->tooltip;
        }
    }
    return {};
}

// Gaps between cells and the month headings belong to no cell, so clicks there are dropped.
void CalendarView::clicked(Click click, QPoint point) {
    const CalendarCell* cell = page_.cell_at(point);
    if (!cell) return;
    const Handler& handler = click == Click::Single   ? on_click
                             : click == Click::Double ? on_double_click
                                                      : on_right_click;
    // The conversion copies the handler into the new function object; a handler that was not set
    // stays empty through it.
    fire(std::function<void(const Date&)>(handler), cell->day);
}

void CalendarView::paint(QPainter& painter) const {
    painter.fillRect(rect(), Qt::white);
    for (const CalendarMonth& month : page_.months) paint_month(painter, month);
    for (const CalendarCell& cell : page_.cells) paint_cell(painter, cell);
}

void CalendarView::paint_month(QPainter& painter, const CalendarMonth& month) const {
    painter.setPen(heading_grey);
    painter.setFont(sized(20, true));
    painter.drawText(month.heading, Qt::AlignLeft | Qt::AlignVCenter, mies(month.first.month()));
    painter.drawText(month.heading, Qt::AlignRight | Qt::AlignVCenter, QString::number(month.first.year()));
    painter.setFont(sized(9));
    for (int column = 0; column < 7; ++column) {
        const QRect box(month.heading.left() + column * calendar_column_pitch, month.weekdays_top, calendar_cell_width,
                        24);
        painter.fillRect(box, weekday_yellow);
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, weekday_names[column]);
    }
    painter.setPen(week_grey);
    painter.setFont(sized(20, true));
    for (const auto& [box, week] : month.week_numbers) painter.drawText(box, Qt::AlignCenter, week);
}

void CalendarView::paint_cell(QPainter& painter, const CalendarCell& cell) const {
    // The shadow goes first, 3 pixels right and down, so the cell covers all but its right and
    // bottom edges.
    painter.fillRect(cell.box.translated(3, 3), shadow);
    painter.fillRect(cell.box, day_colour(cell.stored));
    for (const CalendarBar& bar : cell.bars) {
        painter.setPen(QColor(90, 90, 90));
        painter.setBrush(bar.colour);
        if (bar.rounded) {
            painter.drawRoundedRect(bar.box, 6, 6);
        } else {
            painter.drawRect(bar.box);
        }
    }
    // Ticks follow the bars so that a bar cannot cover them.
    for (const QRect& tick : cell.ticks) painter.fillRect(tick, Qt::black);
    painter.setPen(Qt::black);
    painter.setFont(sized(8));
    painter.drawText(cell.box.adjusted(4, 2, -4, 0), Qt::AlignLeft | Qt::AlignTop, day_caption(cell.stored));
    painter.setFont(sized(18, true));
    painter.drawText(cell.box.adjusted(0, 10, -4, 0), Qt::AlignRight | Qt::AlignTop,
                     QString::number(cell.day.day()).rightJustified(2));
}

}  // namespace vuk::schedule
