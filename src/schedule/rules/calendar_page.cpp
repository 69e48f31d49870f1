/*
 * Builds the month calendar of one owner as plain geometry: boxes, bars, ticks and tooltips that a
 * view can draw and hit-test. The months are stacked downwards, each layout returning the top of
 * the next, and each day becomes a cell filled from the owner's stored month row. For employees
 * and workstations the cell's width is a time axis over the schedule's hours, and the bars are
 * placed on it. The program code in `glob_sys` decides where the bars come from: CRM tasks,
 * schedule bookings, time-clock records or the working hours alone. Captions, week numbers and the
 * employee's schedule column are worked out here too.
 */
#include "schedule/rules/calendar_page.h"

#include <cmath>

#include "crm/rules/day_bar.h"
#include "lib/codes.h"
#include "lib/dates.h"
#include "platform/base/text.h"
#include "schedule/rules/day_rows.h"
#include "schema/jaq/prac.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/grafik.h"
#include "schema/vuk/lista_zl.h"

namespace vuk::schedule {

namespace {

constexpr int origin = 10;
constexpr int week_pitch = 110;
const QColor working_bar(255, 255, 0);
const QColor clock_bar(245, 222, 179);  // the bars' usual colour, where no booking type gives another

// Gives nothing both when the employee file is not at hand and when the number is not in it. A
// caller that must tell the two apart has to ask for the file itself, as `calendar_caption` does.
std::optional<jaq::Prac> central_employee(const Context& ctx, int employee) {
    const auto file = ctx.central_employees();
    if (!file) return std::nullopt;
    return file->match(jaq::Prac::by::prac1, {employee}).first();
}

QString task_tooltip(const Context& ctx, const Crm& task) {
    const int start = minutes_of_day(task.termin_g).value_or(0);
    // The end wraps at midnight and carries no date: a task at 23:30 for 60 minutes is shown as
    // ending at 00:30.
    const int end = (start + task.czas) % (24 * 60);
    // The client's line stays in the list, though empty, when the task has no client, so the lines
    // below keep their places.
    QStringList lines{task.termin.text(),
                      task.termin_g + "   Planowany czas: " + QString::number(task.czas) +
                          " min  tj.do: " + strzero(end / 60, 2) + ":" + strzero(end % 60, 2),
                      task.kontrahent == 0 ? QString() : crm::crm_client_name(ctx, task.kontrahent).value_or(""),
                      "",
                      task.tresc.trimmed(),
                      "---",
                      task.komentarz.trimmed()};
    const auto employee = central_employee(ctx, task.pracownik);
    lines << "Pracownik: " + (employee ? employee->imie.trimmed() + "  " + employee->nazwisko.trimmed() : QString());
    lines << ""
          << "Zarejestrowano: " + task.time_rej.text() + user_names(ctx, task.user_rej);
    if (!task.time_akt.empty()) lines << "Potwierdzono: " + task.time_akt.text() + user_names(ctx, task.user_akt);
    if (!task.time_upd.empty()) lines << "Korygowano: " + task.time_upd.text() + user_names(ctx, task.user_upd);
    return lines.join(u'\n') + "\n";
}

// Maps minutes of the day to pixels inside a cell. With 06:00 to 22:00 the 120 pixels cover 960
// minutes, 0.125 a minute, so 08:00 lies at x 15. `to` must be greater than `from`, or the scale
// divides by zero; `lay_out_month` checks this before it adds bars. Minutes before the window give
// 0, while those after it are not cut and run past the cell's width.
struct Window {
    int from = 0;
    int to = 0;
    double scale() const { return double(calendar_cell_width) / (to - from); }
    int x(int minute) const { return int(std::lround(std::max(0, minute - from) * scale())); }
};

/// The day's working hours in minutes: the schedule's hours of the employee's place, or the calendar's own hours of
/// the day for a workstation and under the program codes that keep no schedule of their own.
std::optional<std::pair<int, int>> working_minutes(const Context& ctx, const CalendarCell& cell, const QString& kind,
                                                   int owner) {
    if (kind == CalendarOwner::Workstation || ctx.glob_sys == "DUQ" || ctx.glob_sys == "YEQ") {
        const auto from = minutes_of_day(cell.stored.from);
        const auto to = minutes_of_day(cell.stored.to);
        if (!from || !to) return std::nullopt;
        return std::pair{*from, *to};
    }
    // The employee number leads to a schedule column, and the column with the day leads to its
    // hours. No column, no row for the day or a length of 0 means that no working bar is drawn.
    const auto column = schedule_column_of(ctx.settings.grf, owner);
    const auto hours =
        column ? ctx.table<Grafik>().match(Grafik::by::grafik1, {*column, cell.day}).first() : std::optional<Grafik>();
    if (!hours || hours->czas <= 0) return std::nullopt;
    const int start = minutes_of_day(hours->godzina).value_or(0);
    return std::pair{start, start + hours->czas};
}

QColor booking_colour(const QString& type) {
    // Type "4" lies outside the statuses "0" to "3" that have captions, so it gets its colour here
    // before the common status colours are asked.
    if (type == "4") return {127, 127, 0};
    return status_colour(type);
}

/// Under the family's other program codes the bars are the employee's bookings in the schedule.
void add_bookings(const Context& ctx, CalendarCell& cell, int employee, const Window& window) {
    const auto column = schedule_column_of(ctx.settings.grf, employee);
    if (!column) return;
    for (const Schedul& booking : column_bookings(ctx, *column, cell.day)) {
        const int start = minutes_of_day(booking.godzina).value_or(0);
        // Skips a booking that lies wholly outside the window. One that just touches an edge
        // stays: with a window from 06:00, a booking from 05:00 to 06:00 is kept.
        if (start + booking.czas < window.from || start > window.to) continue;
        const int end = (start + booking.czas) % (24 * 60);
        const QString tooltip = booking.godzina + " - " + strzero(end / 60, 2) + ":" + strzero(end % 60, 2) + "\n" +
                                booking.kln_opis.trimmed() + "\n" + booking.poj_opis.trimmed() + "\n" +
                                booking.opis.trimmed();
        const int width = int(std::lround(booking.czas * window.scale()));
        // The width is at least one pixel, so a booking of no or very few minutes can still be
        // seen and pointed at.
        cell.bars.push_back({QRect(cell.box.left() + window.x(start), cell.box.top() + 40, std::max(1, width), 50),
                             booking_colour(booking.typ), tooltip, booking.zlecenie != 0});
    }
}

/// Under the time-clock program's code the bars are the employee's working days as the time clock holds them, each
/// from clocking in to clocking out; one still running today runs to now.
void add_clock_records(const Context& ctx, CalendarCell& cell, int employee, const Window& window) {
    for (const ListaZl& record : ctx.table<ListaZl>().match(ListaZl::by::lista_z3, {cell.day, employee}).all()) {
        if (record.zlecenie != WorkTimeCode::Attendance) continue;
        const auto start = minutes_of_day(record.start);
        const bool running = record.stop.trimmed().isEmpty();
        // A record with no stop has an end only on today's cell. On another day the end stays
        // empty and the record is skipped below, since nothing tells how long the work lasted.
        const auto end = running
                             ? (cell.day == ctx.today() ? std::optional(ctx.now().seconds_of_day() / 60) : std::nullopt)
                             : minutes_of_day(record.stop);
        if (!start || !end || *end < window.from || *start > window.to) continue;
        // A stop earlier than the start counts as no length, which the minimum width then turns
        // into a bar one pixel wide.
        const int width = int(std::lround(std::max(0, *end - *start) * window.scale()));
        cell.bars.push_back(
            {QRect(cell.box.left() + window.x(*start), cell.box.top() + 40, std::max(1, width), 50), clock_bar, {}});
    }
}

/// A short mark at each full hour of the window, taller and wider at 12, 15 and 18 o'clock.
void add_hour_ticks(CalendarCell& cell, const Window& window) {
    // Rounds the window's start up to a full hour: from 06:30, 390 minutes, (390 + 59) / 60 gives
    // 7, so the first mark is at 7 o'clock.
    for (int hour = (window.from + 59) / 60; hour * 60 <= window.to; ++hour) {
        const bool long_mark = hour == 12 || hour == 15 || hour == 18;
        const int height = long_mark ? 12 : 6;
        const int width = long_mark ? 2 : 1;
        // The mark of the window's last hour stands inside the cell's right edge.
        const int left = std::min(cell.box.left() + window.x(hour * 60), cell.box.right() + 1 - width);
        cell.ticks.push_back(QRect(left, cell.box.bottom() + 1 - height, width, height));
    }
}

// Adds the working hours first, so that bar precedes the bookings, tasks or clock records in the
// cell's list. After that the program code picks one source for the rest, and the early returns
// keep the sources from mixing.
void add_bars(const Context& ctx, CalendarCell& cell, const QString& kind, int employee, const Window& window) {
    const QRect& box = cell.box;
    if (cell.stored.kind == DayKind::Working) {
        if (const auto hours = working_minutes(ctx, cell, kind, employee)) {
            // The hours are cut to the window on both sides, so this bar stays inside the cell,
            // and hours wholly outside the window give none.
            const int start = std::max(window.from, hours->first);
            const int end = std::min(window.to, hours->second);
            if (end > start) {
                cell.bars.push_back({QRect(box.left() + window.x(start), box.top() + 25,
                                           window.x(end) - window.x(start), box.height() - 25),
                                     working_bar,
                                     {}});
            }
        }
    }
    const bool own_codes = ctx.glob_sys == "VUK" || ctx.glob_sys == "JAQ";
    if (!own_codes && ctx.glob_sys != "DUQ" && cell.stored.kind == DayKind::Working) add_hour_ticks(cell, window);
    if (ctx.glob_sys == "YEQ") {
        if (kind == CalendarOwner::Employee) add_clock_records(ctx, cell, employee, window);
        return;
    }
    if (ctx.glob_sys == "DUQ") return;  // the working hours alone
    if (!own_codes) return add_bookings(ctx, cell, employee, window);
    // Under the showroom's code its own CRM table holds the tasks.
    const auto tasks = crm::own_crm(ctx);
    if (!tasks) return;
    for (const Crm& task : tasks->match(Crm::by::crm8, {employee, cell.day}).all()) {
        // A task with a deletion stamp is still found through the index, so it has to be passed
        // over here.
        if (!task.time_del.empty()) continue;
        const int start = minutes_of_day(task.termin_g).value_or(0);
        if (start + task.czas < window.from || start > window.to) continue;
        const int width = int(std::lround(task.czas * window.scale()));
        cell.bars.push_back({QRect(box.left() + window.x(start), box.top() + 40, std::max(1, width), 50),
                             crm::day_bar_colour(task, ctx.today()), task_tooltip(ctx, task)});
    }
}

/// Lays out one month from `top`, and gives the top of the next.
int lay_out_month(Context& ctx, const CalendarRequest& request, Date first, int top, CalendarPage& page) {
    const QString kind = owner_kind_of(request.owner_kind);
    const FreeDay row = dod_kal_m(ctx, first.year(), first.month(), kind, request.owner);
    // This reference stays valid because nothing else is added to `page.months` during the call;
    // the loop below adds to `page.cells`.
    CalendarMonth& month = page.months.emplace_back();
    month.first = first;
    // Spans the seven columns without the gap after the last: 7 * 126 - 6 is 876 pixels.
    month.heading = QRect(origin, top, 7 * calendar_column_pitch - 6, 40);
    month.weekdays_top = top + 50;

    const GrfSettings& grf = ctx.settings.grf;
    // Hours in the settings that cannot be read fall back to 06:00 and 22:00. A window that is
    // empty or reversed turns the bars off below, which also keeps its scale from being used.
    const Window window{minutes_of_day(grf.grf_od).value_or(6 * 60), minutes_of_day(grf.grf_do).value_or(22 * 60)};
    const bool with_bars = (kind == CalendarOwner::Employee || kind == CalendarOwner::Workstation) &&
                           window.to > window.from && ctx.glob_sys != "HOX";
    int row_top = top + 100;
    // Starting with the week of the first day keeps the first row at its place and without a
    // number; the row moves down only when a day's week differs.
    int week = calendar_week(first);
    for (Date day = first; day.month() == first.month(); ++day) {
        if (calendar_week(day) != week) {
            week = calendar_week(day);
            row_top += week_pitch;
            month.week_numbers.push_back({QRect(origin + 7 * calendar_column_pitch, row_top, 50, 40), str(week, 2)});
        }
        // The reference holds until the next cell is added, which may move the vector's contents,
        // so the cell is completed within this pass.
        CalendarCell& cell = page.cells.emplace_back();
        cell.day = day;
        cell.box = QRect(origin + (day.weekday() - 1) * calendar_column_pitch, row_top, calendar_cell_width,
                         calendar_cell_height);
        cell.stored = day_of(row, day.day());
        if (with_bars) add_bars(ctx, cell, kind, request.owner, window);
    }
    // The last row's cells take 100 of these pixels; the other 50 separate the months.
    return row_top + 150;
}

}  // namespace

std::vector<Date> calendar_months(Date from, int days) {
    std::vector<Date> months;
    const Date last = from + std::max(0, days);
    // Counting from the first of the month keeps `addMonths` from shortening a late day such as
    // the 31st. From 15 March, 90 days reach 13 June, which gives March, April, May and June.
    // Negative days count as 0, so the start's month is still shown.
    for (Date first(from.year(), from.month(), 1); first <= last; first = Date(first.qdate().addMonths(1))) {
        months.push_back(first);
    }
    return months;
}

int calendar_week(Date day) {
    const Date new_year(day.year(), 1, 1);
    // Goes back to the Monday on or before 1 January. If that day is a Wednesday, the Monday is 30
    // December, so 5 January is still in week 1 and 6 January begins week 2. The count restarts
    // with each year, even in the middle of a week.
    const Date first_monday = new_year - (new_year.weekday() - 1);
    return (day - first_monday) / 7 + 1;
}

QString day_caption(const CalendarDay& day) {
    if (day.kind == DayKind::Holiday) return "święto";
    if (day.kind == DayKind::Free) return "dzień wolny";
    return day.from + " - " + day.to;
}

QColor day_colour(const CalendarDay& day) {
    if (day.kind == DayKind::Holiday) return {255, 0, 0};
    if (day.kind == DayKind::Free) return {200, 200, 200};
    return {240, 240, 240};
}

// Searches the cells in order, each with its bars, because a bar may stick out of its cell. Where
// a bar lies over the next day's cell, the earlier day is given. The pointer leads into `cells`
// and lasts only while that vector is unchanged.
const CalendarCell* CalendarPage::cell_at(QPoint point) const {
    for (const CalendarCell& cell : cells) {
        if (cell.box.contains(point)) return &cell;
        for (const CalendarBar& bar : cell.bars) {
            if (bar.box.contains(point)) return &cell;
        }
    }
    return nullptr;
}

CalendarPage calendar_page(Context& ctx, const CalendarRequest& request) {
    CalendarPage page;
    int top = origin;
    for (const Date first : calendar_months(request.from, request.days))
        top = lay_out_month(ctx, request, first, top, page);
    // Takes 40 of the 50 pixels below the last month away again, leaving a margin of 10 like the
    // one at the top. The 60 on the right hold the week number's 50 and the same margin.
    page.size = QSize(origin + 7 * calendar_column_pitch + 60, top - 40);
    return page;
}

QString calendar_caption(const Context& ctx, const QString& owner_kind, int owner) {
    const QString kind = owner_kind_of(owner_kind);
    if (kind == CalendarOwner::Firm) {
        const auto& firm = ctx.settings.installation;
        return "Kalendarz - firma: " + firm.line_adr1.trimmed() + " " + firm.line_adr2.trimmed() + " " +
               firm.line_adr3.trimmed();
    }
    if (kind == CalendarOwner::Employee) {
        if (!ctx.central_employees()) return "Kalendarz";
        // An employee who is not in the file leaves his name and position empty between their separators.
        const jaq::Prac employee = central_employee(ctx, owner).value_or(jaq::Prac{});
        return "Kalendarz - pracownik: (" + QString::number(owner) + ")  " + employee.imie.trimmed() + " " +
               employee.nazwisko.trimmed() + "  -  " + employee.stanowisko.trimmed();
    }
    return "Kalendarz";
}

std::optional<int> schedule_column_of(const GrfSettings& grf, int employee) {
    // Without this check, number 0 would match the first place or adviser whose setting holds 0.
    if (employee == 0) return std::nullopt;
    for (int place = 1; place <= last_workstation; ++place) {
        if (grf.grf_nrp[place] == employee) return place;
    }
    for (int adviser = 1; adviser <= schedules * advisers_per_schedule; ++adviser) {
        // Advisers are numbered from 1 in the settings, but their columns begin at
        // `first_adviser`, so adviser 1 gets exactly that column.
        if (grf.grf_donr[adviser] == employee) return first_adviser - 1 + adviser;
    }
    return std::nullopt;
}

}  // namespace vuk::schedule
