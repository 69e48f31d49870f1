/*
 * Builds the month's table by walking the employees and finding the workstation that the settings
 * assign to each. The working hours are stored under the workstation's number, not the employee's
 * code, so the lookup in workstation_of comes first and an employee without a workstation is
 * skipped. The texts of the days are collected before it is known whether the line is kept.
 */
#include "schedule/rules/month_print.h"

#include "lib/dates.h"
#include "platform/base/text.h"
#include "schedule/rules/schedule_settings.h"
#include "schema/vuk/grafik.h"
#include "schema/vuk/prac.h"

namespace vuk::schedule {

namespace {

/// The first of schedule A's workstations that the employee works at; 0 for none.
int workstation_of(const GrfSettings& settings, int employee) {
    // grf_nrp is read from index 1, so 0 is free to mean "no workstation". An employee entered at
    // several gets the lowest number.
    for (int number = 1; number <= workstations_per_schedule; ++number) {
        if (settings.grf_nrp[number] == employee) return number;
    }
    return 0;
}

QString end_of(const QString& start, int minutes) {
    // Reckoned in minutes since midnight: "07:00" with 480 minutes is 420 + 480 = 900, which gives
    // "15:00".
    const int end = timetosec(start) / 60 + minutes;
    return strzero(end / 60, 2) + ":" + strzero(end % 60, 2);
}

}  // namespace

std::vector<MechanicMonth> mechanics_month(const Context& ctx, int year, int month) {
    std::vector<MechanicMonth> rows;
    const int days = Date(year, month, 1).days_in_month();
    for (const Prac& employee : ctx.table<Prac>().order_by(Prac::by::prac1).all()) {
        const int workstation = workstation_of(ctx.settings.grf, employee.kod);
        if (workstation == 0) continue;
        MechanicMonth row{.mechanik = employee.kod,
                          .mech_opis = "[" + strzero(employee.kod, 4) + "]   " + employee.nazwisko.trimmed() + "  " +
                                       employee.imie.trimmed()};
        bool worked = false;
        for (int day = 1; day <= days; ++day) {
            const Date date(year, month, day);
            const auto hours = ctx.table<Grafik>().match(Grafik::by::grafik1, {workstation, date}).first();
            // Every branch adds exactly one text, so days[0] is the 1st and the columns of all
            // lines stay aligned.
            if (!hours) {
                row.days.push_back(date.weekday() == Qt::Sunday ? "N" : "---");
            } else if (hours->czas == 0) {
                row.days.push_back("---");
            } else {
                worked = true;
                row.days.push_back(hours->godzina + " " + end_of(hours->godzina, hours->czas));
            }
        }
        if (worked) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace vuk::schedule
