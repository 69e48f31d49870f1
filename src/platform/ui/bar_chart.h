// A chart of grouped bars and lines over named categories, with a legend.
#pragma once

#include <vector>

#include "platform/base/decimal.h"
#include "platform/ui/painted_view.h"

namespace vuk::ui {

struct ChartSeries {
    QString name;
    /// One for each category; missing ones are 0.
    std::vector<Decimal> values;
    /// The chart picks one when this is invalid.
    QColor colour;
    bool line = false;
    /// What the tool tip says of each category, where the bar's height is not the value itself; the value when missing.
    QStringList told;
};

struct Chart {
    QStringList categories;
    /// Shorter names, one for each category, that stand under the bars in place of all the names when one of the
    /// names is too wide for its room; the tool tips keep the names.
    QStringList captions;
    std::vector<ChartSeries> series;
    /// A short text above each category's bars.
    QStringList notes;
    /// The scale reaches at least this far, so that several charts can be compared.
    Decimal maximum;
    /// Of the values in tool tips.
    int decimals = 0;
    /// Off where the heights are only proportions, so that numbers on the scale would mislead.
    bool numbered_scale = true;
};

/// The scale starts at zero: a negative value is drawn as the lowest bar, and its tool tip tells the rest.
class BarChart : public PaintedView {
public:
    explicit BarChart(const QString& name = {}) : PaintedView(name) {}

    void set_chart(Chart chart);
    const Chart& chart() const { return chart_; }

    QRectF bar_rect(int series, int category) const;
    /// The text under a category's bars, as drawn: cut short with an ellipsis only when even it does not fit.
    QString caption(int category) const;
    /// The note over a category's bars, as drawn: cut short with an ellipsis where it does not fit.
    QString note(int category) const;
    QString tooltip_at(QPoint point) const override;
    QSize sizeHint() const override { return {520, 180}; }
    QSize minimumSizeHint() const override { return {240, 110}; }

private:
    void paint(QPainter& painter) const override;
    void paint_scale(QPainter& painter) const;
    void paint_series(QPainter& painter, int series) const;
    void paint_legend(QPainter& painter) const;
    Decimal value(int series, int category) const;
    QColor colour(int series) const;
    QRectF plot() const;
    QRectF slot(int category) const;

    Chart chart_;
    /// The scale has `steps_` rules, `step_` apart.
    Decimal step_ = 1;
    int steps_ = 1;
};

}  // namespace vuk::ui
