/*
 * Shows an image fitted into the widget and converts between widget points and image pixels.
 * shown_rect() decides where the image lies, scale() follows from it, and painting, marks and
 * clicks all use the two, so they agree. The scaled copy is made when painting first needs it.
 */
#include "platform/ui/picture.h"

#include <QImageReader>
#include <QPainter>

#include "platform/ui/tints.h"

namespace vuk::ui {

bool Picture::load(const Path& file) {
    QImageReader reader(file.native());
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // A missing file gives a null image, so the picture shown before is gone too.
    set_image(file.is_file() ? reader.read() : QImage());
    return !empty();
}

void Picture::set_image(QImage image) {
    image_ = std::move(image);
    // paint() compares sizes only, so without this a new image of the same shown size would appear
    // as the old one.
    scaled_ = {};
    update();
}

void Picture::empty_text(const QString& text) {
    empty_text_ = text;
    update();
}

void Picture::preferred_size(int width, int height) {
    preferred_ = {width, height};
    updateGeometry();
}

void Picture::set_marks(std::vector<QPoint> marks) {
    marks_ = std::move(marks);
    update();
}

void Picture::on_click(Handler handler) {
    click_ = std::move(handler);
    setCursor(click_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QRect Picture::shown_rect() const {
    const QRect room = rect().adjusted(1, 1, -1, -1);
    if (empty() || stretched_) return room;
    // An image of 400 by 200 in a room of 200 by 200 is shown as 200 by 100. A very thin one keeps
    // at least one pixel each way, so that clicked() does not divide by zero.
    QRect shown({}, image_.size().scaled(room.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
    shown.moveCenter(room.center());
    return shown;
}

QPointF Picture::scale() const {
    if (empty()) return {1, 1};
    const QRect shown = shown_rect();
    return {static_cast<qreal>(shown.width()) / image_.width(), static_cast<qreal>(shown.height()) / image_.height()};
}

QPoint Picture::point_of(QPoint pixel) const {
    const QPointF factor = scale();
    return shown_rect().topLeft() + QPointF(pixel.x() * factor.x(), pixel.y() * factor.y()).toPoint();
}

void Picture::clicked(Click click, QPoint point) {
    const QPointF factor = scale();
    const QPoint offset = point - shown_rect().topLeft();
    // The reverse of point_of(): at a scale of 0.5, an offset of (50, 20) is pixel (100, 40).
    const QPoint pixel = QPointF(offset.x() / factor.x(), offset.y() / factor.y()).toPoint();
    fire(click == Click::Single ? click_ : click == Click::Double ? double_click_ : right_click_, pixel);
}

void Picture::paint(QPainter& painter) const {
    painter.setPen(tint::rule);
    painter.setBrush(tint::stripe);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    if (empty()) {
        painter.setPen(tint::faint_ink);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, empty_text_);
        return;
    }
    // In device pixels, to stay sharp on dense screens: 200 by 100 at a ratio of 2 is scaled to
    // 400 by 200.
    const QSize dots = shown_rect().size() * devicePixelRatioF();
    if (scaled_.size() != dots) scaled_ = image_.scaled(dots, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(shown_rect(), scaled_);

    painter.setPen(QPen(tint::paper, 1.5));
    painter.setBrush(tint::alarm);
    for (QPoint mark : marks_) painter.drawEllipse(QPointF(point_of(mark)), 6, 6);
}

}  // namespace vuk::ui
