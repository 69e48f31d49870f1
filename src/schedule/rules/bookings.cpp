/*
 * Cuts a booking into one row for each schedule day it touches, turns a stored row back into its
 * start and end, and looks up status captions. Days and hours are joined in one helper that reads
 * an unreadable hour as midnight, so new rows and stored rows are measured alike.
 */
#include "schedule/rules/bookings.h"

#include <algorithm>

#include "schedule/rules/wall_board.h"

namespace vuk::schedule {

namespace {

DateTime at(Date day, const QString& hhmm_text) {
    return DateTime(day) + 60 * static_cast<qint64>(minutes_of_day(hhmm_text).value_or(0));
}

}  // namespace

QString status_caption(const GrfSettings& settings, int schedule, const QString& status) {
    bool digit = false;
    const int code = status.toInt(&digit);
    if (!digit || code < 0 || code > 3 || schedule < 1 || schedule > 4) return {};
    return settings.grf_c[schedule][code];
}

std::vector<BookedDay> booked_days(Date first, const QString& start, int minutes) {
    const DateTime end = at(first, start) + 60 * static_cast<qint64>(minutes);
    std::vector<BookedDay> days;
    QString from = start;
    for (Date day = first;; ++day) {
        if (from < day_start) from = day_start;
        const DateTime day_close = at(day, day_end);
        const DateTime until = std::min(end.date() > day ? day_close : end, day_close);
        // The seconds plus one, in whole minutes: a span that ends before its start gives nothing but the least.
        const qint64 length = (until - at(day, from) + 1) / 60;
        // A booking at 20:00 for 600 minutes ends at 06:00 the next day: the first row gets 120
        // minutes, the second has 0 left and is raised to 5.
        days.push_back({day, from, std::max<int>(shortest_row, static_cast<int>(length))});
        if (day >= end.date()) break;
        from = day_start;
    }
    return days;
}

DateTime row_start(const Schedul& row) { return at(row.data, row.godzina); }

DateTime row_end(const Schedul& row) { return row_start(row) + 60 * static_cast<qint64>(row.czas); }

void mark_changed(const Context& ctx) { change_marker(ctx).write("x"); }

}  // namespace vuk::schedule
