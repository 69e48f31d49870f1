/*
 * Paints a month as rows of seven day cells under the weekday names, and turns pointer positions
 * back into days. A day's index in the month is also its cell's index, counted row by row from the
 * top left, and cell_box alone places the cell, so that painting, clicks and tooltips agree. New
 * data and a hidden shadow are stored and a repaint requested; painting itself changes no state. A
 * click on a day is passed to the owner's handler for that button.
 */
#include "schedule/forms/month/month_grid.h"
#include "schedule/forms/fonts.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace vuk::schedule {

namespace {

constexpr int heading_height = 24;
constexpr int gap = 5;
const QColor shadow_grey(192, 192, 192);
// The names start with Sunday, so the month's days have to start with one too; column 0 is painted
// red on that ground.
const char* const weekday_names[] = {"niedziela", "poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota"};

}  // namespace

MonthGrid::MonthGrid() : ui::PaintedView("sh_month") { setMouseTracking(true); }

void MonthGrid::show(MonthSchedule month) {
    month_ = std::move(month);
    update();
}

// One day is held at a time, so hiding another day's shadow gives the former one its own back.
void MonthGrid::hide_shadow(Date day) {
    hidden_ = day;
    update();
}

QRect MonthGrid::cell_box(int index) const {
    // The remainder of the division stays unused at the edge. At 840 by 330 the pitch is 119 by 50
    // and a cell 111 by 42, so index 8 starts at 124, 74.
    const int pitch_x = (width() - gap) / 7;
    const int pitch_y = (height() - heading_height - gap) / 6;
    return {gap + index % 7 * pitch_x, heading_height + index / 7 * pitch_y, pitch_x - gap - 3, pitch_y - gap - 3};
}

const MonthDay* MonthGrid::day_at(QPoint point) const {
    for (std::size_t index = 0; index < month_.days.size(); ++index) {
        // The three pixels of shadow count as part of the day; the gap beyond them belongs to
        // none.
        if (cell_box(int(index)).adjusted(0, 0, 3, 3).contains(point)) return &month_.days[index];
    }
    return nullptr;
}

QPoint MonthGrid::point_of(Date day) const {
    for (std::size_t index = 0; index < month_.days.size(); ++index) {
        if (month_.days[index].day == day) return cell_box(int(index)).center();
    }
    // The origin lies in the heading, outside all cells, so a click there finds no day.
    return {};
}

QString MonthGrid::tooltip_at(QPoint point) const {
    const MonthDay* day = day_at(point);
    return day ? day->tooltip.trimmed() : QString();
}

bool MonthGrid::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return ui::PaintedView::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    for (std::size_t index = 0; index < month_.days.size(); ++index) {
        const QRect box = cell_box(int(index));
        if (!box.contains(help->pos())) continue;
        const QString tip = month_.days[index].tooltip.trimmed();
        // Given the box, Qt takes the tip away once the pointer leaves the cell, whatever the long
        // display time.
        if (!tip.isEmpty()) QToolTip::showText(help->globalPos(), tip, this, box, tooltip_stays);
        return true;
    }
    QToolTip::hideText();
    return true;
}

void MonthGrid::clicked(Click click, QPoint point) {
    const MonthDay* day = day_at(point);
    if (!day) return;
    const Handler& handler = click == Click::Right ? on_right_click : on_click;
    fire(std::function<void(const Date&)>(handler), day->day);
}

void MonthGrid::paint(QPainter& painter) const {
    painter.fillRect(rect(), Qt::white);
    paint_heading(painter);
    for (std::size_t index = 0; index < month_.days.size(); ++index) {
        paint_day(painter, month_.days[index], cell_box(int(index)));
    }
}

void MonthGrid::paint_heading(QPainter& painter) const {
    painter.setFont(sized(10, true));
    for (int column = 0; column < 7; ++column) {
        const QRect box = cell_box(column);
        const QRect room(box.left(), 0, box.width(), heading_height - 4);
        // The grey copy goes first, so that the name itself lies over it.
        painter.setPen(shadow_grey);
        painter.drawText(room.translated(2, 2), Qt::AlignCenter, weekday_names[column]);
        painter.setPen(column == 0 ? QColor(255, 0, 0) : QColor(Qt::black));
        painter.drawText(room, Qt::AlignCenter, weekday_names[column]);
    }
}

void MonthGrid::paint_day(QPainter& painter, const MonthDay& day, QRect box) const {
    // The cell is drawn over its shadow, which leaves a strip of three pixels at the right and
    // bottom.
    if (day.day != hidden_) painter.fillRect(box.translated(3, 3), shadow_grey);
    painter.setPen(day.noted ? QPen(QColor(255, 0, 0), 2) : QPen(Qt::black, 1));
    painter.setBrush(day.background());
    painter.drawRect(box);

    painter.setPen(day.day.weekday() == Qt::Sunday ? QColor(255, 0, 0) : QColor(Qt::black));
    painter.setFont(sized(day.in_month ? 22 : 14, day.in_month));
    painter.drawText(box.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, day.day_label());

    // The font has to be set before the measuring below, which uses the painter's current one.
    painter.setFont(sized(10, true));
    const QString counter = day.counter();
    const QString load = day.load_text();
    const int load_width = load.isEmpty() ? 0 : painter.fontMetrics().horizontalAdvance(load) + 6;
    if (!counter.isEmpty()) {
        const QRect text = painter.fontMetrics().boundingRect(counter).adjusted(-3, -1, 3, 1);
        QRect room(box.right() - text.width() - 4, box.top() + 4, text.width(), text.height());
        // A short cell (the window grown for a found client's text) has no room for the load below the counter:
        // the counter then stands to the load's left.
        if (load_width > 0 && room.bottom() + painter.fontMetrics().height() + 3 > box.bottom())
            room.moveRight(box.right() - 4 - load_width);
        painter.setPen(QPen(day.counter_colour(), 1));
        painter.setBrush(Qt::white);
        painter.drawRect(room);
        painter.drawText(room, Qt::AlignCenter, counter.trimmed());
    }
    if (!load.isEmpty()) {
        painter.setPen(day.load_colour());
        painter.drawText(box.adjusted(0, 0, -5, -3), Qt::AlignRight | Qt::AlignBottom, load);
    }
}

}  // namespace vuk::schedule
