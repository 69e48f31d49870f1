/*
 * Builds the plan of one column's day between 06:00 and 22:00: a band for the opening hours, a
 * band for the worked hours and a frame for each booking. workstation_day works only on the rows
 * handed to it, while start_marks reads the day's bookings itself and counts how many begin at the
 * same minute. Times are minutes after midnight. A stored hour that cannot be read is not refused:
 * it is replaced by a fixed one or passed over.
 */
#include "schedule/rules/workstation_day.h"

#include <map>

#include "lib/work_calendar.h"

namespace vuk::schedule {

namespace {

constexpr int first_minute = 6 * 60;
constexpr int last_minute = 22 * 60;

// Both limits count as inside, so 22:00 is accepted as a closing hour.
bool within_day(const QString& text) {
    const auto minute = minutes_of_day(text.trimmed());
    return minute && *minute >= first_minute && *minute <= last_minute;
}

/// A stretch of the day, from its start to its end: at least five minutes.
TimeSpan band(int from, int to, const QColor& colour = {}) {
    return {from, std::max(TimeAxis::shortest_drawn, to - std::max(from, first_minute)), colour};
}

}  // namespace

QString workstation_day_heading(const GrfSettings& settings, int number) {
    if (is_adviser(number)) return "Doradca: " + column_name(settings, number);
    return column_name(settings, number);
}

std::vector<DayPlan::Mark> start_marks(const Context& ctx, Date day) {
    // The map keeps its minutes sorted, so the marks come out in the order of the day.
    std::map<int, int> starts;
    ctx.table<Schedul>().match(Schedul::by::schedul1, {day}).each([&](const Schedul& row) {
        const auto minute = minutes_of_day(row.godzina.trimmed());
        // Left out are rows with time_sks set, rows of advisers, whose numbers start above 1000,
        // and rows without a readable start.
        if (!row.time_sks.empty() || row.pracownik >= 1000 || !minute) return;
        if (*minute >= first_minute && *minute < last_minute) ++starts[*minute];
    });
    std::vector<DayPlan::Mark> marks;
    // Three starts at 08:00 give a mark at minute 480 with three "=" signs.
    for (const auto& [minute, count] : starts) marks.push_back({minute, " " + QString("= ").repeated(count)});
    return marks;
}

DayPlan workstation_day(const GrfSettings& settings, int number, Date day, const std::optional<FreeDay>& month,
                        const std::vector<Grafik>& hours, const std::vector<Schedul>& bookings) {
    DayPlan plan{.axis = {first_minute, last_minute}};
    const CalendarDay opening = month ? day_of(*month, day.day()) : CalendarDay();
    const bool known = !opening.from.trimmed().isEmpty() || !opening.to.trimmed().isEmpty();
    // within_day also proves that both texts can be read, which the dereferences below depend on.
    if (month && known && within_day(opening.from) && within_day(opening.to)) {
        plan.bands.push_back(band(*minutes_of_day(opening.from.trimmed()), *minutes_of_day(opening.to.trimmed()),
                                  QColor(240, 255, 200)));
    } else {
        plan.bands.push_back(band(6 * 60 + 45, 7 * 60 + 45, QColor(240, 255, 200)));
    }

    PlanColumn column{.id = number, .title = workstation_day_heading(settings, number)};
    // Only the first row of hours counts; with none, or with an unreadable start, the band runs
    // from 07:00 to 08:00.
    const auto worked = hours.empty() ? std::nullopt : minutes_of_day(hours.front().godzina.trimmed());
    if (worked) {
        // An end past midnight is only a clock time, earlier than the start.
        const int end = (*worked + hours.front().czas) % (24 * 60);
        // A start of 20:00 with 300 minutes ends at minute 60, before it began, so band draws its
        // shortest length.
        column.working.push_back(band(*worked, end));
    } else {
        column.working.push_back(band(7 * 60, 8 * 60));
    }
    // Nothing is filtered here by column, day or state: the caller must pass just the bookings to
    // be drawn.
    for (const Schedul& row : bookings) {
        const int start = minutes_of_day(row.godzina.trimmed()).value_or(first_minute);
        const QString end = hhmm((start + row.czas) % (24 * 60));
        // The record number leads from a frame back to its booking. The drawn length is held
        // between the shortest and 960 minutes, while the texts below keep the booked length.
        PlanFrame frame{.id = static_cast<int>(row.recno),
                        .start = start,
                        .minutes = std::clamp(row.czas, TimeAxis::shortest_drawn, last_minute - first_minute),
                        .colour = status_colour(row.typ),
                        .rounded = row.zlecenie != 0 || !row.zlec_time.empty()};
        frame.lines << (row.oznaczenie.trimmed() + " " + row.godzina + " - " + end).left(255);
        frame.tooltip = "\n" + row.godzina + "   " + row.oznaczenie +
                        "   Planowany czas: " + QString::number(row.czas) + " min  tj.do: " + end + "\n" + row.opis +
                        "\n---\n" + row.uwagi;
        column.frames.push_back(frame);
    }
    plan.columns.push_back(std::move(column));
    return plan;
}

// The minutes fill three places, so 45 gets a leading space and 1000 or more shows as "***".
QString chosen_time_text(const QString& start, int minutes) {
    return start + " - minut: " + (minutes >= 1000 ? "***" : QString::number(minutes).rightJustified(3));
}

// One decimal: 90 minutes give "1.5 h".
QString length_in_hours(int minutes) { return QString::number(minutes / 60.0, 'f', 1) + " h"; }

}  // namespace vuk::schedule
