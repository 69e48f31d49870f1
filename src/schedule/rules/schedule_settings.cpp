/*
 * Translates between schedules, workstation and adviser numbers and the tables of GrfSettings,
 * which are indexed by schedule, by number or by both. Counts read from the settings are clamped
 * before they serve as loop limits, as a file may hold values out of range. The functions keep no
 * state; each answer comes from the arguments alone.
 */
#include "schedule/rules/schedule_settings.h"

#include <algorithm>

namespace vuk::schedule {

int schedule_of_letter(const QString& letter) {
    const int index = QStringLiteral("ABCD").indexOf(letter.trimmed().toUpper());
    // The length test rejects "" and "AB", which indexOf() would both find at 0, and "BC", found
    // at 1. " b " gives 2.
    return letter.trimmed().size() == 1 && index >= 0 ? index + 1 : 1;
}

QString letter_of(int schedule) { return QString(QChar(u'A' + std::clamp(schedule, 1, schedules) - 1)); }

std::optional<int> schedule_of(int number) {
    // Subtracting 1 first keeps the last number of a block in its schedule: 22 gives 1 and 23
    // gives 2.
    if (is_workstation(number)) return (number - 1) / workstations_per_schedule + 1;
    if (is_adviser(number)) return (number - first_adviser) / advisers_per_schedule + 1;
    return std::nullopt;
}

// An empty optional equals no number, so a row that is neither a workstation's nor an adviser's
// belongs nowhere.
bool belongs_to(int number, int schedule) { return schedule_of(number) == schedule; }

QString column_name(const GrfSettings& settings, int number) {
    if (is_adviser(number)) return settings.grf_dor_names[number - first_adviser + 1];
    return opis_stan(settings, number);
}

QString opis_stan(const GrfSettings& settings, int number) { return settings.grf_naz.value(number); }

int adviser_count(const GrfSettings& settings, int schedule) {
    return std::clamp(settings.grf_dor[schedule], 0, advisers_per_schedule);
}

bool colours_by_order(const GrfSettings& settings, int schedule) { return settings.grf_aut[schedule] == "T"; }

std::vector<Workstation> used_workstations(const GrfSettings& settings, int schedule) {
    std::vector<Workstation> list;
    const int used = std::clamp(settings.grf_ile[schedule], 0, workstations_per_schedule);
    for (int row = 1; row <= used; ++row) {
        // Row 3 of schedule 2 is workstation 25. Rows are counted before the switched-off ones are
        // skipped, so the others keep their row.
        const int number = workstation_offset(schedule) + row;
        if (settings.grf_off[number] == 1) continue;
        list.push_back({settings.grf_naz[number].left(30), row, number});
    }
    std::ranges::stable_sort(list, {}, [&](const Workstation& one) { return settings.grf_poz[one.number]; });
    return list;
}

bool group_names(const QString& list, int number) {
    return is_workstation(number) && list.contains(QString::number(number).rightJustified(2, u'0'));
}

QString group_list(const GrfSettings& settings, int schedule, int group) { return settings.grf_l[schedule][group]; }

bool group_usable(const GrfSettings& settings, int schedule, int group) {
    const QString list = group_list(settings, schedule, group);
    const int used = std::clamp(settings.grf_ile[schedule], 0, workstations_per_schedule);
    for (int row = 1; row <= used; ++row) {
        // Unlike used_workstations(), this does not look at grf_off.
        if (group_names(list, workstation_offset(schedule) + row)) return true;
    }
    return false;
}

double available_hours(const GrfSettings& settings, int number, double working_hours) {
    // A number without an entry counts as 100 percent; 8 hours at 75 give 6.
    return working_hours * settings.grf_prc.value(number, 100) / 100.0;
}

QColor status_colour(const QString& status) {
    if (status == "1") return {250, 128, 114};
    if (status == "2") return {143, 188, 143};
    if (status == "3") return {255, 165, 0};
    return {245, 222, 179};
}

}  // namespace vuk::schedule
