/*
 * Gathers booking rows into one entry per visit and answers the picker's questions about them.
 * recent_visits reads rows in order of visit code, uses in_reach to decide which row may open an
 * entry, and lets take_dates fill its days. An entry is closed when the code changes, so rows of
 * one visit have to arrive one after another.
 */
#include "schedule/rules/visit_codes.h"

#include "lib/dates.h"
#include "lib/visits.h"
#include "schedule/rules/schedule_settings.h"

namespace vuk::schedule {

namespace {

/// Schedule B reaches back to A's workstations, C to A's and B's, and so on; an unknown letter has no limit.
bool in_reach(int number, const QString& group) {
    const int index = QStringLiteral("ABCD").indexOf(group.trimmed().toUpper());
    if (group.trimmed().size() != 1 || index < 0) return true;
    const int schedule = index + 1;
    if (is_adviser(number)) return schedule_of(number) == schedule;
    // Workstations count from 1, not from the schedule's own first one, which gives the reach back
    // to earlier schedules.
    return number >= 1 && number <= workstation_offset(schedule) + workstations_per_schedule;
}

void take_dates(VisitEntry& visit, const Schedul& row) {
    if (is_cancelled(row)) return;  // a cancelled reception or release is no longer the visit's
    const QString kind = row.typ_zap.trimmed();
    if (kind == "P") {
        visit.data_in = row.data;
        visit.godz_in = row.godzina;
    } else if (kind == "W") {
        visit.data_out = row.data;
        visit.godz_out = row.godzina;
    } else {
        visit.data_ser = row.data;
        visit.godz_ser = row.godzina;
    }
}

}  // namespace

std::vector<VisitEntry> recent_visits(const Context& ctx, const QString& kind, Date day, const QString& group) {
    std::vector<VisitEntry> visits;
    std::optional<VisitEntry> open;
    QString code;
    const auto finish = [&] {
        if (!open) return;
        const bool released = !open->data_out.empty();
        // For "M" and day 10 May, a release on 10 May keeps the visit and one on 9 May drops it.
        const bool gone = kind == "D" ? released : kind == "M" && released && open->data_out < day;
        if (!gone) visits.push_back(*open);
        open.reset();
    };
    ctx.table<Schedul>().from(Schedul::by::schedul6, {dat8(day - 60)}).each([&](const Schedul& row) {
        if (row.wizyta.trimmed() != code) {
            finish();
            code = row.wizyta.trimmed();
        }
        if (!open) {
            // A row that fails here does not rule out the visit: a later row of the same code may
            // still open it. Once open, rows from every place add their dates.
            if (is_cancelled(row) || code.isEmpty() || !in_reach(row.pracownik, group)) return;
            open = VisitEntry{.kod = code, .oznaczenie = row.oznaczenie, .kln_opis = row.kln_opis};
        }
        take_dates(*open, row);
        if (open->crm.isEmpty()) open->crm = row.crm.trimmed();
    });
    // No change of code follows the last visit, so it has to be closed here.
    finish();
    return visits;
}

bool received_lately(const VisitEntry& visit, Date today) {
    // With today 10 May, a reception on 9 May passes and one on 8 May does not.
    return !visit.data_in.empty() && visit.data_in > today - 2;
}

bool mentions(const VisitEntry& visit, const QString& sought) {
    const QString text = sought.trimmed();
    return visit.oznaczenie.contains(text, Qt::CaseInsensitive) || visit.kln_opis.contains(text, Qt::CaseInsensitive);
}

}  // namespace vuk::schedule
