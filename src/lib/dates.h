// The written forms of dates, the names of months and weekdays, and arithmetic on times held as text.
#pragma once

#include "platform/base/date.h"
#include "platform/base/decimal.h"

namespace vuk {

/// "STYCZEŃ" to "GRUDZIEŃ"; "" outside 1..12.
QString mies(int month);
/// The Polish (German) weekday, padded to 12 characters; all blanks for the empty date.
QString dzien(Date date);
QString dzien_de(Date date);
int dni_mies(int year, int month);

// The empty date has blanks for its digits, unless said otherwise.
QString datpl(Date date);     ///< 14.03.2026
QString dtogr(Date date);     ///< 14.03.2026
QString datplk(Date date);    ///< 14-03-2026
QString dat8pl(Date date);    ///< 14032026; a day before 15 July 1410 counts as none
QString dat8(Date date);      ///< 20260314; likewise
QString sdat(Date date);      ///< 26.03.14
QString dat6(Date date);      ///< 260314
QString dt6(Date date);       ///< 260314
QString usdat(Date date);     ///< 03.14.2026
QString usdat2(Date date);    ///< 14/03/2026
QString dat_kres(Date date);  ///< 2026-03-14
QString dto_(Date date);      ///< 2026-03-14, and "0000-00-00" for the empty date

/// Reads yyyymmddhhmmss; empty when it is no such moment.
DateTime ctot1(const QString& text);
/// Reads month, day and year: "03/14/2026" or "3 14, 26". Empty when it is no date.
Date datuspl(const QString& text);

/// The end of a booking on the schedule's day of 06:00 to 22:00. A start outside the day counts as 06:00, and an end
/// after 22:59 is given as "06:00", which means "beyond the day".
QString new_godz(const QString& start, int minutes);
/// "godzin: 2 minut: 5" from `now` to `deadline`, after "po terminie - " when the deadline has passed.
QString dif_time(DateTime deadline, DateTime now);
/// The seconds since midnight of hh:mm:ss. A missing part counts as 0, and a time out of range gives 0.
int timetosec(const QString& time);
/// The seconds between two times of one day, never below 0.
int licz_czas(const QString& from, const QString& to);
/// The seconds (hours) between two moments. When `to` lies on an earlier day, only the times of day count.
qint64 licz_time(DateTime from, DateTime to);
Decimal licz_godz(DateTime from, DateTime to);
Decimal count_godz(int hour1, int minute1, int second1, int hour2, int minute2, int second2);

/// True when at least one of the moments is given and none of them falls before `day`.
bool test_first_c(DateTime first, DateTime second, DateTime third, Date day);

}  // namespace vuk
