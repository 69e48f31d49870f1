/*
 * Turns Qt's events into the hooks that a subclass fills in: paint(), clicked() and tooltip_at().
 * A press sets pressed_, and the release that follows uses it up and reports the click. A double
 * click with the left button therefore arrives as Single first and then Double.
 */
#include "platform/ui/painted_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/ui/tints.h"

namespace vuk::ui {

PaintedView::PaintedView(const QString& name) {
    setObjectName(name);
    // With this policy Qt sends the right button through the ordinary press and release handlers,
    // which clicked() needs for Click::Right.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QFont PaintedView::small_font(bool bold) const {
    QFont small = font();
    // fontInfo() gives pixels even for a font set in points. A size of 13 gives 11, and 11 stops
    // at 10.
    small.setPixelSize(std::max(10, fontInfo().pixelSize() - 2));
    small.setBold(bold);
    return small;
}

void PaintedView::draw_line_of_text(QPainter& painter, const QRectF& room, Qt::Alignment alignment,
                                    const QString& text) {
    // One line: line breaks become blanks, while runs of blanks stay as they stand.
    QString line = text.trimmed();
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& character : line) {
        if (character == u'\n' || character == u'\r' || character == u'\t') character = u' ';
    }
    const QString shown = painter.fontMetrics().elidedText(line, Qt::ElideRight, qCeil(room.width()));
    painter.drawText(room, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
}

bool PaintedView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = tint::plain_tip(tooltip_at(help->pos()));
    QToolTip::showText(help->globalPos(), tip.isEmpty() ? toolTip() : tip, this);
    return true;
}

void PaintedView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    guarded([&] { paint(painter); });
}

void PaintedView::mousePressEvent(QMouseEvent*) { pressed_ = true; }

void PaintedView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // The flag is cleared even when the release falls outside, so that a later stray release is no
    // click.
    if (!std::exchange(pressed_, false) || !rect().contains(point)) return;
    if (event->button() == Qt::LeftButton) return clicked(Click::Single, point);
    if (event->button() == Qt::RightButton) return clicked(Click::Right, point);
}

void PaintedView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this in place of the second press, so for other buttons it has to count as one.
    if (event->button() != Qt::LeftButton) return mousePressEvent(event);
    // The release that ends the double click must not report another Single.
    pressed_ = false;
    clicked(Click::Double, event->position().toPoint());
}

}  // namespace vuk::ui
