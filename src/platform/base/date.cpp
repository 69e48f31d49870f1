/*
 * Reads, writes and calculates days and local moments in which "empty" is a value of its own. A
 * `Date` is a Julian day number, with 0 for empty. A `DateTime` adds the seconds within that day,
 * and its constructor and sums go through one `operator+`, which carries whole days into the date.
 */
#include "platform/base/date.h"

#include <QDateTime>
#include <QRegularExpression>

namespace vuk {

namespace {

constexpr int seconds_a_day = 24 * 3600;

std::optional<int> seconds_of(QStringView text) {
    static const QRegularExpression form(R"(^([01]?[0-9]|2[0-3]):([0-5][0-9])(?::([0-5][0-9]))?$)");
    const auto match = form.match(text.trimmed().toString());
    if (!match.hasMatch()) return std::nullopt;
    // A missing seconds group is captured as empty text and counts as 0: "9:05" gives 32700.
    return match.captured(1).toInt() * 3600 + match.captured(2).toInt() * 60 + match.captured(3).toInt();
}

}  // namespace

Date::Date(QDate date) {
    // An invalid `QDate` has year 0, so it stays empty as well.
    if (date.year() >= 1 && date.year() <= 9999) julian_ = static_cast<int>(date.toJulianDay());
}

std::optional<Date> Date::parse(QStringView text) {
    // The `(?|` restarts the group numbers, so either form fills groups 1 to 3.
    static const QRegularExpression form(
        R"(^(?|([0-9]{4})[-./]([0-9]{1,2})[-./]([0-9]{1,2})|([0-9]{4})([0-9]{2})([0-9]{2}))$)");
    // Without its spaces, the empty form of `padded()` is "..".
    const QString digits = text.toString().remove(u' ');
    if (digits.isEmpty() || digits == "..") return Date();
    const auto match = form.match(digits);
    // After a failed match the captures read as 0, 0, 0, which is no day, so the result is
    // nothing.
    const Date date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    return date.empty() ? std::nullopt : std::optional(date);
}

QString Date::text() const {
    if (empty()) return {};
    int year = 0;
    int month = 0;
    int day = 0;
    qdate().getDate(&year, &month, &day);
    return QString::asprintf("%04d.%02d.%02d", year, month, day);
}

DateTime::DateTime(Date date, int hour, int minute, int second) {
    date_ = date;
    *this = *this + (hour * 3600LL + minute * 60LL + second);
}

std::optional<DateTime> DateTime::parse(QStringView text) {
    QString whole = text.trimmed().toString().replace(u'T', u' ');
    static const QRegularExpression digits_only("^[0-9]{14}$");
    // Inserted from the back so that the earlier positions still hold: "20260314090500" becomes
    // "20260314 09:05:00".
    if (digits_only.match(whole).hasMatch()) whole.insert(12, u':').insert(10, u':').insert(8, u' ');
    const auto date = Date::parse(whole.section(u' ', 0, 0));
    const QString time = whole.section(u' ', 1);
    const auto seconds = time.isEmpty() ? 0 : seconds_of(time);
    if (!date || !seconds) return std::nullopt;
    return DateTime(*date, 0, 0, *seconds);
}

QString DateTime::time_text() const {
    return empty() ? QString() : QString::asprintf("%02d:%02d:%02d", hour(), minute(), second());
}

DateTime DateTime::operator+(qint64 seconds) const {
    const qint64 total = seconds_ + seconds;
    // `%` keeps the sign of a negative total, so a day is added: one minute before midnight gives
    // -60, a rest of 86340 and a step of one day back.
    const qint64 rest = (total % seconds_a_day + seconds_a_day) % seconds_a_day;
    DateTime result;
    result.date_ = Date(date_.qdate().addDays((total - rest) / seconds_a_day));
    // Clearing the seconds keeps all empty values equal, since the comparison looks at both
    // fields.
    result.seconds_ = result.empty() ? 0 : static_cast<int>(rest);
    return result;
}

qint64 DateTime::operator-(DateTime earlier) const {
    if (empty() || earlier.empty()) return 0;
    // Widened before the multiplication: 25000 days in seconds no longer fit an `int`.
    return qint64(date_ - earlier.date_) * seconds_a_day + seconds_ - earlier.seconds_;
}

std::optional<int> minutes_of_day(QStringView hhmm) {
    const auto seconds = seconds_of(hhmm);
    return seconds ? std::optional(*seconds / 60) : std::nullopt;
}

QString hhmm(int minutes) { return QString::asprintf("%02d:%02d", minutes / 60, minutes % 60); }

DateTime Clock::now() const {
    if (!fixed_.empty()) return fixed_;
    const QDateTime local = QDateTime::currentDateTime();
    return DateTime(Date(local.date()), 0, 0, local.time().msecsSinceStartOfDay() / 1000);
}

}  // namespace vuk
