// The base of the widgets that paint their own content: it turns Qt's events into clicks and plain tool tips.
#pragma once

#include <QWidget>

#include "platform/ui/action.h"

namespace vuk::ui {

class PaintedView : public QWidget {
public:
    /// Plain text; "" for none.
    virtual QString tooltip_at(QPoint) const { return {}; }

protected:
    enum class Click { Single, Double, Right };

    explicit PaintedView(const QString& name);

    virtual void paint(QPainter& painter) const = 0;
    virtual void clicked(Click, QPoint) {}

    /// Runs a handler, if there is one, as the user's action. It may replace itself or what the view shows.
    template <class Argument>
    void fire(std::function<void(const Argument&)> handler, Argument argument) {
        if (handler) run_action(this, [&] { handler(argument); });
    }
    QFont small_font(bool bold = false) const;
    /// One line, cut short with an ellipsis where it does not fit.
    static void draw_line_of_text(QPainter& painter, const QRectF& room, Qt::Alignment alignment, const QString& text);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    /// A release is a click only after a press here.
    bool pressed_ = false;
};

}  // namespace vuk::ui
