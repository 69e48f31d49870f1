/*
 * Draws a DayBar as a horizontal bar and turns mouse positions on it back into minutes and spans.
 * The geometry starts at bar(), which takes the labels, captions, shadow and spare room off the
 * widget's rectangle; x_of maps minutes onto its width, and the bands for spans and heading are
 * cut from it. Painting and hit testing both place spans through place_of, so a click meets what
 * is drawn. Once follow_pointer is called, mouse moves keep a marker and a last pointed time,
 * which a single click then hands on.
 */
#include "platform/ui/time_bar.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/base/date.h"
#include "platform/ui/tints.h"

namespace vuk::ui {

TimeBar::TimeBar(const QString& name) : PaintedView(name) { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed); }

void TimeBar::set_day(DayBar day) {
    day_ = std::move(day);
    // The title and the note decide the heading's height and so the size hint; the layout has to
    // ask for it again.
    updateGeometry();
    update();
}

void TimeBar::set_now(std::optional<int> minute) {
    day_.now = minute;
    update();
}

void TimeBar::compact() {
    labelled_ = false;
    updateGeometry();
}

void TimeBar::caption_times(std::vector<int> minutes) {
    labelled_ = false;
    captions_ = std::move(minutes);
    updateGeometry();
    update();
}

int TimeBar::captions_height() const { return captions_.empty() ? 0 : QFontMetrics(small_font()).height() + 2; }

// Measured in the usual small font even where heading() settles on a smaller one, because the size
// hint asks for the room that the full size needs. Two lines count only when the note goes below
// and neither text is empty.
int TimeBar::heading_height() const {
    if (day_.title.isEmpty() && day_.note.isEmpty()) return 0;
    const int lines = day_.note_below && !day_.note.isEmpty() && !day_.title.isEmpty() ? 2 : 1;
    return lines * QFontMetrics(small_font()).height();
}

TimeBar::Heading TimeBar::heading() const {
    Heading heading{small_font(), small_font(true), QFontMetrics(small_font()).height(), false};
    if (!day_.note_below || day_.note.isEmpty() || day_.title.isEmpty()) return heading;
    // The lines are set in the bar's height less a pixel above them, the font never below 8 pixels.
    const int room = qFloor(bar().height()) - 1;
    // Takes the largest font whose two lines fit: with 24 pixels of room, the first one whose line
    // is at most 12 high.
    for (int pixels = heading.font.pixelSize(); pixels >= 8; --pixels) {
        heading.font.setPixelSize(pixels);
        heading.bold.setPixelSize(pixels);
        heading.line = QFontMetrics(heading.font).height();
        heading.two_lines = 2 * heading.line <= room;
        if (heading.two_lines) return heading;
    }
    // On one line, as large as the bar's height allows.
    while (heading.font.pixelSize() < small_font().pixelSize() &&
           QFontMetrics(heading.font).height() < std::min(room, QFontMetrics(small_font()).height())) {
        // The search above ended at its smallest size, so the font grows again until its line
        // reaches the room or the usual line height. A step can overshoot the room by a little,
        // which heading_whole checks for.
        heading.font.setPixelSize(heading.font.pixelSize() + 1);
        heading.bold.setPixelSize(heading.font.pixelSize());
    }
    heading.line = QFontMetrics(heading.font).height();
    return heading;
}

void TimeBar::paint_heading(QPainter& painter) const {
    const Heading shown = heading();
    const QRectF first(bar().left() + 4, bar().top() + 1, bar().width() - 8, shown.line);
    painter.setPen(tint::ink);
    painter.setFont(shown.bold);
    draw_line_of_text(painter, first, Qt::AlignLeft, day_.title);
    painter.setFont(shown.font);
    if (shown.two_lines) {
        draw_line_of_text(painter, first.translated(0, shown.line), Qt::AlignLeft, day_.note);
    } else {
        // On one line the title comes first and the note gets what is left after it and a gap of 8
        // pixels, set against the right end.
        const int taken = QFontMetrics(shown.bold).horizontalAdvance(day_.title) + 8;
        draw_line_of_text(painter, first.adjusted(taken, 0, 0, 0), Qt::AlignRight, day_.note);
    }
}

bool TimeBar::heading_whole() const {
    const Heading shown = heading();
    const qreal width = bar().width() - 8;
    // Measured in the fonts that heading() chose for the present size, so the answer changes with
    // the bar. A title of 100 pixels and a note of 60 need 168 on one line, gap included, but only
    // 100 on two.
    const int title = QFontMetrics(shown.bold).horizontalAdvance(day_.title.trimmed());
    const int note = QFontMetrics(shown.font).horizontalAdvance(day_.note.trimmed());
    const int lines = shown.two_lines ? 2 : 1;
    if (lines * shown.line > bar().height() - 1) return false;
    return shown.two_lines ? std::max(title, note) <= width : title + (note > 0 ? note + 8 : 0) <= width;
}

QSize TimeBar::sizeHint() const {
    return {480, heading_height() + (labelled_ ? fontMetrics().height() + 34 : 24 + captions_height())};
}

QRectF TimeBar::bar() const {
    // The hours' labels are centred on their marks, so those at the ends reach past the bar and
    // need a margin. The half pixels put the outline on pixel centres.
    const qreal side = labelled_ ? 18.5 : 0.5;
    const QRectF whole =
        QRectF(rect()).adjusted(side, labelled_ ? fontMetrics().height() + 0.5 : captions_height() + 0.5, -side, -0.5);
    const int room = std::max(0, day_.room_after);
    const int shadow = day_.shadow.isValid() ? 2 : 0;
    // The lower edge is the given share of the widget's height, but leaves 2 pixels for a shadow.
    // A height of 40 gives 32 at 80 percent, and 38 at 100 percent with a shadow.
    const int bottom = std::min(qRound(height() * std::clamp(day_.height_percent, 0, 100) / 100.0), height() - shadow);
    // The room after the axis is taken off the right in proportion: with an axis of 600 minutes
    // and a room of 120, the bar gives up 120/720, a sixth of its width.
    return whole.adjusted(0, 0, -whole.width() * room / (day_.axis.minutes() + room) - shadow, bottom - height());
}

QRectF TimeBar::band() const { return bar().adjusted(0, heading_height() + 4, 0, -7); }

QRectF TimeBar::along_bottom(int pixels) const {
    const QRectF whole = bar();
    // The bar ends on a half pixel, so adding one half gives a whole pixel edge: a bottom of 39.5
    // becomes 40, and a strip of 10 pixels runs from 30 to 40. The strip is cut so as not to start
    // above the widget.
    const int edge = qRound(whole.bottom() + 0.5);
    const int shown = std::min(pixels, edge);
    return {whole.left(), static_cast<qreal>(edge - shown), whole.width(), static_cast<qreal>(shown)};
}

QRectF TimeBar::spans_band() const {
    // A strip height set for the spans goes before the insets of exact colours, and those before
    // the usual band below the heading.
    if (day_.bottom.spans > 0) return along_bottom(day_.bottom.spans);
    return day_.exact_colours ? bar().adjusted(0, day_.inset.top, 0, -day_.inset.bottom) : band();
}

qreal TimeBar::x_of(int minute) const { return bar().left() + day_.axis.share(minute) * bar().width(); }

TimeSpan TimeBar::drawn(const TimeSpan& span) const {
    // A span that starts at or after the axis's end is drawn in the room behind it, at the
    // shortest length whatever its own. Its start is held back so that a very late one does not
    // run out of that room.
    if (day_.room_after > 0 && span.start >= day_.axis.to) {
        const int last = day_.axis.to + std::max(0, day_.room_after - TimeAxis::shortest_drawn);
        return {std::min(span.start, last), TimeAxis::shortest_drawn};
    }
    return day_.axis.drawn(span.start, span.minutes);
}

// Both ends are rounded down in the same way, so two stretches that meet at a minute share an
// edge, with neither a gap nor an overlap.
QRectF TimeBar::stretch(const TimeSpan& span, const QRectF& within) const {
    const TimeSpan shown = drawn(span);
    return {QPointF(qFloor(x_of(shown.start)) + 0.5, within.top()),
            QPointF(qFloor(x_of(shown.end())) + 0.5, within.bottom())};
}

QRectF TimeBar::laid_out(const TimeSpan& span, const QRectF& within) const {
    // The width is the length at the scale, not the distance between the rounded ends: at a scale that is not whole
    // pixels those two can differ by one.
    const TimeSpan shown = drawn(span);
    // A span that begins at 10.2 and is 5.6 pixels long becomes 6 wide, although its ends rounded
    // down, 10 and 15, lie only 5 apart.
    return {qFloor(x_of(shown.start)) + 0.5, within.top(),
            static_cast<qreal>(qRound(shown.minutes * pixels_per_minute())), within.height()};
}

QRectF TimeBar::place_of(const TimeSpan& span) const { return laid_out(span, spans_band()); }

QPoint TimeBar::point_of(int minute) const { return {qRound(x_of(minute)), qRound(band().center().y())}; }

TimeBar::Hit TimeBar::hit_at(QPoint point) const {
    Hit hit{day_.axis.minute_at((point.x() - bar().left()) / bar().width())};
    for (const TimeSpan& span : day_.spans) {
        // The search goes on after a match because later spans are painted over earlier ones, so
        // the last match is the one on top. The half pixel tests the middle of the pixel.
        if (place_of(span).contains(point + QPointF(0.5, 0.5))) hit.span = span;
    }
    return hit;
}

QString TimeBar::tooltip_at(QPoint point) const {
    const Hit hit = hit_at(point);
    // A span's tooltip replaces the day's even when it is empty.
    const QString shown = hit.span ? hit.span->tooltip : day_.tooltip;
    if (!tells_time_) return shown;
    return shown.isEmpty() ? vuk::hhmm(hit.minute) : vuk::hhmm(hit.minute) + "\n" + shown;
}

void TimeBar::clicked(Click click, QPoint point) {
    Hit hit = hit_at(point);
    if (follows_pointer_ && click == Click::Single && pointed_) {
        // Only the minute is replaced; the span is still the one under the click. Double and right
        // clicks keep the minute under the mouse.
        hit.minute = *pointed_;
        pointed_shown_ = false;
        update();
    }
    fire(click == Click::Single ? click_ : click == Click::Double ? double_click_ : right_click_, hit);
}

void TimeBar::follow_pointer() {
    follows_pointer_ = true;
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
}

void TimeBar::mouseMoveEvent(QMouseEvent* event) {
    if (!follows_pointer_) return PaintedView::mouseMoveEvent(event);
    const int x = event->position().toPoint().x();
    // Whole pixels from the bar's left edge, and the minutes that they stand for, the seconds dropped.
    const int left = qRound(x_of(day_.axis.from));
    const int width = qRound(x_of(day_.axis.to)) - left;
    marker_x_ = x;
    pointed_shown_ = x - left > 0 && x - left < width;
    // Only reached strictly between the ends, so the width cannot be zero here. With an axis from
    // 360 of 960 minutes on 500 pixels, pixel 101 gives 360 + 193 = 553, which is 9:13. At or
    // beyond the ends the last time stays while the marker still moves.
    if (pointed_shown_) pointed_ = day_.axis.from + (x - left) * day_.axis.minutes() / width;
    update();
}

void TimeBar::paint_pointer(QPainter& painter) const {
    if (!marker_x_) return;
    const QRectF frame = bar();
    painter.fillRect(QRectF(*marker_x_, frame.top(), 1, frame.height()), tint::ink);
    if (!pointed_shown_ || !pointed_) return;
    painter.setFont(small_font(true));
    const QString time = vuk::hhmm(*pointed_);
    const int width = painter.fontMetrics().horizontalAdvance(time) + 6;
    const int height = painter.fontMetrics().height() + 2;
    // Its right edge 3 pixels left of the marker; on the marker's right where the bar has no room for it on the left.
    const int left = *marker_x_ - 3 - width >= 0 ? *marker_x_ - 3 - width : *marker_x_ + 4;
    // With the marker at 30 and a label 35 wide, the left place would begin at -8, so the label
    // begins at 34 instead.
    const QRect label(left, qRound(frame.center().y()) - height / 2, width, height);
    painter.fillRect(label, tint::paper);
    painter.setPen(tint::ink);
    painter.drawText(label, Qt::AlignCenter, time);
}

void TimeBar::paint(QPainter& painter) const {
    painter.setPen(Qt::NoPen);
    if (day_.shadow.isValid()) painter.fillRect(bar().adjusted(-0.5, -0.5, 0.5, 0.5).translated(2, 2), day_.shadow);
    // Without working hours the whole bar is plain paper. With them it starts out darker, and the
    // working hours are laid over it in paper or in their own softened colour.
    painter.setBrush(day_.working.empty() ? tint::paper : tint::blend(tint::stripe, tint::rule, 0.5F));
    painter.drawRoundedRect(bar(), 3, 3);
    for (const TimeSpan& span : day_.bands) {
        if (span.minutes > 0) {
            painter.fillRect(stretch(span, bar()), day_.exact_colours ? span.colour : tint::soften(span.colour));
        }
    }
    const QRectF lower = bar().adjusted(0, heading_height() > 0 ? heading_height() + 2 : 0, 0, 0);
    for (const TimeSpan& span : day_.working) {
        if (day_.bottom.working > 0) {
            // Laid out as the spans over them, so that a span of the same hours covers them exactly.
            painter.fillRect(laid_out(span, along_bottom(day_.bottom.working)), span.colour);
            continue;
        }
        painter.fillRect(stretch(span, lower), span.colour.isValid() ? tint::soften(span.colour) : tint::paper);
    }
    painter.setPen(tint::blend(tint::rule, tint::faint_ink, 0.3F));
    painter.setBrush(Qt::NoBrush);
    // The outline is drawn again because the fills above run square over its rounded corners and
    // edges.
    painter.drawRoundedRect(bar(), 3, 3);
    paint_hours(painter);
    paint_captions(painter);
    if (day_.ticks_above) paint_ticks_above(painter);

    for (const TimeSpan& span : day_.spans) {
        const QColor colour = span.colour.isValid() ? span.colour : tint::rule;
        const QRectF place = place_of(span);
        if (span.shadow.isValid()) painter.fillRect(place.translated(2, 2), span.shadow);
        // Exact colours and bottom strips get square boxes with a crisp black border; other spans
        // are softened and rounded. Antialiasing is switched off within save and restore, so that
        // it does not stay off for what follows.
        if (day_.exact_colours || day_.bottom.spans > 0) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(colour);
            painter.drawRect(place);
            painter.restore();
            continue;
        }
        const QColor fill = tint::soften(colour);
        painter.setPen(fill.darker(160));
        painter.setBrush(fill);
        painter.drawRoundedRect(place, 2, 2);
    }

    // Drawn after the spans, so that they do not cover the text; the current time and the pointer
    // come later still and lie over it.
    paint_heading(painter);
    painter.setPen(tint::faint_ink);
    if (day_.spans.empty()) draw_line_of_text(painter, band(), Qt::AlignHCenter, day_.empty_text);

    if (day_.now) {
        // A time outside the axis is shown at the nearer end instead of outside the bar.
        const qreal x = x_of(std::clamp(*day_.now, day_.axis.from, day_.axis.from + day_.axis.minutes()));
        const QRectF span = day_.bottom.now > 0 ? along_bottom(day_.bottom.now) : lower;
        painter.fillRect(QRectF(qRound(x) - day_.now_width / 2, span.top(), day_.now_width, span.height()),
                         tint::alarm);
    }
    if (follows_pointer_) paint_pointer(painter);
}

void TimeBar::paint_hours(QPainter& painter) const {
    const qreal hour_width = bar().width() * 60 / day_.axis.rows();
    // Labels thin out as hours get narrower: 960 minutes on 480 pixels make an hour 30 wide, so
    // only every second hour is labelled.
    const int labelled_every = hour_width >= 40 ? 60 : hour_width >= 20 ? 120 : 240;
    // Starts at the first half hour not before the axis: 370 gives 390, while 360 stays 360.
    for (int minute = (day_.axis.from + 29) / 30 * 30; minute <= day_.axis.to; minute += 30) {
        const bool landmark = minute == 12 * 60 || minute == 16 * 60;
        const int length = landmark ? 8 : minute % 60 == 0 ? 5 : 2;
        // On the pixel where the minute's point is.
        const int x = qRound(x_of(minute));
        if (day_.hour_marks && minute > day_.axis.from && minute < day_.axis.to) {
            painter.fillRect(QRect(x, qFloor(bar().bottom()) - length, landmark ? 2 : 1, length), tint::faint_ink);
        }
        // An end that falls on a whole hour is labelled even where the thinning would skip it.
        const bool at_end = minute % 60 == 0 && (minute == day_.axis.from || minute == day_.axis.to);
        if (!labelled_ || (minute % labelled_every != 0 && !at_end)) continue;
        painter.setFont(small_font(landmark));
        painter.setPen(tint::faint_ink);
        painter.drawText(QRectF(x - 25, 0, 50, bar().top()), Qt::AlignCenter, QString("%1:00").arg(minute / 60));
    }
}

void TimeBar::paint_ticks_above(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // Starts at the first whole hour after the axis begins, so neither end gets a tick: both 360
    // and 370 give 420.
    for (int minute = day_.axis.from / 60 * 60 + 60; minute < day_.axis.to; minute += 60) {
        const bool landmark = minute == 12 * 60 || minute == 16 * 60;
        const qreal x = qFloor(x_of(minute)) + 0.5, top = qFloor(bar().top()) - day_.inset.rise + 0.5;
        if (landmark) {
            painter.drawRect(QRectF(x - 1, top, 2, 4));  // 3 pixels wide and 5 high, border included
        } else {
            painter.drawLine(QPointF(x, top), QPointF(x, top + 3));
        }
    }
    painter.restore();
}

void TimeBar::paint_captions(QPainter& painter) const {
    painter.setFont(small_font());
    painter.setPen(tint::faint_ink);
    const qreal height = bar().top() - 1;
    for (int minute : captions_) {
        const qreal x = x_of(minute);
        // The first and last captions stay inside the bar's ends.
        const QRectF place = minute <= day_.axis.from ? QRectF(x, 0, 50, height)
                             : minute >= day_.axis.to ? QRectF(x - 50, 0, 50, height)
                                                      : QRectF(x - 25, 0, 50, height);
        // The alignment has to match the box chosen above: a caption at an end is set against its
        // own minute and runs inwards, one in between is centred on it.
        const Qt::Alignment side = minute <= day_.axis.from ? Qt::AlignLeft
                                   : minute >= day_.axis.to ? Qt::AlignRight
                                                            : Qt::AlignHCenter;
        // Hours are not padded but minutes are: 425 gives 7:05.
        painter.drawText(place, side | Qt::AlignBottom,
                         QString("%1:%2").arg(minute / 60).arg(minute % 60, 2, 10, QChar(u'0')));
    }
}

}  // namespace vuk::ui
