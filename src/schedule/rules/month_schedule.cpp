/*
 * Fills the 42 cells of the month grid and maintains the stored times behind them. month_schedule
 * makes one pass over the days: it sets the flags of each cell, then lets count_tasks or
 * count_visits add the count and tooltip, and in schedule mode load_of sets the booked minutes
 * against the working minutes. The colour and text methods of MonthDay derive from those fields
 * alone and read no tables. toggle_free_day and check_calendar write, each inside a single
 * ctx.write; a month already built does not follow their changes and has to be read again.
 */
#include "schedule/rules/month_schedule.h"

#include <cmath>
#include <map>

#include "lib/program.h"
#include "lib/work_calendar.h"
#include "platform/base/text.h"
#include "schedule/rules/schedule_settings.h"
#include "schedule/rules/working_hours.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/day_inf.h"
#include "schema/vuk/grafik.h"
#include "schema/vuk/schedul.h"

namespace vuk::schedule {

namespace {

// Six weeks are needed: up to 6 days may precede the 1st, and 6 + 31 = 37 days do not fit into
// five.
constexpr int grid_days = 42;
const QColor alarm_red(255, 0, 0);

// A schedule owns an unbroken run of workstation numbers. With an offset of 22 and 22 workstations
// it would be 23 to 44.
bool in_schedule(int number, int schedule) {
    const int first = workstation_offset(schedule) + 1;
    return number >= first && number < first + workstations_per_schedule;
}

bool stands(const Schedul& row) { return row.time_sks.empty(); }

QString booking_line(const Schedul& row) {
    return "-> " + row.godzina + " " + ", czas: " + str(row.czas) + ", " + row.oznaczenie.trimmed() + ", [" +
           str(row.klient) + "] - " + row.kln_opis.trimmed() + "\n";
}

QString task_line(const Crm& task) {
    return "-> " + task.termin_g + ", czas: " + str(task.czas) + " " + task.status + ", [" + str(task.kontrahent) +
           "] - " + task.ktr_opis.trimmed() + "\n";
}

/// Counts the visits of the day's rows. Rows of one visit at one start, saved together, stand side by side in the
/// day's order; the first of them opens the visit and alone brings its minutes.
void count_visits(const Context& ctx, MonthDay& cell, int schedule, int& booked) {
    const std::vector<Schedul> rows = ctx.table<Schedul>().match(Schedul::by::schedul1, {cell.day}).all();
    for (std::size_t index = 0; index < rows.size();) {
        const Schedul& first = rows[index++];
        // A row passed over here does not open a visit, and the next row is judged afresh, even
        // when it has the same start.
        if (!is_blank(first.typ_zap) || !in_schedule(first.pracownik, schedule)) continue;
        bool standing = stands(first);
        if (standing) {
            booked += first.czas;
            cell.tooltip += booking_line(first);
        }
        // Three rows of 60 minutes at 08:00 with the same time_rej make one visit and 60 booked
        // minutes, not 180. A row at 08:00 with another time_rej opens the next visit. The
        // comparison is with neighbours only, so it relies on the order that the schedul1 index
        // delivers.
        while (index < rows.size() && rows[index].godzina == first.godzina && rows[index].time_rej == first.time_rej) {
            standing = standing || stands(rows[index]);
            ++index;
        }
        // A visit is left out only when all its rows are cancelled; one standing row is enough to
        // count it.
        if (!standing) continue;
        ++cell.count;
        if (!(cell.day < ctx.today())) ++cell.open;
    }
}

void count_tasks(const Context& ctx, MonthDay& cell) {
    for (const Crm& task : ctx.table<Crm>().match(Crm::by::crm4, {cell.day}).all()) {
        ++cell.count;
        // Tasks in any other status still count and are listed, but do not turn the counter red.
        if (task.status == "NEW" || task.status == "AKT") ++cell.open;
        cell.tooltip += task_line(task);
    }
}

std::optional<int> load_of(const Context& ctx, Date day, int schedule, int booked) {
    int working = 0;
    for (const Grafik& hours : ctx.table<Grafik>().match(Grafik::by::grafik2, {day}).all()) {
        if (in_schedule(hours.pracownik, schedule)) working += hours.czas;
    }
    // Also keeps the division below from dividing by zero.
    if (working == 0) return std::nullopt;
    // Rounds halves up: 300 booked of 480 working minutes is 62.5, shown as 63. The result may
    // exceed 100 when more is booked than worked.
    return int(std::floor(booked * 100.0 / working + 0.5));
}

}  // namespace

QColor MonthDay::background() const {
    // The order sets the precedence: a free day stays grey even when it is today.
    if (free) return {128, 128, 128};
    if (today) return {0, 255, 0};
    return in_month ? QColor(200, 200, 200) : QColor(240, 240, 240);
}

QString MonthDay::day_label() const { return str(day.day()).rightJustified(2); }

QString MonthDay::counter() const { return count == 0 ? QString() : str(count).rightJustified(3) + " "; }

QColor MonthDay::counter_colour() const { return open != 0 ? alarm_red : QColor(Qt::black); }

QString MonthDay::load_text() const {
    if (!load) return {};
    // 999 still shows as "999%"; 1000 is the first value replaced.
    return *load > 999 ? "q...!" : str(*load) + "%";
}

QColor MonthDay::load_colour() const { return load && *load > 80 ? alarm_red : QColor(Qt::black); }

Date grid_start(int year, int month) {
    const Date first(year, month, 1);
    // Weekdays run from Monday 1 to Sunday 7, and the remainder turns Sunday into 0. For April
    // 2026, whose 1st is a Wednesday, 3 days are taken off and the grid starts on 29 March; March
    // 2026 begins on a Sunday and starts on its own 1st.
    return first - first.weekday() % 7;
}

bool is_shown_month(int year, int month) { return year >= 1410 && year <= 2050 && month >= 1 && month <= 12; }

MonthSchedule month_schedule(Context& ctx, int year, int month, MonthMode mode, int schedule) {
    MonthSchedule shown{.year = year, .month = month};
    std::map<std::pair<int, int>, FreeDay> calendar;
    const Date start = grid_start(year, month);
    for (int index = 0; index < grid_days; ++index) {
        MonthDay cell{.day = start + index};
        cell.in_month = cell.day.month() == month;
        cell.today = cell.day == ctx.today();
        cell.noted = ctx.table<DayInf>().match(DayInf::by::day_inf, {cell.day}).exists();
        const std::pair key(cell.day.year(), cell.day.month());
        // The calendar row is fetched once per month rather than once per day. The year belongs to
        // the key because the grid of December reaches into January of the next year.
        if (!calendar.contains(key)) calendar.emplace(key, schedule_month(ctx, key.first, key.second));
        cell.free = day_of(calendar.at(key), cell.day.day()).kind == DayKind::Free;
        if (mode == MonthMode::Crm) {
            count_tasks(ctx, cell);
        } else {
            int booked = 0;
            count_visits(ctx, cell, schedule, booked);
            // `booked` is complete only after count_visits has gone through the day, so the load
            // comes second.
            if (cell.count != 0) cell.load = load_of(ctx, cell.day, schedule, booked);
        }
        cell.tooltip = cell.tooltip.left(max_tip);
        shown.days.push_back(std::move(cell));
    }
    return shown;
}

void toggle_free_day(Context& ctx, Date day) {
    ctx.write([&](db::Tx& tx) {
        const FreeDay row = stored_month_row(ctx, tx, day.year(), day.month());
        tx.change(row, [&](FreeDay& month) {
            CalendarDay value = day_of(month, day.day());
            // The whole CalendarDay is read and written back so that its opening times survive the
            // switch. Any kind other than Free becomes Free.
            value.kind = value.kind == DayKind::Free ? DayKind::Working : DayKind::Free;
            set_day(month, day.day(), value);
        });
    });
}

namespace {

// The shape is mended before the limits are tested, because the comparisons are between strings
// and match the order of time only with leading zeros. " 7:30" becomes "07:30", "08.15" becomes
// "08:15", and an empty start goes through "000" and "00:" to "06:00". A start raised to "06:00"
// keeps its length, while one past `latest` loses both start and length. A length of 0 is left as
// it is.
std::pair<QString, int> repaired_time(QString start, int minutes, const QString& latest) {
    if (minutes < 0) minutes = 5;
    start.replace(u' ', u'0');
    if (start.size() < 3) start = start.leftJustified(3, u'0');
    if (start[2] != u':') start[2] = u':';
    if (start < "06:00") start = "06:00";
    if (start > latest) return {"21:50", 5};
    return {start, minutes};
}

}  // namespace

std::pair<QString, int> repaired_booking_time(QString start, int minutes) {
    return repaired_time(std::move(start), minutes, "22:00");
}

std::pair<QString, int> repaired_working_time(QString start, int minutes) {
    return repaired_time(std::move(start), minutes, "23:30");
}

CalendarRepair check_calendar(Context& ctx) {
    CalendarRepair repair;
    ctx.write([&](db::Tx& tx) {
        for (const Schedul& row : ctx.table<Schedul>().all()) {
            const auto [start, minutes] = repaired_booking_time(row.godzina, row.czas);
            // Rows already in shape are not written, so the counters give real changes.
            if (start == row.godzina && minutes == row.czas) continue;
            tx.change(row, [&](Schedul& changed) {
                changed.godzina = start;
                changed.czas = minutes;
            });
            ++repair.bookings;
        }
        for (const Grafik& row : ctx.table<Grafik>().all()) {
            const auto [start, minutes] = repaired_working_time(row.godzina, row.czas);
            if (start == row.godzina && minutes == row.czas) continue;
            tx.change(row, [&](Grafik& changed) {
                changed.godzina = start;
                changed.czas = minutes;
            });
            ++repair.hours;
        }
        for (const FreeDay& row : ctx.table<FreeDay>().all()) {
            std::vector<std::pair<int, CalendarDay>> repaired;
            for (int day = 1; day <= 31; ++day) {
                CalendarDay value = day_of(row, day);
                const CalendarDay stored = value;
                // Empty times stay empty. Otherwise a start of "05:00" or " 8:00" becomes "07:00",
                // and an end of "22:30" becomes "21:00".
                if (!value.from.isEmpty() && (value.from < "06:00" || value.from.contains(u' '))) value.from = "07:00";
                if (!value.to.isEmpty() && (value.to > "22:00" || value.to.contains(u' '))) value.to = "21:00";
                if (!(value == stored)) repaired.emplace_back(day, value);
            }
            // The month is written once with all its mended days and counts as one, however many
            // days changed.
            if (repaired.empty()) continue;
            tx.change(row, [&](FreeDay& month) {
                for (const auto& [day, value] : repaired) set_day(month, day, value);
            });
            ++repair.months;
        }
    });
    return repair;
}

}  // namespace vuk::schedule
