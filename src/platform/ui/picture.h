// A picture scaled to its room without distortion, possibly with marks on it.
#pragma once

#include <QImage>
#include <vector>

#include "platform/base/path.h"
#include "platform/ui/painted_view.h"

namespace vuk::ui {

/// Points are in the picture's own pixels. A click beside the picture, or with none shown, may lie outside it.
class Picture : public PaintedView {
public:
    using Handler = std::function<void(const QPoint&)>;

    explicit Picture(const QString& name = {}) : PaintedView(name) {}

    /// False, and the picture is empty, when the file is missing or is no picture. A photo is turned upright.
    bool load(const Path& file);
    void set_image(QImage image);
    void clear() { set_image({}); }
    const QImage& image() const { return image_; }
    bool empty() const { return image_.isNull(); }
    /// Shown while there is no picture.
    void empty_text(const QString& text);
    /// The size that it asks the layout for.
    void preferred_size(int width, int height);
    /// Fills the box, whatever the picture's proportions; else it keeps them.
    void stretch() { stretched_ = true; }

    void set_marks(std::vector<QPoint> marks);
    const std::vector<QPoint>& marks() const { return marks_; }

    void on_click(Handler handler);
    void on_double_click(Handler handler) { double_click_ = std::move(handler); }
    void on_right_click(Handler handler) { right_click_ = std::move(handler); }

    /// Where a pixel of the picture is shown.
    QPoint point_of(QPoint pixel) const;
    QSize sizeHint() const override { return preferred_; }
    QSize minimumSizeHint() const override { return preferred_.boundedTo({64, 48}); }

private:
    void paint(QPainter& painter) const override;
    void clicked(Click click, QPoint point) override;
    QRect shown_rect() const;
    /// Across and down.
    QPointF scale() const;

    QImage image_;
    bool stretched_ = false;
    /// Scaling a photo is slow, so the last result is kept.
    mutable QImage scaled_;
    std::vector<QPoint> marks_;
    QString empty_text_;
    QSize preferred_{240, 180};
    Handler click_, double_click_, right_click_;
};

}  // namespace vuk::ui
