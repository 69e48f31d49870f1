/*
 * Offers, bounds and stores two kinds of hours over a run of days: a column's own hours, one
 * Grafik row for each column and day, and the workshop's opening hours, kept inside FreeDay month
 * rows. For both, a question function proposes the stored hours or the defaults, and a save
 * function bounds the answer before it opens a single write for the whole run. A refused hour
 * therefore leaves nothing stored. Column hours are kept as a start and a length in minutes,
 * opening hours as two clock texts.
 */
#include "schedule/rules/working_hours.h"

#include "lib/work_calendar.h"
#include "schedule/rules/day_rows.h"
#include "schedule/rules/schedule_settings.h"

namespace vuk::schedule {

namespace {

// Both limits need two-digit hours, because only then does text order agree with time order.
const QString day_start = "06:00";
const QString day_end = "22:00";

/// Typed hours are compared as text, as the stored ones are; the result must still be a time of day.
BoundHours bound(const QString& from, const QString& to, const QString& latest) {
    QString start = std::clamp(from, day_start, latest);
    // The start is bounded first, since it is the lower limit here and must not lie above
    // `latest`. From "05:00" to "04:00" becomes "06:00" to "06:00", a length of 0.
    QString end = std::clamp(to, start, latest);
    const auto first = minutes_of_day(start);
    const auto last = minutes_of_day(end);
    // Text can sort between the limits and still be no time, such as "12:75"; the length test also
    // turns away short forms such as "12:7".
    if (!first || !last || start.size() != 5 || end.size() != 5)
        throw Refusal("Podaj godziny w postaci GG:MM, na przykład 07:30...", "Błędna godzina");
    return {start, end, *last - *first};
}

// The stored length turned back into a clock time: 07:30 with 480 minutes gives 15:30. A start
// that cannot be read gives 22:00.
QString end_of(const Grafik& hours) {
    const auto start = minutes_of_day(hours.godzina);
    return start ? hhmm(*start + hours.czas) : day_end;
}

}  // namespace

void require_booking_right(const Context& ctx) {
    ctx.user.require_any({Right::Sales, Right::Reception}, "Wymagane uprawnienia 'S'-sprzedawca lub 'R'-recepcja...");
}

void require_hours_right(const Context& ctx) {
    ctx.user.require_any({Right::Dispatcher, Right::Reception},
                         "Wymagane uprawnienia 'D'-dyspozytor lub 'R'-recepcja...");
}

std::optional<Grafik> column_hours(const Context& ctx, Date day, int number) {
    return ctx.table<Grafik>().match(Grafik::by::grafik1, {number, day}).first();
}

std::optional<HoursQuestion> column_hours_question(const Context& ctx, Date day, int number) {
    const GrfSettings& settings = ctx.settings.grf;
    QString title;
    // Work places index their names directly, advisers by what exceeds 1000: 1003 takes name 3.
    if (is_workstation(number))
        title = settings.grf_naz[number];
    else if (is_adviser(number))
        title = settings.grf_dor_names[number - 1000];
    else
        return std::nullopt;
    HoursQuestion question{title + "  " + day.text(), day.text(), day_start, day_end};
    if (const auto stored = column_hours(ctx, day, number)) {
        question.from = stored->godzina;
        question.to = end_of(*stored);
    }
    return question;
}

BoundHours bound_column_hours(const QString& from, const QString& to) { return bound(from, to, "23:30"); }

bool save_column_hours(Context& ctx, Date first, int number, const HoursAnswer& answer) {
    if (!is_workstation(number) && !is_adviser(number)) return false;
    const BoundHours hours = bound_column_hours(answer.from, answer.to);
    ctx.write([&](db::Tx& tx) {
        // Unticked days use up the run as well: 7 days from a Wednesday with the default ticks
        // write five rows. With 0 days the loop does not run.
        for (Date day = first; day < first + answer.days; ++day) {
            if (!answer.ticked(day)) continue;
            const auto set = [&](Grafik& row) {
                row.godzina = hours.from;
                row.czas = hours.minutes;
            };
            // Changing the row found, instead of adding another, keeps one row for each column and
            // day, which column_hours relies on when it takes the first.
            if (const auto stored = column_hours(ctx, day, number)) {
                tx.change(*stored, set);
            } else {
                // Day and number are the key by which column_hours finds the row again.
                Grafik row;
                row.data = day;
                row.pracownik = number;
                set(row);
                tx.insert(ctx.table<Grafik>(), row);
            }
        }
    });
    return true;
}

FreeDay stored_month_row(Context& ctx, db::Tx&, int year, int month) { return schedule_month(ctx, year, month); }

HoursQuestion opening_hours_question(const Context& ctx, Date day) {
    HoursQuestion question{day.text(), day.text(), day_start, day_end};
    if (const auto row = month_row(ctx, day.year(), day.month())) {
        const CalendarDay stored = day_of(*row, day.day());
        // Both hours must be filled; a day with only one of them is offered as 06:00 to 22:00.
        if (!stored.from.trimmed().isEmpty() && !stored.to.trimmed().isEmpty()) {
            question.from = stored.from;
            question.to = stored.to;
        }
    }
    return question;
}

BoundHours bound_opening_hours(const QString& from, const QString& to) { return bound(from, to, day_end); }

void save_opening_hours(Context& ctx, Date first, const HoursAnswer& answer) {
    const BoundHours hours = bound_opening_hours(answer.from, answer.to);
    ctx.write([&](db::Tx& tx) {
        for (Date day = first; day < first + answer.days; ++day) {
            if (!answer.ticked(day)) continue;
            // Fetched for each day, because a run may cross into another month, as 30 days from 20
            // March do.
            const FreeDay row = stored_month_row(ctx, tx, day.year(), day.month());
            tx.change(row, [&](FreeDay& month) {
                // Starting from the stored day carries its kind through set_day; a fresh value
                // would overwrite it.
                CalendarDay value = day_of(month, day.day());
                value.from = hours.from;
                value.to = hours.to;
                set_day(month, day.day(), value);
            });
        }
    });
}

}  // namespace vuk::schedule
