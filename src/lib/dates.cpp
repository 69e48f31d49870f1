/*
 * Writes dates by filling a layout with slices of their year-month-day form, reads dates back from
 * text, and calculates with times of day. Times held as text are read at fixed character
 * positions, so they need two digits for each part. The time differences are worked out in
 * seconds, but they treat a reversed pair differently: one gives 0, others can go negative.
 */
#include "lib/dates.h"

#include <QRegularExpression>

#include "platform/base/text.h"

namespace vuk {

namespace {

constexpr int seconds_per_hour = 3600;
// The length of "poniedziałek", the longest of the names, so padding never has to cut one.
constexpr int weekday_width = 12;

/// The date in a layout made of "yyyy", "yy", "mm" and "dd".
QString written(Date date, QString layout) {
    const QString ansi = date.padded();
    // "yyyy" has to go before "yy", or 2026 would come out as "2626". The inserted digits or
    // blanks hold no layout letters, so later replacements cannot hit them.
    return layout.replace("yyyy", ansi.left(4))
        .replace("yy", ansi.mid(2, 2))
        .replace("mm", ansi.mid(5, 2))
        .replace("dd", ansi.mid(8, 2));
}

Date real_or_empty(Date date) { return date < Date(1410, 7, 15) ? Date() : date; }

// Positions count from 1: in "08:30:15" the parts start at 1, 4 and 7.
int number_at(const QString& text, int from) { return Decimal::leading(substr(text, from, 2)).to_int(); }

int seconds_of(int hour, int minute, int second) { return hour * seconds_per_hour + minute * 60 + second; }

}  // namespace

QString mies(int month) {
    static const QStringList names{"STYCZEŃ", "LUTY",     "MARZEC",   "KWIECIEŃ",    "MAJ",      "CZERWIEC",
                                   "LIPIEC",  "SIERPIEŃ", "WRZESIEŃ", "PAŹDZIERNIK", "LISTOPAD", "GRUDZIEŃ"};
    return names.value(month - 1);
}

QString dzien(Date date) {
    static const QStringList names{"poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota", "niedziela"};
    return pad_right(names.value(date.weekday() - 1), weekday_width);
}

QString dzien_de(Date date) {
    static const QStringList names{"Montag", "Dienstag", "Mittwoch", "Donerstag", "Freitag", "Samstag", "Sonntag"};
    return pad_right(names.value(date.weekday() - 1), weekday_width);
}

int dni_mies(int year, int month) { return Date(year, month, 1).days_in_month(); }

QString datpl(Date date) { return written(date, "dd.mm.yyyy"); }
QString dtogr(Date date) { return datpl(date); }
QString datplk(Date date) { return written(date, "dd-mm-yyyy"); }
QString dat8pl(Date date) { return written(real_or_empty(date), "ddmmyyyy"); }
QString dat8(Date date) { return written(real_or_empty(date), "yyyymmdd"); }
QString sdat(Date date) { return written(date, "yy.mm.dd"); }
QString dat6(Date date) { return written(date, "yymmdd"); }
QString dt6(Date date) { return dat6(date); }
QString usdat(Date date) { return written(date, "mm.dd.yyyy"); }
QString usdat2(Date date) { return written(date, "dd/mm/yyyy"); }
QString dat_kres(Date date) { return written(date, "yyyy-mm-dd"); }
// The empty date is tested first because written() would give blanks for it, not zeros.
QString dto_(Date date) { return date.empty() ? "0000-00-00" : date.iso(); }

DateTime ctot1(const QString& text) { return DateTime::parse(text).value_or(DateTime()); }

Date datuspl(const QString& text) {
    // The closing \b rejects a three-digit year instead of reading its first two digits. Text
    // after the year, such as a time, is allowed.
    static const QRegularExpression shape(R"(^\s*(\d{1,2})[-/., ]+(\d{1,2})[-/., ]+(\d{4}|\d{2})\b)");
    const auto parts = shape.match(text);
    if (!parts.hasMatch()) return {};
    const int century = parts.capturedLength(3) == 2 ? 2000 : 0;
    // The month comes first, so text from usdat reads back, while "14/03/2026" from usdat2 would
    // give month 14.
    return {century + parts.captured(3).toInt(), parts.captured(1).toInt(), parts.captured(2).toInt()};
}

QString new_godz(const QString& start, int minutes) {
    constexpr int first_hour = 6;
    constexpr int last_hour = 22;
    const QString day_start = hhmm(first_hour * 60);
    const QString from = substr(start, 1, 5).contains(u' ') ? day_start : start;
    const int hour = number_at(from, 1);
    const int minute = number_at(from, 4);
    // An hour of 22 or more is replaced by 6 but the minutes stay: "22:15" plus 30 gives 405,
    // which is 06:45.
    const int end = (hour < last_hour ? hour : first_hour) * 60 + (minute < 60 ? minute : 0) + minutes;
    // The hour alone is compared: "21:30" plus 60 gives "22:30", while plus 90 reaches hour 23 and
    // gives "06:00".
    return end / 60 > last_hour ? day_start : hhmm(end);
}

QString dif_time(DateTime deadline, DateTime now) {
    // The sign is dropped here and told only by the prefix. Seconds are cut off, so a deadline
    // missed by 30 seconds shows 0 hours and 0 minutes after the prefix.
    const qint64 minutes = std::abs(deadline - now) / 60;
    return QString("%1godzin: %2 minut: %3")
        .arg(deadline < now ? "po terminie - " : "")
        .arg(minutes / 60)
        .arg(minutes % 60);
}

int timetosec(const QString& time) {
    const int hour = std::max(number_at(time, 1), 0);
    const int minute = std::max(number_at(time, 4), 0);
    const int second = std::max(number_at(time, 7), 0);
    // The limits themselves are accepted: "24:00:00" gives 86400, while hour 25 gives 0.
    return hour > 24 || minute > 60 || second > 60 ? 0 : seconds_of(hour, minute, second);
}

// A span over midnight gives 0: from "23:00:00" to "01:00:00" is a negative difference.
int licz_czas(const QString& from, const QString& to) { return std::max(timetosec(to) - timetosec(from), 0); }

qint64 licz_time(DateTime from, DateTime to) {
    const qint64 days = std::max(to.date() - from.date(), 0);
    // From 22:00 to 06:00 the next day: 86400 + 21600 - 79200 = 28800. On one day, a `to` before
    // `from` gives a negative result.
    return days * 24 * seconds_per_hour + to.seconds_of_day() - from.seconds_of_day();
}

Decimal licz_godz(DateTime from, DateTime to) { return Decimal(licz_time(from, to)) / seconds_per_hour; }

Decimal count_godz(int hour1, int minute1, int second1, int hour2, int minute2, int second2) {
    return Decimal(seconds_of(hour2, minute2, second2) - seconds_of(hour1, minute1, second1)) / seconds_per_hour;
}

bool test_first_c(DateTime first, DateTime second, DateTime third, Date day) {
    // An empty moment is not too early, so without this test three empty ones would pass.
    if (first.empty() && second.empty() && third.empty()) return false;
    const auto too_early = [day](DateTime moment) { return !moment.empty() && moment.date() < day; };
    return !too_early(first) && !too_early(second) && !too_early(third);
}

}  // namespace vuk
