// How the timeline looks.
#include <QPainter>

#include "platform/base/date.h"
#include "platform/ui/timeline.h"
#include "platform/ui/tints.h"

namespace vuk::ui {
namespace {

constexpr int now_reach = 10;

/// So that a line one pixel wide falls on whole pixels.
QRectF crisp(const QRectF& box) { return box.adjusted(0.5, 0.5, -0.5, -0.5); }

// The colour comes in by value, so the shared constant a caller passes keeps its own alpha.
QColor translucent(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

/// A column's own colour, or the rule's softened.
QColor ground_of(const PlanColumn& column, bool exact_colours) {
    // Exact colours need a colour to be exact about: a column without one falls through to the
    // softened rule colour even then.
    if (exact_colours && column.colour.isValid()) return column.colour;
    // Three tenths of the way to white: a channel of 155 becomes 185.
    return tint::blend(column.colour.isValid() ? column.colour : tint::rule, tint::paper, 0.3F);
}

}  // namespace

QColor Timeline::shown(const QColor& colour) const { return plan_.exact_colours ? colour : tint::soften(colour); }

// The order of the calls is the stacking order: ground, bands, columns, working hours, scale,
// present moment, bookings, marks. The outline comes last, so that it stays visible over whatever
// it is dragged across.
void Timeline::paint(QPainter& painter) const {
    const QRectF all = area();
    painter.setPen(tint::rule);
    // Without a background of its own the plan lies on white. Otherwise the colour is taken as
    // given or moved seven tenths of the way to white, which turns a channel of 155 into 225.
    const QColor background = !plan_.background.isValid() ? tint::paper
                              : plan_.exact_colours       ? plan_.background
                                                          : tint::blend(plan_.background, tint::paper, 0.7F);
    painter.setBrush(background);
    painter.drawRect(crisp(rect()));
    // A reach of 0 counts as set and ends the bands flush with the columns. With none set they run
    // across the whole widget, less the one pixel of border on each side, which they would
    // otherwise paint over.
    const QRectF across = plan_.band_reach ? all.adjusted(-*plan_.band_reach, 0, *plan_.band_reach, 0)
                                           : QRectF(rect()).adjusted(1, 0, -1, 0);
    for (const TimeSpan& band : plan_.bands)
        painter.fillRect(stretch(band.start, band.minutes, across), shown(band.colour));
    for (int column = 0; column < std::ssize(plan_.columns); ++column) paint_column(painter, column);
    for (int column = 0; column < std::ssize(plan_.columns); ++column) paint_working(painter, column);
    paint_scale(painter);
    // The line of the present moment lies under the bookings, so that it never hides a booking's text.
    if (plan_.now && *plan_.now >= plan_.axis.from && *plan_.now <= plan_.axis.to) {
        const int y = qRound(y_of(*plan_.now));
        // Across the working-day band, which is 5 pixels wider than the columns on each side, and 5 pixels more.
        painter.fillRect(
            QRectF(all.left() - now_reach, y - plan_.now_width / 2, all.width() + 2 * now_reach, plan_.now_width),
            tint::alarm);
    }

    for (int column = 0; column < std::ssize(plan_.columns); ++column) {
        const std::vector<PlanFrame>& frames = plan_.columns[column].frames;
        // A later booking is painted over an earlier one, so the order of `frames` decides which
        // lies on top where two overlap.
        for (int index = 0; index < std::ssize(frames); ++index) {
            paint_frame(painter, frames[index], frame_box(column, index));
        }
    }

    painter.setFont(small_font(true));
    painter.setPen(plan_.exact_colours ? QColor(255, 0, 0) : tint::alarm);
    for (const DayPlan::Mark& mark : plan_.marks) {
        // The box is 16 pixels high and centred on the mark's minute, so the text stands level
        // with that time at the right edge of the widget.
        painter.drawText(QRectF(0, y_of(mark.minute) - 8, width() - 3, 16), Qt::AlignRight | Qt::AlignVCenter,
                         mark.text);
    }
    if (plan_.columns.empty()) {
        // The painter still has the small bold font of the marks, so the widget's own must be set
        // again.
        painter.setFont(font());
        painter.setPen(tint::faint_ink);
        painter.drawText(all, Qt::AlignCenter, plan_.empty_text);
    }
    // A booking being moved takes precedence: the pointer's outline is not drawn until the move
    // has ended.
    if (lifted_ || pointer_) paint_outline(painter, lifted_ ? lifted_->slot : *pointer_);
}

void Timeline::paint_column(QPainter& painter, int index) const {
    const PlanColumn& column = plan_.columns[index];
    const QRectF whole = column_rect(index);
    const bool exact = plan_.exact_colours && column.colour.isValid();
    const QColor colour = ground_of(column, plan_.exact_colours);
    // Painted before the ground, which leaves two pixels of it showing on the right and below. A
    // translucent ground also lets some of it through.
    if (column.shadow.isValid()) painter.fillRect(whole.translated(2, 2), column.shadow);
    // The alpha of 215 lets the bands painted earlier shine through; an exact colour is laid on as
    // given.
    painter.fillRect(whole, exact ? colour : translucent(colour, 215));

    const QRectF header = header_rect(index);
    // A valid header colour switches to the plan's own header style, where selection changes only
    // the fill and the title stays black. Otherwise the header takes the column's colour, and the
    // accent with white text when selected.
    if (plan_.header_colour.isValid()) {
        painter.setPen(tint::rule);
        painter.setBrush(column.selected ? plan_.selected_header_colour : plan_.header_colour);
        painter.drawRoundedRect(crisp(header), 3, 3);
        QFont caption = font();
        // Qt refuses a point size of zero or less, so 0 here means the widget's own size.
        if (plan_.header_points > 0) caption.setPointSize(plan_.header_points);
        painter.setFont(caption);
        painter.setPen(QColor(0, 0, 0));
    } else {
        painter.setPen(column.selected ? tint::accent : colour.darker(125));
        painter.setBrush(column.selected ? tint::accent : colour);
        painter.drawRoundedRect(crisp(header), 4, 4);
        painter.setPen(column.selected ? tint::paper : tint::ink);
        // The title has a margin of 2 pixels on each side, and 2 more are kept spare. A title 75
        // pixels wide in a header of 80 needs 81 and so gets the small font. It is measured in the
        // widget's font, whatever the painter holds.
        painter.setFont(fontMetrics().horizontalAdvance(column.title) + 6 > header.width() ? small_font() : font());
    }
    draw_line_of_text(painter, header.adjusted(2, 0, -2, 0), Qt::AlignHCenter, column.title);

    painter.setFont(small_font());
    painter.setPen(tint::faint_ink);
    // The note fills the gap between the header and the top of the column; the footer below gets
    // what is left under the column.
    draw_line_of_text(painter, {whole.left(), header.bottom(), whole.width(), whole.top() - header.bottom()},
                      Qt::AlignHCenter, column.note);
    painter.setFont(small_font(true));
    painter.setPen(column.footer_alarm ? tint::alarm : tint::ink);
    draw_line_of_text(painter, {whole.left(), whole.bottom(), whole.width(), height() - whole.bottom()},
                      Qt::AlignHCenter, column.footer);
}

void Timeline::paint_working(QPainter& painter, int index) const {
    const PlanColumn& column = plan_.columns[index];
    const QColor colour = ground_of(column, plan_.exact_colours);
    // The left edge stays put and only the width follows the percentage. A column of 100 pixels
    // has a lane of 96: 50 % makes it 48, and 150 % makes it 144, which ends 46 pixels past the
    // column. A negative percentage counts as 0.
    QRectF lane = column_rect(index).adjusted(2, 0, -2, 0);
    // Above 100 % the hours grow wider than the column.
    lane.setWidth(qRound(lane.width() * std::max(column.working_percent, 0) / 100));
    painter.setPen(plan_.exact_colours ? QColor(0, 0, 0) : colour.darker(125));
    for (const TimeSpan& span : column.working) {
        const QRectF box = stretch(span.start, span.minutes, lane);
        if (span.shadow.isValid()) painter.fillRect(box.translated(2, 2), span.shadow);
        painter.setBrush(span.colour.isValid() ? shown(span.colour) : tint::paper);
        painter.drawRect(crisp(box));
    }
}

void Timeline::paint_scale(QPainter& painter) const {
    const QRectF all = area();
    const qreal minute_height = all.height() / plan_.axis.rows();
    const int label_height = QFontMetrics(small_font()).height();
    // The closest spacing at which labels do not touch, with 60 as the last resort. For labels 14
    // pixels high, 1 pixel a minute gives one every 15 minutes, 0.5 gives 30 and 0.25 gives 60.
    const int labelled_every = minute_height * 15 >= label_height ? 15 : minute_height * 30 >= label_height ? 30 : 60;

    // Starts at the first multiple of five not before the axis: 422 gives 425, and 420 stays 420.
    // The tests for 10, 30 and 60 below rely on such multiples.
    for (int minute = (plan_.axis.from + 4) / 5 * 5; minute <= plan_.axis.to; minute += 5) {
        const qreal y = qRound(y_of(minute)) + 0.5;
        const bool hour = minute % 60 == 0;
        // Landmarks stand out by thickness on a marked scale, and by a darker line on the plain
        // one.
        const bool landmark = minute == 12 * 60 || minute == 16 * 60;
        if (minute % 30 == 0 && plan_.marked_scale) {
            // A line two pixels thick stands on whole pixels when it is centred between them.
            const qreal at = landmark ? y - 0.5 : y;
            painter.setPen(QPen(translucent(tint::ink, 110), landmark ? 2 : 1, hour ? Qt::SolidLine : Qt::DotLine));
            painter.drawLine(QPointF(all.left() - 4, at), QPointF(all.right(), at));
        } else if (minute % 30 == 0) {
            painter.setPen(QPen(translucent(tint::ink, landmark ? 110 : 42), 1, hour ? Qt::SolidLine : Qt::DotLine));
            painter.drawLine(QPointF(all.left() - 4, y), QPointF(all.right(), y));
        } else if (pointer_ && minute_height >= 0.6) {
            painter.setPen(translucent(tint::ink, 90));
            painter.drawLine(QPointF(all.left() - (minute % 10 == 0 ? 4 : 2), y), QPointF(all.left(), y));
        }
        // Only the label is skipped here; the line or tick for this minute has already been drawn.
        if (minute % labelled_every != 0) continue;
        if (plan_.marked_scale) {
            QFont bold = font();
            bold.setBold(true);
            painter.setFont(hour ? bold : small_font());
            painter.setPen(hour ? tint::ink : tint::faint_ink);
            painter.drawText(QRectF(hour ? 2 : 12, y - 10, all.left(), 20), Qt::AlignLeft | Qt::AlignVCenter,
                             hhmm(minute));
            continue;
        }
        painter.setFont(small_font(hour));
        painter.setPen(hour ? tint::ink : tint::faint_ink);
        painter.drawText(QRectF(0, y - 10, all.left() - 7, 20), Qt::AlignRight | Qt::AlignVCenter, hhmm(minute));
    }
}

void Timeline::paint_frame(QPainter& painter, const PlanFrame& frame, const QRectF& box) const {
    const qreal radius = frame.rounded ? 7 : 0;
    const bool exact = plan_.exact_colours;
    const QColor fill = shown(frame.colour.isValid() ? frame.colour : tint::rule);
    painter.setPen(Qt::NoPen);
    painter.setBrush(frame.shadow.isValid() ? frame.shadow : translucent(tint::ink, 36));
    painter.drawRoundedRect(box.translated(2, 2), radius, radius);
    painter.setPen(exact ? QColor(0, 0, 0) : fill.darker(160));
    painter.setBrush(fill);
    painter.drawRoundedRect(crisp(box), radius, radius);
    if (frame.confirmed) {
        // The default stripe is half as high as the booking but at least 3 pixels: 20 for a box of
        // 40, and 3 for a box of 4.
        const QSizeF stripe = frame.stripe.isEmpty() ? QSizeF(3, std::max(3.0, box.height() / 2)) : frame.stripe;
        painter.fillRect(QRectF(box.topLeft() + QPointF(2, 2), stripe), exact ? QColor(0, 0, 0) : tint::ink);
    }
    // The ink is chosen against the fill as shown, since softening can change which ink is
    // readable.
    paint_frame_text(painter, frame, box, exact ? QColor(0, 0, 0) : tint::ink_on(fill));

    if (frame.flag.isEmpty()) return;
    painter.setFont(small_font());
    const QFontMetrics metrics = painter.fontMetrics();
    QRectF tag(0, 0, metrics.horizontalAdvance(frame.flag.trimmed()) + 6, metrics.ascent() + 2);
    // By default the tag hangs over the upper edge, with its lowest 3 pixels inside the booking.
    tag.moveBottomRight(box.topRight() + QPointF(-2, 3));
    // A place given by the plan is relative to the booking's top right corner, so a negative x
    // lies to the left of that corner. It replaces the measured size as well as the position.
    if (!frame.flag_place.isEmpty()) tag = frame.flag_place.translated(box.topRight());
    const QColor tag_fill = frame.flag_colour.isValid() ? shown(frame.flag_colour) : tint::paper;
    painter.setPen(exact ? QColor(0, 0, 0) : tag_fill.darker(170));
    painter.setBrush(tag_fill);
    painter.drawRoundedRect(crisp(tag), 3, 3);
    painter.setPen(tint::ink_on(tag_fill));
    painter.drawText(tag, Qt::AlignCenter, frame.flag.trimmed());
}

void Timeline::paint_frame_text(QPainter& painter, const PlanFrame& frame, const QRectF& box, const QColor& ink) const {
    // The clip keeps long lines inside the booking. It has to be lifted again before the letter,
    // which stands outside the box.
    painter.save();
    painter.setClipRect(box.adjusted(1, 0, -1, 0));
    QFont bold = small_font(true);
    QFont plain = small_font();
    if (frame.small_print) {
        // As high as the bar within its frame, where the usual size is too high.
        bold.setPixelSize(std::clamp(qFloor(box.height()) - 3, 7, bold.pixelSize() - 2));
        plain.setPixelSize(bold.pixelSize());
    }
    painter.setFont(bold);
    // Measured in the bold font set just before, and used for the plain lines too, so that text
    // and marks keep one spacing.
    const qreal line_height = painter.fontMetrics().ascent() + 2;
    // A confirmed booking's text starts at 7, clear of the default stripe, which covers pixels 2
    // to 5.
    QRectF line(box.left() + (frame.confirmed ? 7 : 4), box.top() + 1, 0, std::min(line_height, box.height() - 1));
    line.setRight(box.right() - 2);

    const QColor red = plan_.exact_colours ? QColor(255, 0, 0) : tint::alarm.darker(125);

    // The marks keep their line when there is room for two.
    const int room =
        std::max(box.height() >= line_height - 3 ? 1 : 0, static_cast<int>((box.height() - 1) / line_height));
    // With lines of 12 pixels, a box of 25 has room for two, so the marks get the second. A box of
    // 24 has room for one: the text keeps it and the marks are dropped. A box of 9 still shows one
    // line, a lower one none.
    const bool marked = !frame.marks.isEmpty() && room > 1;
    const int count = std::min<int>(frame.lines.size(), room - (marked ? 1 : 0));
    painter.setFont(plain);
    painter.setPen(ink);
    for (int index = 0; index < count; ++index) {
        draw_line_of_text(painter, line, Qt::AlignLeft, frame.lines[index]);
        line.translate(0, line_height);
    }
    painter.setFont(bold);
    painter.setPen(red);
    // `line` has moved on past the last text drawn, so the marks follow directly beneath it, or
    // take the first line if there is no text.
    if (marked) draw_line_of_text(painter, line, Qt::AlignLeft, frame.marks);
    painter.restore();

    // The letter stands beside the bar, past its shadow.
    if (frame.letter.isEmpty()) return;
    // `restore` has also brought back the earlier font and pen, so both are set again.
    painter.setFont(bold);
    painter.setPen(red);
    const QRectF beside(box.right() + 4, box.top(), painter.fontMetrics().horizontalAdvance(frame.letter) + 2,
                        painter.fontMetrics().height());
    draw_line_of_text(painter, beside, Qt::AlignLeft, frame.letter);
}

void Timeline::paint_outline(QPainter& painter, const Slot& slot) const {
    // The box comes from the outline's own geometry; `slot` serves only for the times in the
    // label.
    const QRectF box = outline_rect();
    if (!lifted_) painter.fillRect(QRectF(box.left(), box.top(), area().width(), 1), tint::accent);
    // A booking being moved: a frame 3 pixels wide, with its start beside it.
    painter.setPen(QPen(tint::accent, lifted_ ? 3 : 2));
    painter.setBrush(translucent(tint::accent, 50));
    painter.drawRoundedRect(box, 5, 5);
    // Until the mouse or wheel has been used here, the pointer's outline appears without times.
    if (!lifted_ && !has_pointed_) return;

    const QString text =
        lifted_ ? hhmm(slot.start)
                : QString("%1 - %2  (%3 min)").arg(hhmm(slot.start), hhmm(slot.start + slot.minutes)).arg(slot.minutes);
    painter.setFont(small_font(true));
    QRectF label(box.right() + (lifted_ ? 2 : 4), box.top(), painter.fontMetrics().horizontalAdvance(text) + 12,
                 painter.fontMetrics().height() + 4);
    // A label that would leave the widget moves to the left of the outline, but never past the
    // left edge: 80 pixels wide beside a box at 50, it spans 0 to 80 and overlaps the box.
    if (label.right() > width()) label.moveRight(std::max(label.width(), box.left() - 4));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint::accent);
    painter.drawRoundedRect(label, 4, 4);
    painter.setPen(tint::paper);
    painter.drawText(label, Qt::AlignCenter, text);
}

}  // namespace vuk::ui
