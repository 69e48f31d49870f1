/*
 * Turns a day's bookings, working hours and calendar into drawing plans: columns, coloured bars,
 * captions, tooltips and load figures. day_window and working_day work out the hours to draw;
 * workstation_view and adviser_view then walk the columns, pick a bar's colour from status,
 * overlap and order, and build the bar from the stored row. Times are minutes since midnight, and
 * a booking's start that cannot be read counts as 6:00. Bookings must arrive in order of start,
 * because the overlap test compares neighbours only.
 */
#include "schedule/rules/day_layout.h"

#include <cmath>

#include "lib/work_calendar.h"
#include "platform/base/text.h"

namespace vuk::schedule {

namespace {

constexpr int default_from = 6 * 60;
constexpr int default_to = 22 * 60;
/// The gauge of a workstation's hours stands for this many hours at its full width.
constexpr double gauge_hours = 10;

const QColor overlap_red{255, 0, 0};
const QColor closed_grey{240, 240, 240};
/// Behind a column and its working hours, and behind a booking.
const QColor cell_shadow{192, 192, 192};
const QColor shadow_grey{128, 128, 128};
const QColor vip_blue{0, 0, 255};
constexpr int now_line_width = 5;
/// The working-day band is 5 pixels wider than the columns on each side.
constexpr int band_reach = 5;

QString one_decimal(double value) { return QString::number(value, 'f', 1); }

int start_of(const Schedul& row) { return minutes_of_day(row.godzina.trimmed()).value_or(default_from); }

// The remainder wraps past midnight: 23:30 plus 60 minutes is 1470, which becomes minute 30 of the
// day.
QString end_of(const Schedul& row) { return hhmm((start_of(row) + row.czas) % (24 * 60)); }

bool linked(const Schedul& row) { return row.zlecenie != 0 || !row.zlec_time.empty(); }

/// The colour of a bar, each rule overriding the one before.
QColor booking_colour(const DayBooking& booking, bool overlapping, bool by_order) {
    const Schedul& row = booking.row;
    QColor colour = status_colour(row.typ);
    if (overlapping) colour = overlap_red;
    // Both numbers must be set before the order has a say. From there it overrides even the
    // overlap red: an order whose status is not "N" greys the bar, with or without by_order.
    if (row.zlecenie != 0 && row.pozycja != 0) {
        if (booking.order && booking.order->status != "N") {
            colour = closed_grey;
        } else if (by_order) {
            // A missing order gives an empty state and so the orange of the last branch, as does
            // any state besides "Z" (green) and "O" (yellow).
            const QString state = booking.order ? booking.order->stat_obs : QString();
            colour = state == "Z" ? QColor(0, 255, 0) : state == "O" ? QColor(255, 255, 0) : QColor(255, 128, 0);
        }
    }
    return colour;
}

QString due_text(const DayBooking& booking) {
    if (booking.open_order && !booking.open_order->termin.empty()) {
        return "Termin wydania: " + booking.open_order->termin.text() + " " + booking.open_order->termin_g;
    }
    return "Termin wydania: niezdefiniowany";
}

/// The client, the contact and the stamps, which close every booking's tooltip.
QStringList tooltip_end(const DayBooking& booking, bool sales) {
    const Schedul& row = booking.row;
    QStringList lines;
    if (!sales) {
        lines << due_text(booking);
        if (row.pozycja != 0) lines << booking.vehicle;
    }
    if (row.klient != 0) lines << "Klient: [" + QString::number(row.klient) + "]   " + booking.client;
    lines << "Osoba do kontaktów: " + row.osoba.trimmed() + "  tel: " + row.tel_osoba.trimmed() << "";
    lines << QString(30, u'~');
    lines << "Zarejestrowano: " + row.time_rej.text() + booking.registered_by;
    if (!row.time_pot.empty()) lines << "Potwierdzono: " + row.time_pot.text() + booking.confirmed_by;
    if (!row.time_upd.empty()) lines << "Korygowano: " + row.time_upd.text() + booking.corrected_by;
    return lines;
}

/// A confirmed booking's stripe: half a pixel for each planned minute, within 5 and 500 pixels.
QSizeF stripe(double width, int minutes) { return {width, double(std::clamp(qRound(minutes / 2.0), 5, 500))}; }

QColor row_colour(int row) {
    static const QColor colours[] = {
        {216, 191, 216}, {255, 235, 205}, {220, 220, 220}, {240, 230, 140}, {255, 228, 225}};
    return colours[row % 5];
}

PlanFrame workstation_frame(const DayBooking& booking, const DayFrame& frame, const QColor& colour,
                            const QString& test_vehicle) {
    const Schedul& row = booking.row;
    const QString mark = row.oznaczenie.trimmed();
    const QString hours = one_decimal(row.czas / 60.0);
    PlanFrame drawn{.id = static_cast<int>(row.recno),
                    .start = start_of(row),
                    .minutes = row.czas,
                    .colour = colour,
                    .rounded = linked(row),
                    .confirmed = row.status == "P",
                    .shadow = row.vip == 1 ? vip_blue : shadow_grey};
    // The caption grows with the length of the booking. Up to 45 minutes one line has to carry the
    // start time; from 46 a second line shows start and end, from 60 a third shows kln_opis, and
    // from 90 the marks appear. A booking of 60 minutes thus gets three lines and no marks.
    const QString head = row.czas > 45 ? mark : mark + " " + row.godzina;
    drawn.lines << (head + "  =" + hours + " h   (" + QString::number(row.klient) + "-" + row.kln_opis.trimmed() +
                    ") " + row.opis.trimmed())
                       .left(255);
    if (row.czas > 45) drawn.lines << row.godzina + " - " + end_of(row);
    if (row.czas > 59) drawn.lines << row.kln_opis.trimmed();
    if (row.czas > 89) drawn.marks = row.znak.trimmed();

    QStringList tip{"Kod wizyty: " + row.wizyta.trimmed(), frame.sales ? test_vehicle : QString()};
    tip << row.godzina + "   " + row.oznaczenie.leftJustified(10) + "   Planowany czas: " + hours +
               " godz.  tj.do: " + end_of(row);
    tip << row.opis.trimmed() << "---" << row.uwagi.trimmed();
    tip << tooltip_end(booking, frame.sales);
    drawn.tooltip = tip.join(u'\n');

    const auto& order = booking.open_order;
    if (order && order->termin == frame.day && !frame.sales) {
        drawn.flag = " " + order->termin_g;
        drawn.flag_place = QRectF(-5 - 27, -7, 27, 11);  // 5 pixels in from the bar's right edge and 7 above it
        const auto due_minute = minutes_of_day(order->termin_g.trimmed());
        // Seconds until the due time, negative once it has passed; an unreadable time counts as
        // midnight. Due at 14:00 and seen at 13:15, 2700 seconds are left, which is yellow;
        // exactly 30 minutes is already red.
        const qint64 seconds_left = DateTime(order->termin) + due_minute.value_or(0) * 60 - frame.now;
        drawn.flag_colour = seconds_left > 60 * 60   ? QColor(255, 255, 255)
                            : seconds_left > 30 * 60 ? QColor(255, 255, 0)
                                                     : QColor(255, 0, 0);
    }
    return drawn;
}

/// White, with a shadow, unless `colour` says otherwise.
std::vector<TimeSpan> hours_of(const ColumnDay& column, const QColor& colour = QColor(255, 255, 255),
                               const QColor& shadow = cell_shadow) {
    std::vector<TimeSpan> spans;
    for (const Grafik& row : column.hours) {
        spans.push_back({.start = minutes_of_day(row.godzina.trimmed()).value_or(default_from),
                         .minutes = row.czas,
                         .colour = colour,
                         .shadow = shadow});
    }
    return spans;
}

// Sums the stored lengths, so two bookings at the same time count twice and the load can pass 100
// %.
int planned_minutes(const ColumnDay& column) {
    int minutes = 0;
    for (const DayBooking& booking : column.bookings) minutes += booking.row.czas;
    return minutes;
}

int working_minutes(const ColumnDay& column) {
    int minutes = 0;
    for (const Grafik& row : column.hours) minutes += row.czas;
    return minutes;
}

}  // namespace

// Remembers the previous bar's bottom, so it must be called once per booking, in order of start,
// with a fresh OverlapCheck for each column. It measures the span that axis.drawn returns, in
// pixels. With 2 pixels a minute, a tolerance of 3 and an axis from 6:00, a bar drawn from 8:00 to
// 9:00 ends at 360; one at 8:55 starts at 350 and overlaps by 10, while one at 8:59 starts at 358
// and is within the tolerance.
bool OverlapCheck::overlaps(int start, int minutes) {
    const TimeSpan drawn = frame_.axis.drawn(start, minutes);
    const double top = (drawn.start - frame_.axis.from) * frame_.pixels_per_minute;
    const double bottom = top + std::round(drawn.minutes * frame_.pixels_per_minute);
    const bool over = previous_bottom_ && *previous_bottom_ - top > tolerance_;
    previous_bottom_ = bottom;
    return over;
}

// Falls back to 6:00-22:00 as a whole when either setting cannot be read or the window is no
// longer than four hours: 8:00 to 12:00 is refused, 8:00 to 12:01 is kept. This also rules out a
// window that ends before it starts.
TimeAxis day_window(const GrfSettings& settings) {
    const auto from = minutes_of_day(settings.grf_od.trimmed());
    const auto to = minutes_of_day(settings.grf_do.trimmed());
    if (!from || !to || *to - *from <= 4 * 60) return {.from = default_from, .to = default_to, .end_row = true};
    return {.from = *from, .to = *to, .end_row = true};
}

// Works in two stages: the calendar's hours are checked against 6:00 to 22:00, then cut to the
// window. Without a month row the defaults stand in. window.from must not be above window.to, as
// std::clamp requires.
TimeSpan working_day(const std::optional<FreeDay>& month, Date day, const TimeAxis& window) {
    int open = default_from;
    int close = default_to;
    if (month) {
        const CalendarDay hours = day_of(*month, day.day());
        const auto within = [](const QString& text, int otherwise) {
            const auto minute = minutes_of_day(text.trimmed());
            // Each end is replaced on its own: "05:30" to "16:00" becomes 6:00 to 16:00.
            return minute && *minute >= default_from && *minute <= default_to ? *minute : otherwise;
        };
        open = within(hours.from, default_from);
        close = within(hours.to, default_to);
    }
    open = std::clamp(open, window.from, window.to);
    close = std::clamp(close, window.from, window.to);
    // A day whose closing is not after its opening still gets a band of the shortest drawn height
    // instead of an empty or negative one.
    return {open, std::max(TimeAxis::shortest_drawn, close - open), QColor(240, 255, 200)};
}

std::optional<int> now_line(const DayFrame& frame) {
    // Only today has a line. Outside the axis it sticks to the edge: at 5:00 on an axis from 6:00
    // it is put at 6:00.
    if (frame.now.date() != frame.day) return std::nullopt;
    return std::clamp(frame.now.seconds_of_day() / 60, frame.axis.from, frame.axis.to);
}

// Counts schedules from 1, unlike schedule_index, which counts from 0. Numbers out of range take
// the colour of the nearest schedule.
QColor schedule_colour(int schedule) {
    static const QColor colours[] = {{240, 240, 240}, {240, 240, 127}, {240, 127, 127}, {127, 127, 240}};
    return colours[std::clamp(schedule, 1, schedules) - 1];
}

void place_as_advisers(DayPlan& plan) {
    plan.column_percent = 90;
    plan.frame_left = 12;
    plan.frame_percent = 70;
}

QString entry_kind_name(const QString& kind) {
    if (kind == "P") return "Przyjęcie pojazdu";
    if (kind == "W") return "Wydanie pojazdu";
    return {};
}

// Builds one column for each pair of shown[i] and columns[i], so both lists must follow the same
// order; the surplus of the longer one is dropped. The working and planned minutes added up on the
// way give the day's totals at the end.
WorkstationView workstation_view(const GrfSettings& settings, const DayFrame& frame,
                                 const std::vector<Workstation>& shown, const std::vector<ColumnDay>& columns,
                                 const std::set<int>& selected) {
    WorkstationView view;
    const QString group = letter_of(frame.schedule);
    view.caption = frame.sales ? "Grafik [" + group + "] - rezerwacje - pojazdy testowe"
                               : "Grafik [" + group + "] - rezerwacje - mechanicy  ";
    DayPlan& plan = view.plan;
    plan.axis = frame.axis;
    plan.background = schedule_colour(frame.schedule);
    plan.bands = {frame.opening};
    plan.band_reach = band_reach;
    plan.now = now_line(frame);
    plan.now_width = now_line_width;
    plan.marked_scale = true;
    plan.empty_text = "Brak stanowisk do pokazania";
    plan.exact_colours = true;

    int day_working = 0;
    int day_planned = 0;
    const bool by_order = colours_by_order(settings, frame.schedule);
    // The divisor is at least 1, so a day without workstations does not divide by zero.
    const double pitch = frame.columns_width / double(std::max<std::size_t>(1, std::min(shown.size(), columns.size())));
    for (std::size_t index = 0; index < shown.size() && index < columns.size(); ++index) {
        const Workstation& place = shown[index];
        const ColumnDay& day = columns[index];
        const int productivity = settings.grf_prc.value(place.number, 100);
        PlanColumn column{.id = place.number,
                          .title = place.name,
                          .tooltip = place.name + "\n" + settings.grf_ops.value(place.number) + "\n" +
                                     settings.grf_rej.value(place.number),
                          .selected = selected.contains(place.number),
                          .colour = row_colour(place.row),
                          .shadow = cell_shadow,
                          .working = hours_of(day),
                          .working_percent = productivity};
        OverlapCheck overlap(frame, settings.grf_tol);
        for (const DayBooking& booking : day.bookings) {
            QColor colour =
                booking_colour(booking, overlap.overlaps(start_of(booking.row), booking.row.czas), by_order);
            // Comes after booking_colour and so beats its result, the overlap red and the order's
            // colours included.
            if (booking.open_order && !booking.open_order->time_myj.empty()) colour = QColor(0, 255, 255);
            column.frames.push_back(workstation_frame(booking, frame, colour, day.test_vehicle));
            // The stripe's width depends on the pitch, which workstation_frame does not get, so it
            // is added afterwards. 45 minutes give 22.5, rounded to 23 pixels; 8 minutes give 4,
            // raised to 5.
            if (column.frames.back().confirmed) column.frames.back().stripe = stripe(pitch / 40, booking.row.czas);
        }
        const int working = working_minutes(day);
        const int planned = planned_minutes(day);
        day_working += working;
        day_planned += planned;
        if (!frame.sales) {
            // Without working hours the load is 0, even if there are bookings. 400 planned of 480
            // working minutes is 83 %, which sets the alarm; exactly 80 does not.
            const int load = working == 0 ? 0 : qRound(planned * 100.0 / working);
            column.note = QString::number(productivity) + " %";
            column.footer = QString::number(load) + "%";
            column.footer_tooltip = "planowane obciążenie stanowiska";
            column.footer_alarm = load > 80;
        }
        plan.columns.push_back(std::move(column));
    }

    const int drawn = static_cast<int>(plan.columns.size());
    // The workstations' buttons: green while chosen, their names smaller the more there are.
    plan.header_colour = QColor(224, 223, 227);
    plan.selected_header_colour = QColor(0, 255, 0);
    plan.header_points = drawn < 9 ? 9 : drawn < 15 ? 8 : 7;
    // The share of the opening band that the working hours cover: two columns, a band of 600
    // minutes and 960 working minutes give 80 %. No columns or a band of no length gives 0, and
    // the load text then shows the planned share alone.
    const int nominal =
        frame.opening.minutes * drawn == 0 ? 0 : qRound(day_working * 100.0 / (frame.opening.minutes * drawn));
    const int planned = day_working == 0 ? 0 : qRound(day_planned * 100.0 / day_working);
    view.load = nominal != 0 ? QString("%1%  /  %2%").arg(nominal).arg(planned) : QString("%1%").arg(planned);
    view.load_alarm = planned > 80;
    return view;
}

namespace {

PlanFrame adviser_frame(const DayBooking& booking, const QColor& colour) {
    const Schedul& row = booking.row;
    PlanFrame drawn{.id = static_cast<int>(row.recno),
                    .start = start_of(row),
                    .minutes = row.czas,
                    .colour = colour,
                    .letter = row.typ_zap.trimmed(),
                    .rounded = linked(row),
                    .confirmed = row.status == "P",
                    .stripe = stripe(1, row.czas)};
    // A visit that lacks its reception, its release or its work stands out.
    drawn.small_print = row.czas < short_caption_minutes;
    // Too few rows beat the VIP mark: a VIP visit with two rows gets the red shadow, not the blue
    // one.
    drawn.shadow = booking.visit_rows < 3 ? QColor(255, 0, 0) : row.vip == 1 ? vip_blue : shadow_grey;
    drawn.lines << (row.oznaczenie.trimmed() + " " + row.godzina + "  =" + QString::number(row.czas) + " min.   (" +
                    QString::number(row.klient) + "-" + row.kln_opis.trimmed() + ") " + row.opis.trimmed())
                       .left(255);
    QStringList tip{entry_kind_name(row.typ_zap.trimmed()) + ", kod wizyty: " + row.wizyta.trimmed()};
    tip << row.godzina + "   " + row.oznaczenie + "   Planowany czas: " + QString::number(row.czas) +
               " min  tj.do: " + end_of(row);
    tip << row.opis.trimmed() << "---" << row.uwagi.trimmed();
    tip << tooltip_end(booking, false);
    drawn.tooltip = tip.join(u'\n');
    return drawn;
}

// Sums up a workstation's day in one bar: its hours, its bookings as spans and a gauge of hours.
// The tooltip is collected along the way: working hours, a blank line, then the bookings.
DayBar mechanics_bar(const GrfSettings& settings, const DayFrame& frame, const Workstation& place,
                     const ColumnDay& day) {
    DayBar bar{.axis = frame.axis, .now = now_line(frame), .now_width = 3};
    bar.bottom = {.working = 15, .spans = 25, .now = 10};
    bar.height_percent = 90;
    bar.shadow = QColor(192, 192, 192);
    bar.note_below = true;
    QStringList tip;
    for (const Grafik& row : day.hours) {
        tip << row.data.text() + " od: " + row.godzina + ", czas pracy: " + one_decimal(row.czas / 60.0) + "h";
    }
    bar.working = hours_of(day, QColor(255, 255, 255), QColor());
    tip << "";
    for (const DayBooking& booking : day.bookings) {
        const Schedul& row = booking.row;
        const QString line = row.godzina + ", czas: " + one_decimal(row.czas / 60.0) +
                             "h, pojazd: " + row.oznaczenie.trimmed() + " " + row.poj_opis.trimmed();
        tip << line;
        bar.spans.push_back({start_of(row), row.czas, QColor(192, 192, 192), line, static_cast<int>(row.recno)});
    }
    // Planned time is taken off what available_hours returns, not off the raw working hours. The
    // remainder can go below zero; the note prints it so, while the gauge stops at 0.
    const double available = available_hours(settings, place.number, working_minutes(day) / 60.0);
    const double left = available - planned_minutes(day) / 60.0;
    // Scales hours to the axis and lets the span finish at the axis end. On 6:00 to 22:00, which
    // is 960 minutes, 8 hours become 768 minutes starting at 552; more than 10 hours look like 10.
    const auto gauge = [&](double hours, const QColor& colour) {
        const int minutes = qRound(frame.axis.minutes() * std::clamp(hours, 0.0, gauge_hours) / gauge_hours);
        return TimeSpan{frame.axis.to - minutes, minutes, colour};
    };
    bar.bands = {gauge(gauge_hours, closed_grey), gauge(available, QColor(255, 255, 0)),
                 gauge(left, QColor(0, 255, 0))};
    bar.title = "[" + QString::number(place.number) + "]   " + settings.grf_naz.value(place.number);
    bar.note = "dostępne: " + one_decimal(available) + " h,  pozostało: " + one_decimal(left) + " h";
    bar.tooltip = tip.join(u'\n');
    // The tick scale comes with the bookings: a row without any shows only its working hours.
    bar.hour_marks = !day.bookings.empty();
    return bar;
}

}  // namespace

// Fills the plan from advisers, and a separate list of bars from shown and workstations, which are
// matched by position as in workstation_view. An adviser's name is looked up by the column number.
AdviserView adviser_view(const GrfSettings& settings, const DayFrame& frame, const std::vector<ColumnDay>& advisers,
                         const std::vector<Workstation>& shown, const std::vector<ColumnDay>& workstations) {
    AdviserView view;
    view.caption = "Grafik [" + letter_of(frame.schedule) + "] - rezerwacje - doradcy serwisowi";
    DayPlan& plan = view.plan;
    plan.axis = frame.axis;
    plan.background = schedule_colour(frame.schedule);
    plan.bands = {frame.opening};
    plan.band_reach = band_reach;
    plan.now = now_line(frame);
    plan.now_width = now_line_width;
    plan.marked_scale = true;
    plan.empty_text = "Brak doradców w tym grafiku";
    plan.exact_colours = true;
    place_as_advisers(plan);

    const bool by_order = colours_by_order(settings, frame.schedule);
    for (const ColumnDay& day : advisers) {
        const QString name = column_name(settings, day.number);
        PlanColumn column{.id = day.number,
                          .title = name,
                          .tooltip = name,
                          .shadow = cell_shadow,
                          .working = hours_of(day),
                          .working_percent = 70};
        // Declared inside the loop so that the first booking of a column is not compared with the
        // last one of the column before.
        OverlapCheck overlap(frame, settings.grf_tol);
        for (const DayBooking& booking : day.bookings) {
            column.frames.push_back(adviser_frame(
                booking, booking_colour(booking, overlap.overlaps(start_of(booking.row), booking.row.czas), by_order)));
        }
        plan.columns.push_back(std::move(column));
    }
    for (std::size_t index = 0; index < shown.size() && index < workstations.size(); ++index) {
        view.mechanics.push_back(mechanics_bar(settings, frame, shown[index], workstations[index]));
    }
    return view;
}

}  // namespace vuk::schedule
