#!/usr/bin/env python3
"""Prints the local instants at which date code tends to go wrong, one a line as 'YYYY-MM-DD HH:MM:SS  what', all of
them in the coming year or the next leap year, so that the clock is only ever moved forward.

usage: clock_instants.py [--short]     (--short: only the first three, which are also tried in UTC)
"""

import datetime
import sys


def easter(year):
    """Easter Sunday of the Gregorian calendar."""
    a, b, c = year % 19, year // 100, year % 100
    d, e = b // 4, b % 4
    g = (8 * b + 13) // 25
    h = (19 * a + b - d - g + 15) % 30
    i, k = c // 4, c % 4
    m = (32 + 2 * e + 2 * i - h - k) % 7
    n = (a + 11 * h + 22 * m) // 451
    month, day = divmod(h + m - 7 * n + 114, 31)
    return datetime.date(year, month, day + 1)


def last_sunday(year, month):
    day = datetime.date(year, month + 1, 1) - datetime.timedelta(days=1)
    return day - datetime.timedelta(days=(day.weekday() + 1) % 7)


def weekday_on_or_after(day, weekday):
    return day + datetime.timedelta(days=(weekday - day.weekday()) % 7)


def main():
    year = datetime.date.today().year + 1
    leap = next(y for y in range(year, year + 8) if y % 4 == 0 and (y % 100 or y % 400 == 0))
    wednesday = weekday_on_or_after(datetime.date(year, 1, 11), 2)
    saturday = weekday_on_or_after(wednesday, 5)
    instants = [
        (datetime.datetime(year, 12, 31, 23, 59, 50), "the turn of the year"),
        (datetime.datetime.combine(wednesday, datetime.time(0, 5)), "just after midnight"),
        (datetime.datetime.combine(last_sunday(year, 3), datetime.time(1, 59, 30)), "the clocks go forward"),
        (datetime.datetime.combine(wednesday, datetime.time(23, 55)), "late evening"),
        (datetime.datetime.combine(saturday, datetime.time(10)), "a Saturday"),
        (datetime.datetime.combine(saturday + datetime.timedelta(days=1), datetime.time(10)), "a Sunday"),
        (datetime.datetime(year, 1, 1, 9), "New Year's Day"),
        (datetime.datetime(leap, 2, 29, 10), "29 February"),
        (datetime.datetime(year if year != leap else year + 1, 2, 28, 16), "the end of February, not a leap year"),
        (datetime.datetime(year, 3, 1, 0, 5), "the first of a month"),
        (datetime.datetime.combine(last_sunday(year, 10), datetime.time(2, 30)), "the clocks go back"),
        (datetime.datetime.combine(weekday_on_or_after(datetime.date(year, 1, 2), 0), datetime.time(7, 30)),
         "the Monday after a public holiday"),
        (datetime.datetime.combine(easter(year) + datetime.timedelta(days=1), datetime.time(10)), "Easter Monday"),
    ]
    for moment, what in instants[:3] if "--short" in sys.argv[1:] else instants:
        print(f"{moment:%Y-%m-%d %H:%M:%S}  {what}")


if __name__ == "__main__":
    main()
