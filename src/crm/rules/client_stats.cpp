/*
 * Counts a client's records into four yearly columns, by category or by month. `counted_records`
 * reads the records once, and both counting functions then work on that list in memory. Pass the
 * same `year` to all of them, since it fixes both the oldest record read and the column each one
 * falls in.
 */
#include "crm/rules/client_stats.h"

#include <map>

#include "lib/codes.h"
#include "lib/crm_texts.h"
#include "lib/dates.h"
#include "schema/vuk/odbiorcy.h"

namespace vuk::crm {

namespace {

/// The column of the due year, or nothing for a year outside the four.
std::optional<size_t> year_column(const Crm& record, int year) {
    // The current year is the last column: with `year` 2026, a record due in 2026 gets index 3,
    // one due in 2024 index 1 and one due in 2023 index 0. A record due in 2027 gives -1 and has
    // no column.
    const int back = year - record.termin.year();
    if (back < 0 || back > 3) return std::nullopt;
    return static_cast<size_t>(3 - back);
}

}  // namespace

std::vector<Crm> counted_records(const Context& ctx, int client, int year) {
    std::vector<Crm> counted;
    for (const QString& status : {CrmStatus::Waiting, CrmStatus::InProgress, CrmStatus::Done}) {
        for (const Crm& row : ctx.table<Crm>().match(Crm::by::crm3, {status, client}).all()) {
            // There is no upper limit, so records due in later years are kept too.
            if (row.termin.year() >= year - 3) counted.push_back(row);
        }
    }
    return counted;
}

std::vector<CategoryCount> category_counts(const std::vector<Crm>& records, int year) {
    std::map<int, CategoryCount> by_category;
    for (const Crm& record : records) {
        auto [row, created] = by_category.try_emplace(record.kategoria);
        // The row is created before the year is checked, so a category whose records are all due
        // in a later year still appears, with four zeros. The name is looked up once per category.
        if (created) row->second = {record.kategoria, def_kat(record.kategoria), {}};
        if (const auto column = year_column(record, year)) ++row->second.years[*column];
    }
    std::vector<CategoryCount> counts;
    for (const auto& [category, row] : by_category) counts.push_back(row);
    return counts;
}

std::vector<MonthCount> month_counts(const std::vector<Crm>& records, int category, int year) {
    std::vector<MonthCount> months;
    // All twelve rows are laid down first, so month n sits at index n - 1 and the loop below can
    // index directly.
    for (int month = 1; month <= 12; ++month) months.push_back({month, mies(month).toUpper(), {}});
    for (const Crm& record : records) {
        // An empty due date has no month, so it must be skipped before `month() - 1` is used as an
        // index.
        if (record.kategoria != category || record.termin.empty()) continue;
        if (const auto column = year_column(record, year)) ++months[record.termin.month() - 1].years[*column];
    }
    return months;
}

QString stats_caption(const Context& ctx, int client) {
    QString caption = "Statystyka CRM - [" + QString::number(client) + "]  -  ";
    const auto found = ctx.table<Odbiorcy>().where(&Odbiorcy::kod, client).first();
    if (!found) return caption + "nieznany kontrahent";
    return caption + QStringList{found->nazwa_1.trimmed(), found->nazwa_2.trimmed(), found->nazwa_3.trimmed(),
                                 found->nazwa_4.trimmed()}
                         .join(' ');
}

}  // namespace vuk::crm
