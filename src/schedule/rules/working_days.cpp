#include "schedule/rules/working_days.h"

#include "platform/base/text.h"
#include "schema/jaq/prac.h"

namespace vuk::schedule {

namespace {

std::optional<FreeDay> stored_month(const Context& ctx, Date day, const QString& kind, int owner) {
    return ctx.table<FreeDay>().match(FreeDay::by::free_day, {day.year(), day.month(), kind, owner}).first();
}

/// A typed hour as stored: its first five characters, kept between `lowest` and `highest`.
QString bounded(const QString& typed, const QString& lowest, const QString& highest, const QString& control) {
    const QString hour = std::clamp(typed.left(5), lowest, highest);
    if (!minutes_of_day(hour)) throw Refusal("Błędna godzina: " + hour, "Nic z tego...", 4s).at(control);
    return hour;
}

}  // namespace

WorkingDays proposed_working_days(const Context& ctx, Date day, const QString& owner_kind, int owner) {
    WorkingDays proposed;
    proposed.first = day;
    proposed.weekdays[day.weekday() - 1] = true;
    if (day.weekday() == Qt::Sunday) {
        proposed.kind = DayKind::Holiday;
        proposed.days = 1;
        return proposed;
    }
    if (const auto month = stored_month(ctx, day, owner_kind_of(owner_kind), owner)) {
        const CalendarDay stored = day_of(*month, day.day());
        proposed.from = stored.from;
        proposed.to = stored.to;
    }
    return proposed;
}

void save_working_days(Context& ctx, const QString& owner_kind, int owner, const WorkingDays& wanted) {
    CalendarDay value{wanted.kind, "00:00", "00:00"};
    if (wanted.kind == DayKind::Working) {
        value.from = bounded(wanted.from, "00:00", "99:99", "pole_godzina1");
        value.to = bounded(std::min(wanted.to.left(5), QString("23:59")), "00:01", "23:59", "pole_godzina2");
    }
    const QString kind = owner_kind_of(owner_kind);
    ctx.write([&](db::Tx& tx) {
        for (Date day = wanted.first; day < wanted.first + std::clamp(wanted.days, 1, 99); ++day) {
            if (!wanted.weekdays[day.weekday() - 1]) continue;
            // A month that the owner lacks is made whole first, so that its other days keep a kind and hours.
            const FreeDay month = dod_kal_m(ctx, day.year(), day.month(), kind, owner);
            tx.change(month, [&](FreeDay& row) { set_day(row, day.day(), value); });
        }
    });
}

QString working_days_caption(const Context& ctx, const QString& owner_kind, int owner) {
    const QString kind = owner_kind_of(owner_kind);
    if (kind == CalendarOwner::Firm) {
        const auto& firm = ctx.settings.installation;
        return "GRAFIK - firma: " + firm.line_adr1.trimmed() + " " + firm.line_adr2.trimmed() + " " +
               firm.line_adr3.trimmed();
    }
    if (kind != CalendarOwner::Employee) return "...";
    QString caption = "GRAFIK - pracownik: (" + QString::number(owner) + ")   ";
    // Without the family's employee file the caption names the number alone; an employee who is not in the file
    // leaves his name and position empty between their separators.
    if (const auto file = ctx.central_employees()) {
        const jaq::Prac employee = file->match(jaq::Prac::by::prac1, {owner}).first().value_or(jaq::Prac{});
        caption += employee.imie.trimmed() + "  " + employee.nazwisko.trimmed() + " - " + employee.stanowisko.trimmed();
    }
    return caption;
}

}  // namespace vuk::schedule
