/*
 * Lays out a day plan as columns with time running downwards, and handles the mouse, wheel and
 * keys on it. area() and column_rect() fix the geometry, stretch() turns minutes into heights, and
 * hit_at() goes back from a point to a column, minute and frame. Two states steer the input:
 * lifted_, the outline of a frame being moved, and pointer_, a slot that follows the mouse; where
 * both are set, the lifted frame goes first. A move starts in lift, passes through drag_to and
 * ends in drop, which reports it, or in abandon, which does not.
 */
#include "platform/ui/timeline.h"

#include <QApplication>
#include <QMouseEvent>

namespace vuk::ui {
namespace {

constexpr int scale_width = 48;
constexpr int marks_width = 44;
/// Room for the current-time line, which reaches 10 pixels past the columns, inside the frame.
constexpr int right_margin = 11;
constexpr int farthest_nudge = 9;
// Qt gives wheel turns in eighths of a degree, and a notch of a usual mouse is 15 degrees.
constexpr int wheel_notch = 120;
constexpr int day_minutes = 24 * 60;

}  // namespace

Timeline::Timeline(const QString& name) : PaintedView(name) { setMouseTracking(true); }

void Timeline::set_plan(DayPlan plan) {
    plan_ = std::move(plan);
    // Nudges are kept by frame id and a lifted frame by column index, so neither may outlive the
    // plan it was taken from. The pointer's slot stays.
    nudges_.clear();
    abandon();
}

void Timeline::set_now(std::optional<int> minute) {
    plan_.now = minute;
    update();
}

void Timeline::select_column(int column, bool selected) {
    plan_.columns.at(column).selected = selected;
    update();
}

void Timeline::show_pointer(int minutes) {
    pointer_ = Slot{0, plan_.columns.empty() ? 0 : plan_.columns.front().id, plan_.axis.from, minutes};
    // Makes the first mouse move report the slot even if it is still the one set here.
    has_pointed_ = false;
    update();
}

QRectF Timeline::area() const {
    const int line = fontMetrics().height();
    const bool notes = std::ranges::any_of(plan_.columns, [](const PlanColumn& one) { return !one.note.isEmpty(); });
    return QRectF(rect()).adjusted(scale_width, line + 16 + (notes ? line - 4 : 0),
                                   plan_.marks.empty() ? -right_margin : -marks_width, -line - 4);
}

QRectF Timeline::column_rect(int column) const {
    const QRectF all = area();
    const qreal pitch = all.width() / std::max<qreal>(1, plan_.columns.size());
    if (plan_.column_percent > 0) {
        // With a percentage set, a column keeps to the left of its share: at 80 percent and a
        // pitch of 100 it is 80 wide, and the other 20 stay empty.
        const qreal left = qRound(all.left() + column * pitch);
        return {QPointF(left, all.top()), QSizeF(qRound(pitch * plan_.column_percent / 100), all.height())};
    }
    const int gap = pitch > 60 ? 3 : 1;
    // The boundary is rounded before the gap is taken off, so that neighbours stay equally far
    // from it. With the area starting at 48 and a pitch of 100, the first column runs from 51 to
    // 145.
    return {QPointF(qRound(all.left() + column * pitch) + gap, all.top()),
            QPointF(qRound(all.left() + (column + 1) * pitch) - gap, all.bottom())};
}

qreal Timeline::minute_height() const { return area().height() / plan_.axis.rows(); }

qreal Timeline::columns_width() const { return area().width(); }

qreal Timeline::y_of(int minute) const { return area().top() + plan_.axis.share(minute) * area().height(); }

int Timeline::minute_at(qreal y) const { return plan_.axis.minute_at((y - area().top()) / area().height()); }

int Timeline::column_at(qreal x) const {
    const QRectF all = area();
    // The right edge is excluded because it would give an index one past the last column. The gaps
    // count as part of the column whose share they lie in.
    if (plan_.columns.empty() || x < all.left() || x >= all.right()) return -1;
    return static_cast<int>((x - all.left()) / all.width() * plan_.columns.size());
}

// Only the left edge and the width of `within` are used, so callers may pass a rectangle without
// height. At least 3 pixels are drawn, so that a very short span can still be seen and hit.
QRectF Timeline::stretch(int start, int minutes, const QRectF& within) const {
    const TimeSpan drawn = plan_.axis.drawn(start, minutes);
    const int top = qRound(y_of(drawn.start));
    return QRectF(within.left(), top, within.width(), std::max(3, qRound(y_of(drawn.end())) - top));
}

QRectF Timeline::frame_box(int column, int index) const {
    const std::vector<PlanFrame>& frames = plan_.columns[column].frames;
    const PlanFrame& frame = frames[index];
    const auto nudge = nudges_.find(frame.id);
    const int nudged = nudge == nudges_.end() ? 0 : nudge->second;
    const QRectF whole = column_rect(column);
    if (plan_.frame_percent > 0) {
        const QRectF lane(whole.left() + plan_.frame_left, whole.top(),
                          qRound(whole.width() * plan_.frame_percent / 100), whole.height());
        return stretch(frame.start, frame.minutes, lane).translated(nudged, 0);
    }
    // Counts the frames earlier in the list that overlap this one in time. A frame of no length
    // counts as a minute long; frames that only touch, such as 600 to 630 and one from 630, do not
    // overlap.
    const auto covered = std::count_if(frames.begin(), frames.begin() + index, [&](const PlanFrame& other) {
        return other.start + std::max(1, other.minutes) > frame.start &&
               frame.start + std::max(1, frame.minutes) > other.start;
    });
    // The strip at the left stays free, so that the column itself can be clicked at any hour.
    const qreal step = std::clamp(qRound(whole.width() / 10), 3, 14);
    // In a column 100 wide a step is 10, so a frame that overlaps two earlier ones starts 30 in.
    // The cap of six tenths leaves deeply stacked frames some width.
    const qreal inset = std::min<qreal>(step * (1 + covered), qRound(whole.width() * 0.6));
    return stretch(frame.start, frame.minutes, whole.adjusted(inset, 0, -3, 0)).translated(nudged, 0);
}

QRect Timeline::frame_rect(int frame_id) const {
    for (int column = 0; column < std::ssize(plan_.columns); ++column) {
        const std::vector<PlanFrame>& frames = plan_.columns[column].frames;
        const auto found = std::ranges::find(frames, frame_id, &PlanFrame::id);
        if (found != frames.end()) return frame_box(column, static_cast<int>(found - frames.begin())).toRect();
    }
    return {};
}

QRect Timeline::header_rect(int column) const {
    const QRect whole = column_rect(column).toRect();
    return {whole.left(), 4, whole.width(), fontMetrics().height() + 8};
}

QRect Timeline::outline_rect() const {
    if (lifted_) {
        // The top follows from the slot's start, while the left edge follows the mouse freely. A
        // height set by the wheel replaces the one worked out from the minutes.
        QRect box = stretch(lifted_->slot.start, lifted_->slot.minutes, {lifted_->left, 0, lifted_->width, 0}).toRect();
        if (lifted_->height) box.setHeight(*lifted_->height);
        return box;
    }
    if (!pointer_) return {};
    return stretch(pointer_->start, pointer_->minutes, {area().left(), 0, 36, 0}).toRect();
}

QPoint Timeline::point_of(int column, int minute) const {
    return {qRound(column_rect(column).center().x()), qRound(y_of(minute))};
}

Timeline::Hit Timeline::hit_at(QPoint point) const {
    Hit hit{.column = column_at(point.x()), .minute = minute_at(point.y())};
    if (hit.column < 0) return hit;
    const PlanColumn& column = plan_.columns[hit.column];
    hit.column_id = column.id;
    hit.header = point.y() <= header_rect(hit.column).bottom();
    for (const TimeSpan& span : column.working) {
        // Here and for the frames below, the last match wins.
        if (stretch(span.start, span.minutes, column_rect(hit.column)).toRect().contains(point)) hit.working = span;
    }
    for (int index = 0; index < std::ssize(column.frames); ++index) {
        if (frame_box(hit.column, index).toRect().contains(point)) hit.frame = column.frames[index];
    }
    return hit;
}

QString Timeline::tooltip_at(QPoint point) const {
    const Hit hit = hit_at(point);
    if (hit.column < 0 || lifted_) return {};
    // A frame's tooltip is final even when empty, whereas working hours without one fall through
    // to the column's.
    if (hit.frame) return hit.frame->tooltip;
    if (hit.working && !hit.working->tooltip.isEmpty()) return hit.working->tooltip;
    const PlanColumn& column = plan_.columns[hit.column];
    if (point.y() > area().bottom()) return column.footer_tooltip;
    return hit.header && column.tooltip.isEmpty() ? column.title : column.tooltip;
}

void Timeline::clicked(Click click, QPoint point) {
    const Hit hit = hit_at(point);
    if (!hit.header)
        return fire(click == Click::Single ? click_ : click == Click::Double ? double_click_ : right_click_, hit);
    if (click != Click::Right) fire(header_click_, hit);
}

void Timeline::lift(const Hit& hit, QPointF grip) {
    const QRectF box = frame_rect(hit.frame->id);
    // The outline stands 15 pixels to the right of its frame, to show that it has been lifted. The
    // grip is measured from the frame itself, so the shift is gone at the first drag.
    lifted_ = Lifted{.slot = {hit.frame->id, hit.column_id, hit.frame->start, hit.frame->minutes},
                     .left = box.left() + 15,
                     .width = box.width(),
                     .grip = grip - box.topLeft(),
                     .column = hit.column};
    // After Esc with the button still held, this keeps further moves of the same press from
    // lifting the frame again.
    pressed_ = false;
    // For Esc, without taking the focus from where the user types.
    grabKeyboard();
    update();
}

void Timeline::drag_to(QPointF point) {
    Lifted& lifted = *lifted_;
    lifted.dragged = true;
    lifted.left = point.x() - lifted.grip->x();
    lifted.column = column_at(point.x());
    // A move straight sideways keeps the time, whatever minute it is.
    if (std::abs(point.y() - press_point_.y()) >= 2 || lifted.slot.start % 5 == 0) {
        // A start such as 607 is kept until the mouse is 2 pixels above or below the point of the
        // press; one on a multiple of five is worked out anew at every move.
        lifted.slot.start = plan_.axis.landing(minute_at(point.y() - lifted.grip->y() + 1), lifted.slot.minutes);
    }
    update();
}

void Timeline::drop() {
    Lifted lifted = *lifted_;
    // The state is copied and cleared before the handler runs, so the handler finds the move
    // finished and may set a new plan. Letting go outside the columns reports nothing.
    abandon();
    if (lifted.column < 0) return;
    lifted.slot.column_id = plan_.columns[lifted.column].id;
    fire(move_, lifted.slot);
}

void Timeline::abandon() {
    if (lifted_) releaseKeyboard();
    lifted_.reset();
    update();
}

bool Timeline::event(QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (lifted_ && key) {
        // Accepting the shortcut override keeps the program's shortcuts from firing during a move;
        // Qt then delivers the key as a plain press. Other keys than Esc are swallowed.
        event->accept();
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) abandon();
        return true;
    }
    // A hidden or inactive window must not go on holding the keyboard.
    if (event->type() == QEvent::Hide || event->type() == QEvent::WindowDeactivate) abandon();
    return PaintedView::event(event);
}

void Timeline::mousePressEvent(QMouseEvent* event) {
    press_point_ = event->position().toPoint();
    if (lifted_) {
        // A lifted frame that was let go waits for this press: within 3 pixels of the outline it
        // is taken up again, elsewhere the move is given up.
        if (!outline_rect().adjusted(-3, -3, 3, 3).contains(press_point_)) return abandon();
        // Taken again, the outline follows the mouse by its middle.
        lifted_->grip = QPointF(outline_rect().width() / 2.0, outline_rect().height() / 2.0);
        lifted_->taken_again = true;
        return;
    }
    const Hit hit = hit_at(press_point_);
    if (move_ && hit.frame && event->button() == Qt::RightButton) return lift(hit, press_point_);
    PaintedView::mousePressEvent(event);
}

void Timeline::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const bool pulled = (point - press_point_).manhattanLength() >= QApplication::startDragDistance();
    if (!lifted_ && move_ && pressed_ && pulled && event->buttons() == Qt::LeftButton) {
        if (const Hit hit = hit_at(press_point_); hit.frame) lift(hit, press_point_);
    }
    if (lifted_) {
        // Without a grip the outline stands still. Small tremors are ignored until the first real
        // pull, after which each move counts.
        if (lifted_->grip && (pulled || lifted_->dragged || lifted_->taken_again)) drag_to(point);
        return;
    }
    if (!pointer_ || point.y() < area().top() - 4) return;
    const int start = plan_.axis.nearest(minute_at(point.y()), pointer_step_);
    const int column = column_at(point.x());
    const int column_id = column < 0 ? pointer_->column_id : plan_.columns[column].id;
    // The exchange runs at every move, so the first one is always reported and later ones only
    // when the slot changes.
    if (std::exchange(has_pointed_, true) && start == pointer_->start && column_id == pointer_->column_id) return;
    pointer_->start = start;
    pointer_->column_id = column_id;
    update();
    fire(point_, *pointer_);
}

void Timeline::mouseReleaseEvent(QMouseEvent* event) {
    if (!lifted_) return PaintedView::mouseReleaseEvent(event);
    // A frame lifted by a right click without a pull stays lifted and only loses its grip. Taking
    // it again and letting go reports it even if it was not moved, so a length changed by the
    // wheel alone is handed on too.
    if (lifted_->dragged || lifted_->taken_again) return drop();
    lifted_->grip.reset();
}

void Timeline::wheelEvent(QWheelEvent* event) {
    const QPoint point = event->position().toPoint();
    const std::optional<PlanFrame> frame = hit_at(point).frame;
    if (!lifted_ && !pointer_ && !frame) return event->ignore();

    // Touch pads send parts of a notch. Towards the user is negative, and lengthens.
    wheel_rest_ += event->angleDelta().y();
    // The remainder keeps its sign and is carried over: three turns of -50 give nothing, nothing,
    // then one notch with -30 left.
    const int notches = wheel_rest_ / wheel_notch;
    wheel_rest_ %= wheel_notch;
    if (notches == 0) return;
    update();

    if (lifted_) {
        // A pixel a notch; the length is the outline's height in whole minutes.
        const int height = std::max(0, (lifted_->height ? *lifted_->height : outline_rect().height()) - notches);
        lifted_->height = height;
        // At half a pixel a minute, an outline of 31 pixels stands for 62 minutes; a whole day is
        // the most.
        lifted_->slot.minutes = std::min(qRound(height / minute_height()), day_minutes);
    } else if (pointer_) {
        // On the outline, or within 4 pixels above or below it, a notch changes the length by one
        // minute, elsewhere by five.
        const int step = outline_rect().adjusted(0, -4, 0, 4).contains(point) ? 1 : 5;
        pointer_->minutes = std::max(0, pointer_->minutes - notches * step);
        has_pointed_ = true;
        fire(point_, *pointer_);
    } else {
        // Shifts only the drawing of the frame, to the right when the wheel turns away from the
        // user; its time and column stay.
        nudges_[frame->id] = std::clamp(nudges_[frame->id] + notches, -farthest_nudge, farthest_nudge);
    }
}

}  // namespace vuk::ui
