/*
 * Draws the wall board from a layout worked out beforehand, and turns clicks on it into callbacks.
 * Showing a new layout stores it with its colours and loads the photos, while setting the clock
 * stores a text and a line position; both then merely ask for a repaint. Painting goes from back
 * to front: paper, controls, hours, columns, bars, time line and clock, so what comes later covers
 * what came before. Clicks are tested against the boxes of the stored layout. The photos are kept
 * in the order of the columns and found by index, so the two must be replaced together.
 */
#include "schedule/forms/board_view.h"

#include <QImageReader>
#include <QPainter>

namespace vuk::schedule {

namespace {

const QColor time_line_colour(255, 0, 0);

QFont points(int size, bool bold = false) {
    QFont font("Arial");
    font.setPointSize(size);
    font.setBold(bold);
    return font;
}

// A missing path or an unreadable file gives a null image, which paint_columns passes over, so the
// column shows without a photo.
QImage photo_for(const BoardColumn& column) {
    if (column.photo.isEmpty()) return {};
    QImageReader reader(column.photo);
    // The format is recognised from the file's content, so a wrong extension does no harm; the
    // next setting applies the rotation stored in the picture.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) return {};
    // Proportions are kept, so one side may fall short of the box: 400 x 300 in a box of 100 x 100
    // becomes 100 x 75.
    return image.scaled(column.photo_box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

BoardView::BoardView() : ui::PaintedView("board") { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding); }

void BoardView::show(BoardPicture picture, BoardColours colours) {
    picture_ = std::move(picture);
    colours_ = std::move(colours);
    photos_.clear();
    // The argument has been moved from, so the loop reads the member. Null images are pushed too,
    // or the later photos would slip to the wrong columns.
    for (const BoardColumn& column : picture_.columns) photos_.push_back(photo_for(column));
    update();
}

// The line is a height in the widget's own pixels; without a value no line is drawn.
void BoardView::set_clock(const QString& text, std::optional<int> line) {
    clock_ = text;
    line_ = line;
    update();
}

// With a shadow, a bar counts 4 when it names a vehicle and 3 when it does not. Five columns and
// one bar of each sort thus make 12.
int BoardView::lp_t() const {
    int objects = int(picture_.columns.size());
    for (const BoardBar& bar : picture_.bars)
        objects += (colours_.shadow ? 1 : 0) + 2 + (bar.vehicle.isEmpty() ? 0 : 1);
    return objects;
}

void BoardView::clicked(Click click, QPoint point) {
    if (click != Click::Single) return;
    // The callbacks are called without a test, and an empty std::function throws, so the owner
    // must set them before clicks arrive. Once the board is maximised, its button is neither
    // painted nor tested here, and its place is treated like the rest of the board.
    if (picture_.close_box.contains(point)) return on_close();
    if (!maximised && picture_.maximise_box.contains(point)) return on_maximise();
    if (!on_picture(point)) on_background();
}

bool BoardView::on_picture(QPoint point) const {
    for (const BoardColumn& column : picture_.columns) {
        if (column.photo_box.contains(point) || column.name_box.contains(point)) return true;
    }
    for (const BoardBar& bar : picture_.bars) {
        if (bar.box.contains(point)) return true;
    }
    // The hour scale counts as picture from one label's height above its top: with a top of 100
    // and 18 points, from 82 down. A click higher up in the scale's strip reaches the background.
    return picture_.scale.contains(point) && point.y() >= picture_.top - picture_.hour_points;
}

void BoardView::paint(QPainter& painter) const {
    painter.fillRect(rect(), colours_.paper);
    // Lines and frames are drawn without smoothing, so that they keep the scheme's own colours; only the rounded
    // shapes are smoothed.
    paint_controls(painter);
    paint_hours(painter);
    paint_columns(painter);
    for (const BoardBar& bar : picture_.bars) paint_bar(painter, bar);
    if (line_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(time_line_colour);
        // It leaves the hour labels readable.
        const int left = picture_.scale.right() + 2;
        painter.setRenderHint(QPainter::Antialiasing);
        // Four pixels high around the given position: a line at 300 covers 298 to 301. Coming
        // after the bars, it runs across them.
        painter.drawRoundedRect(QRect(left, *line_ - 2, width() - 10 - left, 4), 2, 2);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    painter.setPen(colours_.ink);
    painter.setFont(points(std::max(10, picture_.clock.height() * 2 / 5), true));
    painter.drawText(picture_.clock, Qt::AlignCenter, clock_);
}

void BoardView::paint_controls(QPainter& painter) const {
    const auto control = [&](const QRect& box, const QString& caption) {
        painter.setPen(colours_.ink);
        painter.setBrush(colours_.paper);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(box, 6, 6);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setFont(points(std::max(9, picture_.name_points - 2)));
        painter.drawText(box, Qt::AlignCenter, caption);
    };
    control(picture_.close_box, "Zamknij");
    if (!maximised) control(picture_.maximise_box, "Rozwiń");
    // The bar beside the hour scale.
    painter.fillRect(QRect(picture_.scale.right(), 30, 2, height() - 60), colours_.ink);
}

void BoardView::paint_hours(QPainter& painter) const {
    const int marker = std::max(8, picture_.hour_points * 2 / 3);
    // As large as the scale's width lets "00:00" be.
    int size = picture_.hour_points;
    // Measured in bold because the labels are drawn in bold. The search stops at 8 points even if
    // the text is still too wide.
    while (size > 8 &&
           QFontMetrics(points(size, true), this).horizontalAdvance("00:00") > picture_.scale.width() - marker - 12)
        --size;
    painter.setFont(points(size, true));
    for (const BoardHour& hour : picture_.rows) {
        if (!hour.shown) continue;
        painter.setPen(colours_.ink);
        painter.setBrush(colours_.ink);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(QRect(picture_.scale.left(), hour.top, marker, marker), 3, 3);
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QRect label(picture_.scale.left() + marker + 6, hour.top - marker / 2,
                          picture_.scale.width() - marker - 10, painter.fontMetrics().height());
        painter.drawText(label, Qt::AlignLeft | Qt::AlignTop, hour.label());
        painter.drawLine(picture_.scale.right() + 4, hour.top, picture_.line_end(hour.top), hour.top);
    }
}

void BoardView::paint_columns(QPainter& painter) const {
    for (size_t index = 0; index < picture_.columns.size(); ++index) {
        const BoardColumn& column = picture_.columns[index];
        painter.setPen(QPen(colours_.separator, 1, Qt::DotLine));
        painter.drawLine(column.left - 5, 30, column.left - 5, height() - 30);
        if (!photos_[index].isNull()) {
            // The photo may be smaller than its box in one direction, so it is centred there and
            // not stretched.
            QRect shown({}, photos_[index].size());
            shown.moveCenter(column.photo_box.center());
            painter.drawImage(shown, photos_[index]);
        }
        painter.setPen(colours_.ink);
        // Smaller where the columns are many, so that the whole name shows where it can.
        int size = picture_.name_points;
        // The name shrinks down to 9 points at the least; one still too long then ends in an
        // ellipsis.
        while (size > 9 &&
               QFontMetrics(points(size, true), this).horizontalAdvance(column.name) > column.name_box.width() - 8)
            --size;
        painter.setFont(points(size, true));
        painter.drawText(column.name_box, Qt::AlignCenter,
                         painter.fontMetrics().elidedText(column.name, Qt::ElideRight, column.name_box.width()));
    }
}

void BoardView::paint_bar(QPainter& painter, const BoardBar& bar) const {
    // Painted before the bar, which then covers it except for three pixels at the right and
    // bottom.
    if (colours_.shadow) painter.fillRect(bar.box.translated(3, 3), *colours_.shadow);
    painter.setPen(colours_.bar_border);
    painter.setBrush(colours_.bar_fill);
    painter.drawRect(bar.box);
    painter.setPen(colours_.bar_ink);
    // The texts keep their sizes whatever the bar's: what does not fit is cut at the bar's edges.
    painter.save();
    // One pixel inside the bar, so that long texts do not run over its frame.
    painter.setClipRect(bar.box.adjusted(1, 1, -1, -1));
    painter.setFont(points(picture_.mark_points, true));
    const int mark_height = painter.fontMetrics().height();
    const int top = bar.box.top() + 3;
    painter.drawText(QRect(bar.box.left() + 3, top, painter.fontMetrics().horizontalAdvance(bar.mark), mark_height),
                     Qt::AlignLeft, bar.mark);
    if (!bar.vehicle.isEmpty()) {
        painter.setFont(points(9));
        const QRect vehicle(bar.box.left() + 3, top + mark_height, std::max(1, bar.box.width() - 5),
                            painter.fontMetrics().height());
        // Intersecting keeps the bar's own clip in force; replacing it would let the vehicle's
        // text run out below a low bar.
        painter.setClipRect(vehicle, Qt::IntersectClip);
        painter.drawText(vehicle, Qt::AlignLeft, bar.vehicle);
    }
    // Takes the clip away again, which would otherwise hide the following bars, the time line and
    // the clock.
    painter.restore();
}

}  // namespace vuk::schedule
