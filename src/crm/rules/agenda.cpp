/*
 * Tallies an employee's records into one `AgendaDay` per due date, and turns the fields of a day
 * or a record into display texts. The tally runs through one date-keyed map that `agenda_days`
 * hands to `count_days` for each table it can open, so both tables add to the same days. The
 * colour of a day is worked out from its counts when asked for and is not stored.
 */
#include "crm/rules/agenda.h"

#include <map>

#include "crm/rules/day_bar.h"
#include "lib/codes.h"
#include "lib/parties.h"

namespace vuk::crm {

namespace {

void count_days(const db::Table<Crm>& table, int employee, Date today, std::map<Date, AgendaDay>& days) {
    table.match(Crm::by::crm8, {employee}).each([&](const Crm& record) {
        // Indexing creates the day at its first record, whatever the status. A day with only done
        // or deleted records therefore stays in the agenda with zero counts and shows grey.
        AgendaDay& day = days[record.termin];
        day.day = record.termin;
        if (record.status == CrmStatus::Waiting) {
            ++day.to_do;
            // Strictly before today: a waiting record due today counts in `to_do` but not in
            // `overdue`.
            if (record.termin < today) ++day.overdue;
        } else if (record.status == CrmStatus::InProgress) {
            ++day.taken;
        }
    });
}

}  // namespace

QColor AgendaDay::colour() const {
    // Overdue records are counted in `to_do` as well, so this test must come first or red would
    // never show.
    if (overdue != 0) return {255, 0, 0};
    if (to_do != 0) return {0, 255, 0};
    if (taken != 0) return {0, 255, 255};
    return {200, 200, 200};
}

std::vector<AgendaDay> agenda_days(const Context& ctx, int employee) {
    std::map<Date, AgendaDay> days;
    if (const auto own = own_crm(ctx)) count_days(*own, employee, ctx.today(), days);
    // The same map is passed again: a date with 2 waiting records in one table and 1 in the other
    // becomes a single day with `to_do` 3.
    if (const auto workshop = workshop_crm_beside(ctx)) count_days(*workshop, employee, ctx.today(), days);
    std::vector<AgendaDay> latest_first;
    for (auto it = days.rbegin(); it != days.rend(); ++it) latest_first.push_back(it->second);
    return latest_first;
}

QString agenda_heading(const Context& ctx, Date day, int employee) {
    QString first_name = ctx.user.has_imie, surname = ctx.user.has_nazwisko;
    // Here the name is looked up by the employee's number. An unknown number leaves both names
    // empty, and the heading still shows the day and the number.
    if (ctx.glob_sys == CrmSource::VehicleSales) {
        const auto central = find_central_employee(ctx, employee);
        first_name = central ? central->imie : QString();
        surname = central ? central->nazwisko : QString();
    }
    return day.text() + " (nr: " + QString::number(employee) + ")  " + first_name.trimmed() + "  " + surname.trimmed();
}

QString agenda_details(const Crm& record) {
    return QStringList{record.termin_g.trimmed() + " - " + record.osoba.trimmed(), record.tel_osoba.trimmed(),
                       record.tresc.trimmed(), record.tresc_akt.trimmed(), record.tresc_kon.trimmed()}
        .join(u'\n');
}

QString priority_mark(const Crm& record) {
    if (record.priorytet == "5") return "!!";
    if (record.priorytet == "4") return "!";
    return {};
}

QString person_and_phone(const Crm& record) { return record.osoba.trimmed() + "   " + record.tel_osoba.trimmed(); }

}  // namespace vuk::crm
