/*
 * Draws grouped bars and lines on a scale that starts at zero. set_chart stores the chart and
 * derives the scale from it, and the geometry then follows from that scale and the widget's size:
 * plot gives the drawing area, slot a category's share of it, bar_rect a bar or a line's point
 * within the slot. Painting, captions, notes and tool tips go through the same geometry, so what
 * is told under the mouse agrees with what is drawn there. A new size needs no new calculation
 * beforehand, since the rectangles are worked out on demand.
 */
#include "platform/ui/bar_chart.h"

#include <QPainter>
#include <algorithm>

#include "platform/base/text.h"
#include "platform/ui/tints.h"

namespace vuk::ui {
namespace {

constexpr std::array<QColor, 5> series_colours{
    {{0x9d, 0xb7, 0xd8}, tint::accent, {0xe0, 0x91, 0x32}, {0x3d, 0x9a, 0x6b}, {0x8a, 0x63, 0xb8}}};

/// The smallest of 1, 2, 5, 10, 20... of which four reach `highest`.
Decimal round_step(Decimal highest) {
    // For 130 the steps up to 20 fail, as 4 * 20 is 80, and 50 is returned, as 4 * 50 is 200. Zero
    // or less gives 1 at once. The loop needs no end of its own, because the power keeps growing
    // until it suffices.
    for (Decimal power = 1;; power *= 10) {
        for (int factor : {1, 2, 5}) {
            if (power * factor * 4 >= highest) return power * factor;
        }
    }
}

}  // namespace

void BarChart::set_chart(Chart chart) {
    chart_ = std::move(chart);
    // Starting from the chart's own maximum means that values can raise the scale but not lower
    // it.
    Decimal highest = chart_.maximum;
    for (const ChartSeries& series : chart_.series) {
        for (Decimal one : series.values) highest = std::max(highest, one);
    }
    step_ = round_step(highest);
    // With 130 and a step of 50 this is 2.6, rounded up to 3, so the scale ends at 150. It is at
    // least 1 because the height calculations divide by it.
    steps_ = std::max(1, (highest / step_).ceil().to_int());
    update();
}

Decimal BarChart::value(int series, int category) const {
    const std::vector<Decimal>& values = chart_.series.at(series).values;
    return category < std::ssize(values) ? values[category] : Decimal();
}

// The built-in colours repeat: the sixth series gets the first one again.
QColor BarChart::colour(int series) const {
    const QColor& given = chart_.series[series].colour;
    return given.isValid() ? given : series_colours[series % series_colours.size()];
}

// The left margin is measured on the number at the top of the scale. Above the area there is
// height for two lines of text, the legend and a note over the highest bar, and below it for one
// line of captions.
QRectF BarChart::plot() const {
    const QFontMetrics metrics(small_font());
    const int numbers = chart_.numbered_scale ? metrics.horizontalAdvance(money(step_ * steps_, 0)) + 14 : 8;
    return QRectF(rect()).adjusted(numbers, 2 * metrics.height() + 6, -8, -metrics.height() - 6);
}

QRectF BarChart::slot(int category) const {
    const QRectF all = plot();
    // Counting at least one category avoids a division by zero in an empty chart.
    const qreal pitch = all.width() / std::max<qreal>(1, chart_.categories.size());
    return {all.left() + category * pitch, all.top(), pitch, all.height()};
}

QRectF BarChart::bar_rect(int series, int category) const {
    const QRectF room = slot(category);
    // On a scale to 150 in a room 200 pixels high, 75 becomes 100 pixels. Zero and negative values
    // still get one pixel.
    const qreal height = std::max(1.0, (value(series, category) / (step_ * steps_)).to_double() * room.height());
    // A line's point is a rectangle without width in the middle of the slot; paint_series takes
    // its top left corner.
    if (chart_.series[series].line) return {room.center().x(), room.bottom() - height, 0, height};

    const auto is_bar = [](const ChartSeries& one) { return !one.line; };
    const auto bars = std::ranges::count_if(chart_.series, is_bar);
    const auto before = std::count_if(chart_.series.begin(), chart_.series.begin() + series, is_bar);
    // A slot 100 wide with three bars gives 24 for each. The group is 72 wide and starts 36 left
    // of the centre, so the bars start at 14, 38 and 62, and drawing them one pixel narrower
    // leaves a gap. The division is sound because this series is itself a bar, so there is at
    // least one.
    const qreal width = std::clamp(qFloor(room.width() * 0.72 / bars), 2, 40);
    return {qRound(room.center().x() - width * bars / 2) + width * before, room.bottom() - height, width - 1, height};
}

QString BarChart::caption(int category) const {
    const QFontMetrics metrics(small_font());
    const qreal room = slot(category).width();
    const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text.simplified()) <= qCeil(room); };
    // The choice is made for the whole chart, so long and short names are not mixed. Captions
    // whose number differs from that of the categories are ignored.
    const bool shortened =
        chart_.captions.size() == chart_.categories.size() && !std::ranges::all_of(chart_.categories, fits);
    const QString& text = shortened ? chart_.captions[category] : chart_.categories[category];
    return metrics.elidedText(text.simplified(), Qt::ElideRight, qCeil(room));
}

QString BarChart::note(int category) const {
    return QFontMetrics(small_font())
        .elidedText(chart_.notes.value(category), Qt::ElideRight, qCeil(slot(category).width()));
}

QString BarChart::tooltip_at(QPoint point) const {
    for (int category = 0; category < chart_.categories.size(); ++category) {
        // The full height of the slot counts, so a bar one pixel high can be pointed at as easily
        // as a tall one.
        if (!slot(category).contains(point)) continue;
        QStringList lines{chart_.categories[category]};
        for (int series = 0; series < std::ssize(chart_.series); ++series) {
            const ChartSeries& one = chart_.series[series];
            const QString told =
                category < one.told.size() ? one.told[category] : money(value(series, category), chart_.decimals);
            lines << one.name + ": " + told;
        }
        return lines.join(u'\n');
    }
    return {};
}

void BarChart::paint(QPainter& painter) const {
    painter.setPen(tint::rule);
    painter.setBrush(tint::paper);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setFont(small_font());
    paint_scale(painter);
    for (int series = 0; series < std::ssize(chart_.series); ++series) paint_series(painter, series);
    paint_legend(painter);

    const int line = painter.fontMetrics().height();
    for (int category = 0; category < chart_.categories.size(); ++category) {
        const QRectF room = slot(category);
        qreal top = room.bottom();
        for (int series = 0; series < std::ssize(chart_.series); ++series) {
            // y grows downwards, so the smallest top belongs to the highest bar or point, and the
            // note stands just above it.
            top = std::min(top, bar_rect(series, category).top());
        }
        painter.setPen(tint::ink);
        draw_line_of_text(painter, QRectF(room.left(), top - line - 1, room.width(), line), Qt::AlignHCenter,
                          note(category));
        painter.setPen(tint::faint_ink);
        draw_line_of_text(painter, QRectF(room.left(), room.bottom() + 2, room.width(), line), Qt::AlignHCenter,
                          caption(category));
    }
}

void BarChart::paint_scale(QPainter& painter) const {
    const QRectF all = plot();
    painter.setPen(tint::faint_ink);
    for (int step = 0; step <= steps_; ++step) {
        // The rules are placed on whole pixels so that they stay sharp. There are steps_ + 1 of
        // them, counting the base line at step 0.
        const int y = qRound(all.bottom() - all.height() * step / steps_);
        painter.fillRect(QRectF(all.left(), y, all.width(), 1), tint::blend(tint::rule, tint::paper, step ? 0.5F : 0));
        if (!chart_.numbered_scale) continue;
        painter.drawText(QRectF(0, y - 10, all.left() - 6, 20), Qt::AlignRight | Qt::AlignVCenter,
                         money(step_ * step, 0));
    }
}

void BarChart::paint_series(QPainter& painter, int series) const {
    // Stays empty for a series of bars, so the polyline and circles below then draw nothing.
    QPolygonF points;
    for (int category = 0; category < chart_.categories.size(); ++category) {
        const QRectF bar = bar_rect(series, category);
        if (chart_.series[series].line) {
            points << bar.topLeft();
        } else {
            painter.fillRect(bar, colour(series));
        }
    }
    painter.setPen(QPen(colour(series), 2));
    painter.setBrush(tint::paper);
    painter.drawPolyline(points);
    // Drawn after the line, so that the paper-coloured inside of the circle covers it.
    for (const QPointF& point : points) painter.drawEllipse(point, 2.5, 2.5);
}

void BarChart::paint_legend(QPainter& painter) const {
    const QFontMetrics metrics = painter.fontMetrics();
    qreal x = plot().left();
    painter.setPen(tint::ink);
    for (int series = 0; series < std::ssize(chart_.series); ++series) {
        const QString& name = chart_.series[series].name;
        painter.fillRect(QRectF(x, metrics.height() / 2 - 1, 10, 10), colour(series));
        painter.drawText(QPointF(x + 14, 4 + metrics.ascent()), name);
        // The name starts 14 pixels after its colour square, which leaves 16 pixels before the
        // next entry.
        x += metrics.horizontalAdvance(name) + 30;
    }
}

}  // namespace vuk::ui
