// A day as the time bar and the timeline draw it. These are plain values, so that rules can work them out.
// All times are minutes since midnight. An `id` is the caller's own, and comes back with a click.
#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

namespace vuk {

struct TimeSpan {
    int start = 0;
    int minutes = 0;
    QColor colour;
    QString tooltip;
    int id = 0;
    /// When set, the span casts a shadow of this colour 2 pixels to its right and below it.
    QColor shadow;
    /// The caller's own texts, like `id`: what the span stands for, and a note on it. Neither is shown.
    QString tag, comment;

    int end() const { return start + minutes; }
};

/// The stretch of the day that is shown.
struct TimeAxis {
    static constexpr int shortest_drawn = 5;

    int from = 6 * 60;
    int to = 22 * 60;
    /// The end minute has a row of its own, as in the reservations' day: 06:00-22:00 is then 961 rows, not 960.
    bool end_row = false;

    int minutes() const { return std::max(1, to - from); }
    /// The minute rows the axis is divided into.
    int rows() const { return minutes() + (end_row ? 1 : 0); }
    /// 0 at the axis's start, 1 at the end of its last row.
    double share(int minute) const { return static_cast<double>(minute - from) / rows(); }
    /// The minute at that share of the axis; never outside it.
    int minute_at(double share) const { return from + std::clamp(qRound(share * rows()), 0, minutes()); }

    /// The span as it is drawn: cut to the axis, but never too short to be seen. One outside stays at the nearer end.
    TimeSpan drawn(int start, int length) const {
        const int first = std::clamp(start, from, from + minutes());
        return {first, std::max(shortest_drawn, std::min(start + length, to) - first)};
    }
    /// Where a booking that is dragged to `start` lands: on a full five minutes, or flush with an end of the axis.
    int landing(int start, int length) const {
        if (start + length > to) return std::max(from, to - length);
        return std::max(from, start - start % 5);
    }
    /// The nearest minute that is a whole number of steps after the axis's start, and before its end.
    int nearest(int minute, int step) const {
        return std::min(from + (minute - from + step / 2) / step * step, to - 1);
    }
};

/// What a TimeBar shows. A later span covers an earlier one.
struct DayBar {
    TimeAxis axis;
    std::vector<TimeSpan> spans;
    /// White, along the bottom, unless they have a colour.
    std::vector<TimeSpan> working;
    /// Fills the bar's whole height behind everything else, such as a gauge.
    std::vector<TimeSpan> bands;
    std::optional<int> now;
    /// How thick the current-time line is, in pixels.
    int now_width = 2;
    /// Written in the bar above the spans, the first in bold.
    QString title, note;
    /// Shown while there is no span.
    QString empty_text;
    QString tooltip;
    /// The half-hour ticks along the bottom edge.
    bool hour_marks = true;
    /// Minutes of room kept after the axis's end, outside the bar's frame: a span that starts at the end or later is
    /// drawn there, the shortest length at its own start, rather than cut to the end. 0 keeps every span on the axis.
    int room_after = 0;
    /// Spans and bands in exactly their colours, the spans with a black 1-pixel border and `inset` inside the bar's
    /// top and bottom; otherwise softened, on the band below the title.
    bool exact_colours = false;
    /// The full hours from the first after the axis's start to the last before its end marked from `inset.rise`
    /// pixels above the bar's top, 1 pixel wide and 4 high, 12:00 and 16:00 3 wide and 5 high.
    bool ticks_above = false;
    /// When set, in pixels: the working hours stand along the bar's bottom edge so high, the spans over them in
    /// exactly their colours so high, and the current-time line so high; each at most the bar's height.
    struct Bottom {
        int working = 0, spans = 0, now = 0;
    } bottom;
    /// Pixels: from the bar's top and bottom to the exactly coloured spans, and from the bar's top up to the ticks.
    struct Inset {
        int top = 4, bottom = 4, rise = 2;
    } inset;
    /// The share of the height that the bar takes from the top, for bars stacked with a gap between them.
    int height_percent = 100;
    /// A drop shadow 2 pixels right of and below the bar.
    QColor shadow;
    /// The note on its own line under the title rather than right of it.
    bool note_below = false;
};

/// A booking in a column of the timeline.
struct PlanFrame {
    int id = 0;
    int start = 0;
    int minutes = 0;
    QColor colour;
    /// As many as fit are shown.
    QStringList lines;
    /// The lines in a smaller font, for a booking too short for the usual one.
    bool small_print = false;
    /// In bold red under the lines.
    QString marks;
    /// In bold red just right of the frame.
    QString letter;
    QString tooltip;
    bool rounded = false;
    /// A dark stripe down the left edge, 3 pixels wide and half the bar high unless `stripe` gives its size.
    bool confirmed = false;
    QSizeF stripe;
    /// A coloured shadow, for a booking that must stand out.
    QColor shadow;
    /// A small tag on the top right corner, as big as its text unless `flag_place` gives where it stands, counted
    /// from that corner.
    QString flag;
    QColor flag_colour;
    QRectF flag_place;
};

struct PlanColumn {
    int id = 0;
    QString title;
    QString tooltip;
    /// The header is shown pressed.
    bool selected = false;
    QColor colour;
    /// When set, the column casts a shadow of this colour 2 pixels to its right and below it.
    QColor shadow;
    /// Small texts under the header and under the column.
    QString note, footer;
    QString footer_tooltip;
    bool footer_alarm = false;
    /// White unless they have a colour, and `working_percent` of the column wide.
    std::vector<TimeSpan> working;
    int working_percent = 100;
    /// A later frame covers an earlier one, but is set in so that both can be reached.
    std::vector<PlanFrame> frames;
};

/// What a Timeline shows.
struct DayPlan {
    /// A red text at the right edge, level with its minute.
    struct Mark {
        int minute = 0;
        QString text;
    };

    TimeAxis axis;
    QColor background;
    /// Across all columns, such as the opening hours.
    std::vector<TimeSpan> bands;
    /// When set, the bands reach so many pixels past the columns on each side rather than across the whole width.
    std::optional<int> band_reach;
    std::vector<PlanColumn> columns;
    std::vector<Mark> marks;
    std::optional<int> now;
    /// How thick the current-time line is, in pixels.
    int now_width = 2;
    /// Shown while there is no column.
    QString empty_text;
    /// When set, a column is so many percent of its pitch wide and the rest is the gap before the next.
    int column_percent = 0;
    /// When `frame_percent` is set, every booking stands `frame_left` pixels right of its column's left edge and is
    /// that share of the column wide, and overlapping bookings lie on one another; otherwise they are set in by turns.
    int frame_left = 0;
    int frame_percent = 0;
    /// The colours are those that users know the screen by: painted as given, not softened, with black frames;
    /// a column and its working hours cast their shadows in grey.
    bool exact_colours = false;
    /// The noon and 16:00 lines are twice as thick as the other hour lines; the full hours' times are in the usual
    /// size, the half hours' smaller and set in by 10 pixels.
    bool marked_scale = false;
    /// When valid, the headers are buttons of these colours, their captions black in `header_points` (0 for the
    /// usual size).
    QColor header_colour, selected_header_colour;
    int header_points = 0;
};

}  // namespace vuk
