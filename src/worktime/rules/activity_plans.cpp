/*
 * Builds the list of employees with their planned activity, counts CRM records into it and stores
 * changed plans. activity_list() comes first and yields a heading and the category rows for each
 * employee; count_activity() then fills the counts of that same list in place. Plans are kept in
 * versions: reading takes the one marked as current, and saving passes a new one to save_version()
 * with the query for those already there. Without a plan table the list still appears, with empty
 * plans, while saving is refused.
 */
#include "worktime/rules/activity_plans.h"

#include "crm/rules/day_bar.h"
#include "lib/codes.h"
#include "schema/jaq/plan.h"
#include "schema/jaq/prac.h"
#include "schema/vuk/crm.h"

namespace vuk::worktime {

namespace {

constexpr int mask_width = 7;

// Empty both when the sales program's database is not there and when it has no "plan" table;
// callers treat the two alike.
std::optional<db::Table<jaq::Plan>> plan_table(const Context& ctx) {
    const auto showroom = ctx.jaq();
    if (!showroom || !showroom->has_table("plan")) return std::nullopt;
    return showroom->table<jaq::Plan>();
}

// Can match several records, since older versions share the same key; add_plan() picks the current
// one by its status.
db::Query<jaq::Plan> versions_of(const db::Table<jaq::Plan>& plans, int code, int year, int category) {
    return plans.match(jaq::Plan::by::plan1, {code, year, category});
}

// Leaves the row's plan at zero and its remark empty when there is no table or no current version.
void add_plan(const std::optional<db::Table<jaq::Plan>>& plans, ActivityRow& row) {
    if (!plans) return;
    if (const auto current = versions_of(*plans, row.kod, row.rok, row.kategoria)
                                 .where(&jaq::Plan::status, QString(current_version))
                                 .first()) {
        row.plan = months_of(*current);
        row.uwagi = version_remark(*current);
    }
}

/// The employee and day that a record counts for, when its status is counted.
std::optional<std::pair<int, Date>> counted_as(const Crm& record, CountedStatuses statuses) {
    if (statuses.planned && record.status == CrmStatus::Waiting) return std::pair(record.pracownik, record.termin);
    if (statuses.planned && record.status == CrmStatus::InProgress) {
        // The employee who took the record up counts, and the one it was assigned to only when
        // prac_akt is 0.
        return std::pair(record.prac_akt != 0 ? record.prac_akt : record.pracownik, record.time_akt.date());
    }
    if (statuses.done && record.status == CrmStatus::Done) {
        // A done record without a closing time falls back to its assigned employee and due date.
        // With a closing time in March, prac_kon 0 and pracownik 12, it counts for employee 12 in
        // March.
        if (record.time_kon.empty()) return std::pair(record.pracownik, record.termin);
        return std::pair(record.prac_kon != 0 ? record.prac_kon : record.pracownik, record.time_kon.date());
    }
    return std::nullopt;
}

}  // namespace

bool fits_department(const QString& department, const QString& mask) {
    // Padding to the full width keeps padded[at] in range for a short code. Only the mask's own
    // length is compared, without regard to case: "S?1" fits "sx1z", and an empty mask fits every
    // department.
    const QString padded = department.leftJustified(mask_width, u' ');
    for (int at = 0; at < std::min<int>(mask.size(), mask_width); ++at) {
        if (mask[at] != u'?' && mask[at].toUpper() != padded[at].toUpper()) return false;
    }
    return true;
}

std::vector<ActivityRow> activity_list(const Context& ctx, int year, const QString& mask) {
    std::vector<ActivityRow> list;
    const auto employees = ctx.central_employees();
    if (!employees) return list;
    const auto plans = plan_table(ctx);
    for (const jaq::Prac& employee : employees->order_by(jaq::Prac::by::prac1).all()) {
        if (!fits_department(employee.dzial, mask)) continue;
        const QString name = employee.nazwisko.trimmed() + " " + employee.imie.trimmed();
        list.push_back({.rok = year, .kod = employee.kod, .doradca = name});
        for (const int category : counted_categories) {
            ActivityRow row{.rok = year, .kod = employee.kod, .kategoria = category, .doradca = name};
            add_plan(plans, row);
            list.push_back(row);
        }
    }
    // Category 0 puts each heading above its categories, and the code before the category keeps
    // two employees of the same name from being mixed.
    std::ranges::stable_sort(list, {},
                             [](const ActivityRow& row) { return std::tuple(row.doradca, row.kod, row.kategoria); });
    return list;
}

Decimal count_activity(const Context& ctx, int year, CountedStatuses statuses, std::vector<ActivityRow>& list) {
    // The map points into `list`, so the list must not grow or be reordered while records are
    // being counted.
    std::map<std::pair<int, int>, ActivityRow*> rows;
    for (ActivityRow& row : list) {
        // Clearing first lets the same list be counted again with other statuses without adding
        // up. Headings stay out of the map and so keep zero counts.
        row.counts = {};
        if (row.kategoria != 0) rows.emplace(std::pair(row.kod, row.kategoria), &row);
    }
    if (const auto records = crm::own_crm(ctx)) {
        records->each([&](const Crm& record) {
            const auto counted = counted_as(record, statuses);
            // The year is that of the day the record counts for, so a record due in December but
            // closed in January belongs to the new year.
            if (!counted || counted->second.year() != year) return;
            const auto row = rows.find({counted->first, record.kategoria});
            // Months run from 1 and the array from 0: March adds to counts[2]. Records of
            // employees or categories outside the list are passed over.
            if (row != rows.end()) row->second->counts[static_cast<size_t>(counted->second.month() - 1)] += 1;
        });
    }
    // Plans take part as well, so the result covers both sets of figures even when there are no
    // CRM records.
    Decimal largest;
    for (const ActivityRow& row : list) {
        for (size_t month = 0; month < 12; ++month) largest = std::max({largest, row.plan[month], row.counts[month]});
    }
    return largest;
}

void save_activity_plan(Context& ctx, int code, int year, int category, const Months& months) {
    const auto plans = plan_table(ctx);
    if (!plans) throw Refusal("Brak tabeli planów programu sprzedaży pojazdów...", "Nic z tego...", 4s);
    jaq::Plan version;
    version.kod = code;
    version.rok = year;
    version.kategoria = category;
    set_months(version, months);
    save_version(ctx, *plans, versions_of(*plans, code, year, category), version);
}

}  // namespace vuk::worktime
