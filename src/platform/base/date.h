// Calendar dates and local time stamps that may be empty, and the clock that gives them.
#pragma once

#include <QDate>
#include <QString>
#include <compare>
#include <optional>

namespace vuk {

/// A day, or no day. The empty date sorts first and stays empty when days are added.
class Date {
public:
    constexpr Date() = default;
    /// Empty when there is no such day.
    Date(int year, int month, int day) : Date(QDate(year, month, day)) {}
    explicit Date(QDate date);

    /// Reads yyyy.mm.dd (also with "-" or "/") and yyyymmdd; blank text is the empty date. Nothing when it is no date.
    static std::optional<Date> parse(QStringView text);

    bool empty() const { return julian_ == 0; }
    /// These four are 0 for the empty date. Monday is weekday 1, Sunday 7.
    int year() const { return qdate().year(); }
    int month() const { return qdate().month(); }
    int day() const { return qdate().day(); }
    int weekday() const { return qdate().dayOfWeek(); }
    int days_in_month() const { return qdate().daysInMonth(); }

    /// Keeps the day of the month where it can: 31 January and one month is the end of February.
    [[nodiscard]] Date add_months(int months) const { return Date(qdate().addMonths(months)); }
    [[nodiscard]] Date first_of_month() const { return {year(), month(), 1}; }
    [[nodiscard]] Date last_of_month() const { return {year(), month(), days_in_month()}; }

    /// "2026.03.14", or "" when empty.
    QString text() const;
    /// "2026.03.14", or "    .  .  " when empty: for fixed-width texts.
    QString padded() const { return empty() ? "    .  .  " : text(); }
    /// "20260314" and "2026-03-14", or "" when empty.
    QString compact() const { return text().remove(u'.'); }
    QString iso() const { return text().replace(u'.', u'-'); }
    QDate qdate() const { return empty() ? QDate() : QDate::fromJulianDay(julian_); }

    Date operator+(int days) const { return Date(qdate().addDays(days)); }
    Date operator-(int days) const { return *this + -days; }
    Date& operator+=(int days) { return *this = *this + days; }
    Date& operator++() { return *this += 1; }
    /// The days from `earlier` to this date; 0 when either is empty.
    int operator-(Date earlier) const { return empty() || earlier.empty() ? 0 : julian_ - earlier.julian_; }
    auto operator<=>(const Date&) const = default;

private:
    int julian_ = 0;
};

/// A local date and time in whole seconds, or none. It knows no time zone: every day has 24 hours.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(Date date, int hour = 0, int minute = 0, int second = 0);

    /// Reads a date followed by hh:mm or hh:mm:ss, a date alone, and yyyymmddhhmmss; blank text is the empty value.
    static std::optional<DateTime> parse(QStringView text);

    bool empty() const { return date_.empty(); }
    Date date() const { return date_; }
    int seconds_of_day() const { return seconds_; }
    int hour() const { return seconds_ / 3600; }
    int minute() const { return seconds_ / 60 % 60; }
    int second() const { return seconds_ % 60; }

    /// "2026.03.14 09:05:00", "20260314090500", "09:05:00" and "09:05"; all are "" when empty.
    QString text() const { return empty() ? QString() : date_.text() + " " + time_text(); }
    QString compact() const { return date_.compact() + time_text().remove(u':'); }
    QString time_text() const;
    QString hhmm() const { return time_text().left(5); }

    DateTime operator+(qint64 seconds) const;
    DateTime operator-(qint64 seconds) const { return *this + -seconds; }
    /// The seconds from `earlier` to this moment; 0 when either is empty.
    qint64 operator-(DateTime earlier) const;
    auto operator<=>(const DateTime&) const = default;

private:
    Date date_;
    int seconds_ = 0;
};

/// The minutes since midnight of "09:05" or "09:05:30"; nothing when the text is not a time of day.
std::optional<int> minutes_of_day(QStringView hhmm);
/// 545 is "09:05". Hours go on past 23.
QString hhmm(int minutes);

/// The workstation's clock. A test sets it, and it then stands still.
class Clock {
public:
    DateTime now() const;
    Date today() const { return now().date(); }

    void set(DateTime moment) { fixed_ = moment; }
    void advance(qint64 seconds) { fixed_ = now() + seconds; }

private:
    DateTime fixed_;
};

}  // namespace vuk
