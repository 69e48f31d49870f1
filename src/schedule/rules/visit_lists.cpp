/*
 * Selects bookings by day and work place or by registration, and writes the history text of each.
 * Work places travel as a text of two-digit numbers, which place_filter builds and in_filter
 * searches; day_list applies it to each row of the day and calls history_block for those that
 * pass.
 */
#include "schedule/rules/visit_lists.h"

#include <QColor>

#include "lib/visits.h"
#include "platform/base/text.h"
#include "schedule/rules/day_rows.h"
#include "schedule/rules/schedule_settings.h"

namespace vuk::schedule {

namespace {

QString two_digits(int number) { return QString::number(number).rightJustified(2, u'0'); }

QString stamp_line(const Context& ctx, const QString& caption, DateTime moment, const QString& login) {
    return caption + moment.text() + user_names(ctx, login);
}

}  // namespace

QString place_filter(const std::vector<int>& places) {
    QString filter;
    for (const int number : places) filter += two_digits(number) + "|";
    return filter;
}

// The padding keeps numbers apart: 5 is sought as "05|", whereas "5|" would also be found in
// "15|". Numbers of three or more digits are refused outright.
bool in_filter(const QString& filter, int number) {
    const QString digits = QString::number(number);
    return digits.size() <= 2 && filter.contains(two_digits(number) + "|");
}

std::vector<int> all_places(int schedule) {
    std::vector<int> places;
    for (int index = 1; index <= workstations_per_schedule; ++index)
        places.push_back(index + workstation_offset(schedule));
    return places;
}

QString history_block(const Context& ctx, const Schedul& row) {
    QStringList lines;
    if (is_cancelled(row)) lines << "S K A S O W A N O";
    // The stored minutes are shown in hours with one decimal, so 90 becomes "1.5 h".
    lines << row.godzina + "  planowany czas: " + QString::number(row.czas / 60.0, 'f', 1) + " h  [" +
                 str(row.pracownik) + "] " + opis_stan(ctx.settings.grf, row.pracownik).trimmed();
    lines << "";
    lines << QString(80, u' ') + "Klient: " + row.oznaczenie.leftJustified(10) + "   " + row.kln_opis.trimmed();
    lines << "" << row.opis.leftJustified(250) << ""
          << ""
          << ".";
    lines << stamp_line(ctx, "Zarejestrowano: ", row.time_rej, row.user_rej);
    // Confirmation, correction and cancellation each get a line only when their moment is filled;
    // the registration line is always written.
    if (!row.time_pot.empty()) lines << stamp_line(ctx, "Potwierdzono: ", row.time_pot, row.user_pot);
    if (!row.time_upd.empty()) lines << stamp_line(ctx, "Korygowano: ", row.time_upd, row.user_upd);
    if (!row.time_sks.empty()) lines << stamp_line(ctx, "Skasowano: ", row.time_sks, row.user_sks);
    lines << QString(150, u'-');
    return lines.join("\n") + "\n";
}

DayList day_list(const Context& ctx, Date day, const QString& filter) {
    DayList list;
    for (const Schedul& row : ctx.table<Schedul>().match(Schedul::by::schedul1, {day}).all()) {
        if (!in_filter(filter, row.pracownik)) continue;
        // Set before the cancelled rows are sorted out: a day with only cancelled bookings has any
        // true and a history, but an empty bookings list.
        list.any = true;
        if (!is_cancelled(row)) list.bookings.push_back(row);
        list.history += history_block(ctx, row);
    }
    return list;
}

std::vector<Schedul> planned_visits(const Context& ctx, const QString& typed) {
    const QString sought = typed.trimmed().toUpper();
    // Blank input is answered here, because as a beginning it would fit every registration.
    if (sought.isEmpty()) return {};
    return ctx.table<Schedul>().seek(Schedul::by::schedul5, {sought}).all();
}

QColor day_colour(Date day, Date today) {
    if (day < today) return {240, 240, 240};
    if (day == today) return {0, 255, 0};
    return {255, 0, 0};
}

}  // namespace vuk::schedule
