/*
 * Draws one day as a vertical strip on which one pixel is one minute, and lets the user point at a
 * start and a length. Plan times become heights by subtracting first_minute() and adding
 * strip_top. Mouse moves set the start, the wheel sets the length, and clicks and changes go to
 * the owner through callbacks. Painting and hit testing share bar_rect() and pointer_rect(), so
 * what is seen is what is hit. A new plan leaves the pointer as it was.
 */
#include "schedule/forms/workstation_strip.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/base/date.h"
#include "schedule/forms/fonts.h"

namespace vuk::schedule {

namespace {

constexpr int scale_left = 6;
// Sixteen hours at one pixel a minute: with the first minute at 360, 6:00, the strip ends at
// 22:00.
constexpr int day_rows = 960;
constexpr int opening_left = 70, band_width = 24;
constexpr int working_left = opening_left + band_width + 6;
constexpr int pointer_left = working_left + band_width + 8, pointer_width = 60;
constexpr int wheel_notch = 120;

const QColor shadow_grey(192, 192, 192);
const QColor mark_red(255, 0, 0);
const QColor opening_colour(240, 255, 200);
const QColor working_colour(255, 255, 255);
const QColor working_shadow(128, 128, 128);
const QColor pointer_colour(0, 0, 255);

}  // namespace

WorkstationStrip::WorkstationStrip(const QString& name) : PaintedView(name) {
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(sizeHint().height());
}

void WorkstationStrip::set_plan(DayPlan plan) {
    plan_ = std::move(plan);
    for (const Carried& one : carried_) one.widget->raise();
    update();
}

void WorkstationStrip::set_length(int minutes) {
    minutes_ = std::max(0, minutes);
    update();
}

std::optional<WorkstationStrip::Pointed> WorkstationStrip::pointed() const {
    if (!pointed_) return std::nullopt;
    return Pointed{first_minute() + row_, minutes_};
}

// setParent() hides a widget, hence the show(). The strip keeps a bare pointer, so the widget must
// live as long as the strip uses it.
void WorkstationStrip::carry(QWidget& widget, int left, int rise, int width) {
    widget.setParent(this);
    widget.setFixedWidth(width);
    widget.show();
    carried_.push_back({&widget, left, rise});
    place_carried();
}

const std::vector<PlanFrame>& WorkstationStrip::frames() const {
    static const std::vector<PlanFrame> none;
    return plan_.columns.empty() ? none : plan_.columns.front().frames;
}

// Later bars are shifted 5 pixels to the right, so overlapping bookings still show their left
// edges. A booking that starts before the strip does is drawn from the top with its full length.
QRect WorkstationStrip::bar_rect(int index) const {
    const PlanFrame& frame = frames().at(index);
    const int top = strip_top + std::max(0, frame.start - first_minute());
    return {bars_left + 5 * index, top, bar_width, std::clamp(frame.minutes, TimeAxis::shortest_drawn, day_rows)};
}

QRect WorkstationStrip::pointer_rect() const { return {pointer_left, pointer_top_, pointer_width, minutes_}; }

// Searched backwards, since later bars are painted over earlier ones and the topmost must win.
int WorkstationStrip::bar_at(QPoint point) const {
    for (int index = static_cast<int>(frames().size()) - 1; index >= 0; --index) {
        if (bar_rect(index).contains(point)) return index;
    }
    return -1;
}

QRect WorkstationStrip::band_rect(const TimeSpan& span, int left, int width) const {
    const int top = strip_top + std::max(0, span.start - first_minute());
    return {left, top, width, std::max(TimeAxis::shortest_drawn, span.minutes)};
}

QString WorkstationStrip::tooltip_at(QPoint point) const {
    const int bar = bar_at(point);
    return bar < 0 ? QString() : frames()[bar].tooltip;
}

// The frame follows the mouse exactly while the start is rounded: with step 10, offset 47 gives
// (47 + 5) / 10 * 10 = 50. Offsets 955 to 959 round to 960, past the last row, and are held at
// 959. A position outside the day leaves the pointer where it was.
void WorkstationStrip::move_pointer(int y) {
    const int offset = y - strip_top;
    if (offset < 0 || offset >= day_rows) return;
    pointer_top_ = y;
    const int rounded = step_ > 1 ? (offset + step_ / 2) / step_ * step_ : offset;
    row_ = std::min(rounded, day_rows - 1);
    pointed_ = true;
    place_carried();
    update();
    if (on_point) run_action(this, on_point);
}

void WorkstationStrip::place_carried() {
    for (const Carried& one : carried_) {
        one.widget->move(one.left, std::max(0, pointer_top_ - one.rise));
        one.widget->raise();
    }
}

void WorkstationStrip::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (bar_at(point) < 0) move_pointer(point.y());
}

void WorkstationStrip::wheelEvent(QWheelEvent* event) {
    const QPoint point = event->position().toPoint();
    // Over a bar the event is left to the parent, which can scroll with it.
    if (bar_at(point) >= 0) return event->ignore();
    event->accept();
    // Touch pads send parts of a notch. A notch towards the user is negative, and lengthens.
    wheel_rest_ += event->angleDelta().y();
    // Parts of a notch add up, and the remainder keeps its sign: three turns of -50 make -150, one
    // notch towards the user, with -30 left.
    const int notches = wheel_rest_ / wheel_notch;
    wheel_rest_ %= wheel_notch;
    if (notches == 0) return;
    // On the pointer the wheel goes by one minute, elsewhere by five. The 2 pixels added above and
    // below keep a pointer of length 0 reachable.
    const int step = pointer_rect().adjusted(0, -2, 0, 2).contains(point) ? 1 : 5;
    minutes_ = std::max(0, minutes_ - notches * step);
    pointed_ = true;
    update();
    if (on_point) run_action(this, on_point);
}

// A bar takes the clicks that fall on it, so over a bar neither the step is switched nor the time
// taken.
void WorkstationStrip::clicked(Click click, QPoint point) {
    const int bar = bar_at(point);
    if (bar >= 0) {
        if (click == Click::Single && on_bar_click) run_action(this, [&] { on_bar_click(frames()[bar].id); });
        return;
    }
    if (click == Click::Right && on_switch_step) run_action(this, on_switch_step);
    if (click == Click::Double && on_take) run_action(this, on_take);
}

// Later layers cover earlier ones: bands, working hours, scale, bars, marks, and last the pointer,
// whose faint fill lets the rest show through.
void WorkstationStrip::paint(QPainter& painter) const {
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const TimeSpan& band : plan_.bands) {
        painter.fillRect(band_rect(band, opening_left, band_width), opening_colour);
    }
    if (!plan_.columns.empty()) {
        for (const TimeSpan& span : plan_.columns.front().working) {
            const QRect band = band_rect(span, working_left, band_width);
            painter.fillRect(band.translated(2, 3), working_shadow);
            painter.setPen(Qt::black);
            painter.setBrush(working_colour);
            painter.drawRect(band.adjusted(0, 0, -1, -1));
        }
    }
    paint_scale(painter);
    paint_bars(painter);

    painter.setFont(sized(9, true));
    painter.setPen(mark_red);
    for (const DayPlan::Mark& mark : plan_.marks) {
        const int y = strip_top + mark.minute - first_minute();
        painter.drawText(QRect(0, y - 8, width() - 4, 16), Qt::AlignRight | Qt::AlignVCenter, mark.text);
    }

    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRect pointer = pointer_rect();
    painter.setPen(QPen(pointer_colour, 2));
    QColor fill = pointer_colour;
    fill.setAlpha(40);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(pointer).adjusted(1, 0, -1, 0), 6, 6);
}

void WorkstationStrip::paint_scale(QPainter& painter) const {
    painter.setPen(Qt::black);
    for (int offset = 0; offset < day_rows; offset += 5) {
        const int y = strip_top + offset;
        const int minute = first_minute() + offset;
        painter.drawLine(scale_left, y, scale_left + (minute % 10 == 0 ? 20 : 10) - 1, y);
    }
    // Quarters from half past six on; the hours larger, and noon, three and six in the afternoon in bold.
    for (int offset = 30; offset < day_rows; offset += 15) {
        const int minute = first_minute() + offset;
        const bool hour = minute % 60 == 0;
        const bool landmark = minute == 12 * 60 || minute == 15 * 60 || minute == 18 * 60;
        painter.setFont(sized(hour ? 10 : 7, landmark));
        const int y = strip_top + offset;
        painter.drawText(QRect(scale_left + 22, y - 9, 44, 18), Qt::AlignLeft | Qt::AlignVCenter, hhmm(minute));
    }
}

void WorkstationStrip::paint_bars(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int index = 0; index < static_cast<int>(frames().size()); ++index) {
        const PlanFrame& frame = frames()[index];
        const QRect bar = bar_rect(index);
        const qreal radius = frame.rounded ? 8 : 0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow_grey);
        painter.drawRoundedRect(QRectF(bar.translated(3, 3)), radius, radius);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(frame.colour);
        // The half pixel puts the one-pixel outline onto whole pixels instead of blurring it over
        // two.
        painter.drawRoundedRect(QRectF(bar).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

        painter.setFont(sized(8));
        // A bar of 15 minutes or less has little height for text, so its caption starts 1 pixel
        // below the top instead of 5.
        const int below = frame.minutes <= 15 ? 1 : 5;
        const QRect caption(bar.left() + 5, bar.top() + below, bar_width - 5, painter.fontMetrics().height());
        draw_line_of_text(painter, caption, Qt::AlignLeft, frame.lines.value(0));
    }
}

}  // namespace vuk::schedule
