// A day as columns beside an hour scale, with bookings that can be clicked and moved.
#pragma once

#include <map>

#include "platform/base/day_plan.h"
#include "platform/ui/painted_view.h"

namespace vuk::ui {

/// Columns are counted by their position in the plan.
class Timeline : public PaintedView {
public:
    struct Hit {
        /// -1 beside the columns; `column_id` is then 0.
        int column = -1;
        int column_id = 0;
        int minute = 0;
        /// The topmost booking under the pointer, and the working hours there.
        std::optional<PlanFrame> frame;
        std::optional<TimeSpan> working;
        bool header = false;
    };
    /// A stretch of time in a column: where a booking was dropped, or what the pointer covers.
    struct Slot {
        int frame_id = 0;
        int column_id = 0;
        int start = 0;
        int minutes = 0;
    };
    using Handler = std::function<void(const Hit&)>;
    using SlotHandler = std::function<void(const Slot&)>;

    explicit Timeline(const QString& name = {});

    /// Abandons a move in progress.
    void set_plan(DayPlan plan);
    const DayPlan& plan() const { return plan_; }
    /// Moves only the current-time line.
    void set_now(std::optional<int> minute);
    void select_column(int column, bool selected);

    /// The first three never get a header.
    void on_click(Handler handler) { click_ = std::move(handler); }
    void on_double_click(Handler handler) { double_click_ = std::move(handler); }
    void on_right_click(Handler handler) { right_click_ = std::move(handler); }
    void on_header_click(Handler handler) { header_click_ = std::move(handler); }

    /// Lets the user move bookings; an empty handler forbids it again. A booking is dragged with either button, or
    /// lifted by a right click, after which its outline is dragged. The wheel changes its length. Esc, a click beside
    /// the outline and a drop beside the columns give up.
    void on_move(SlotHandler handler) { move_ = std::move(handler); }
    bool moving() const { return lifted_.has_value(); }

    /// Shows an outline so many minutes long that follows the mouse, in steps of `set_pointer_step` minutes.
    /// The wheel changes its length by five minutes, or by one over the outline itself.
    void show_pointer(int minutes);
    void set_pointer_step(int minutes) { pointer_step_ = std::max(1, minutes); }
    /// Nothing until the user has moved the mouse or the wheel here.
    std::optional<Slot> pointed() const { return has_pointed_ ? pointer_ : std::nullopt; }
    void on_point(SlotHandler handler) { point_ = std::move(handler); }

    Hit hit_at(QPoint point) const;
    QString tooltip_at(QPoint point) const override;
    QPoint point_of(int column, int minute) const;
    QRect header_rect(int column) const;
    /// Empty when no booking has this id.
    QRect frame_rect(int frame_id) const;
    /// The outline of the booking being moved, or of the pointer.
    QRect outline_rect() const;
    /// Pixels of the time axis for one minute, as the plan is drawn now.
    qreal minute_height() const;
    /// Pixels across the columns, which share them.
    qreal columns_width() const;
    QSize sizeHint() const override { return {720, 520}; }
    QSize minimumSizeHint() const override { return {240, 240}; }

private:
    struct Lifted {
        Slot slot;
        /// The outline's left edge, and where in it the mouse holds it.
        qreal left = 0;
        qreal width = 0;
        std::optional<QPointF> grip;
        bool dragged = false;
        /// Letting go drops it even if it has not been dragged.
        bool taken_again = false;
        /// The outline's height in pixels once the wheel has changed it; its minutes follow from it.
        std::optional<int> height;
        int column = -1;
    };

    // Geometry and the mouse: timeline.cpp.
    QRectF area() const;
    QRectF column_rect(int column) const;
    qreal y_of(int minute) const;
    int minute_at(qreal y) const;
    int column_at(qreal x) const;
    QRectF stretch(int start, int minutes, const QRectF& within) const;
    QRectF frame_box(int column, int index) const;
    void lift(const Hit& hit, QPointF grip);
    void drag_to(QPointF point);
    void drop();
    void abandon();
    void clicked(Click click, QPoint point) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    // Drawing: timeline_paint.cpp.
    /// A colour as the plan wants it shown: as given, or softened.
    QColor shown(const QColor& colour) const;
    void paint(QPainter& painter) const override;
    void paint_column(QPainter& painter, int column) const;
    /// Over every column's ground, so that hours wider than their column reach over the next one.
    void paint_working(QPainter& painter, int column) const;
    void paint_scale(QPainter& painter) const;
    void paint_frame(QPainter& painter, const PlanFrame& frame, const QRectF& box) const;
    void paint_frame_text(QPainter& painter, const PlanFrame& frame, const QRectF& box, const QColor& ink) const;
    void paint_outline(QPainter& painter, const Slot& slot) const;

    DayPlan plan_;
    /// How far the wheel has pushed bookings aside to uncover those beneath, by id.
    std::map<int, int> nudges_;
    std::optional<Lifted> lifted_;
    std::optional<Slot> pointer_;
    bool has_pointed_ = false;
    int pointer_step_ = 10;
    int wheel_rest_ = 0;
    QPoint press_point_;
    Handler click_, double_click_, right_click_, header_click_;
    SlotHandler move_, point_;
};

}  // namespace vuk::ui
