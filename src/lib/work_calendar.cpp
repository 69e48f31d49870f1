/*
 * Keeps a month as one row of the calendar table, where each day has three text fields found by
 * prefix and day number. Two sets of defaults fill new rows, one for the firm and one for the
 * schedule. The functions that fetch a month return a stored row if there is one, and otherwise
 * look again inside a write before they insert.
 */
#include "lib/work_calendar.h"

#include "platform/base/text.h"

namespace vuk {

namespace {

// "od_" and day 7 give the field od_07. A day that has no field is an internal Failure, not an
// empty value.
const db::FieldDef& day_field(const char* prefix, int day) {
    const db::FieldDef* field = FreeDay::definition().find_field(QString(prefix + strzero(day, 2)));
    if (!field) throw Failure(Fault::Internal, "Błędny dzień miesiąca: " + str(day));
    return *field;
}

bool is_fixed_holiday(Date date) {
    static const QStringList fixed_holidays{"01.01", "05.01", "05.03", "11.01", "12.25", "12.26"};
    return fixed_holidays.contains(date.text().right(5));
}

CalendarDay usual_day(Date date) {
    // This test comes before Saturday's, so a 25 December on a Saturday is a Holiday with no
    // hours, not a Free day from 10:00 to 14:00.
    if (date.weekday() == Qt::Sunday || is_fixed_holiday(date)) return {DayKind::Holiday, "00:00", "00:00"};
    if (date.weekday() == Qt::Saturday) return {DayKind::Free, "10:00", "14:00"};
    return {DayKind::Working, "08:00", "16:00"};
}

FreeDay usual_month(int year, int month) {
    FreeDay row;
    row.rok = year;
    row.miesiac = month;
    for (int day = 1; day <= Date(year, month, 1).days_in_month(); ++day)
        set_day(row, day, usual_day({year, month, day}));
    return row;
}

}  // namespace

QString owner_kind_of(const QString& kind) { return is_blank(kind) ? CalendarOwner::Firm : kind; }

CalendarDay day_of(const FreeDay& month, int day) {
    const auto text = [&](const char* prefix) { return day_field(prefix, day).get(month).text(); };
    return {text("d_"), text("od_"), text("do_")};
}

void set_day(FreeDay& month, int day, const CalendarDay& value) {
    day_field("d_", day).set(month, value.kind);
    day_field("od_", day).set(month, value.from);
    day_field("do_", day).set(month, value.to);
}

FreeDay schedule_month_defaults(int year, int month) {
    FreeDay row;
    row.rok = year;
    row.miesiac = month;
    for (int day = 1; day <= Date(year, month, 1).days_in_month(); ++day) {
        const Date date(year, month, day);
        if (date.weekday() == Qt::Sunday || is_fixed_holiday(date)) {
            // The kinds differ from usual_day(): a Sunday or holiday is Free here, not Holiday,
            // and a Saturday is Working, not Free.
            set_day(row, day, {DayKind::Free, "00:00", "00:00"});
        } else {
            set_day(row, day,
                    {DayKind::Working, date.weekday() == Qt::Saturday ? "10:00" : "08:00",
                     date.weekday() == Qt::Saturday ? "14:00" : "16:00"});
        }
    }
    return row;
}

FreeDay schedule_month(Context& ctx, int year, int month) {
    const auto calendar = ctx.table<FreeDay>();
    const auto stored = calendar.match(FreeDay::by::free_day, {year, month});
    if (const auto row = stored.first()) return *row;
    return ctx.write([&](db::Tx& tx) {
        if (const auto row = stored.first()) return *row;  // another workstation was first
        return tx.insert(calendar, schedule_month_defaults(year, month));
    });
}

FreeDay dod_kal_m(Context& ctx, int year, int month, const QString& owner_kind, int owner) {
    const auto calendar = ctx.table<FreeDay>();
    const auto stored = calendar.match(FreeDay::by::free_day, {year, month, owner_kind, owner});
    if (const auto row = stored.first()) return *row;
    return ctx.write([&](db::Tx& tx) {
        if (const auto row = stored.first()) return *row;  // another workstation was first
        if (!calendar.match(FreeDay::by::free_day, {year, month}).exists())
            tx.insert(calendar, schedule_month_defaults(year, month));
        const bool firm = owner_kind == CalendarOwner::Firm && owner == 0;
        // For any other owner this calls itself once, for the firm. In a month without rows, a
        // request for owner 12 thus stores three: the schedule's, the firm's and 12's.
        FreeDay row = firm ? usual_month(year, month) : dod_kal_m(ctx, year, month);
        row.typ_graf = owner_kind;
        row.kod = owner;
        return tx.insert(calendar, row);
    });
}

}  // namespace vuk
