// How many CRM tasks and events a client had per category, and per month of one category, over this year and the
// three before it.
#pragma once

#include <array>

#include "lib/context.h"
#include "schema/vuk/crm.h"

namespace vuk::crm {

/// A count per year: three years back, two, one, and this year.
using YearCounts = std::array<int, 4>;

struct CategoryCount {
    int category = 0;
    QString name;
    YearCounts years{};
};
struct MonthCount {
    int month = 0;
    QString name;
    YearCounts years{};
};

/// The client's records that are counted: waiting, in progress and done, due no earlier than three years back.
std::vector<Crm> counted_records(const Context& ctx, int client, int year);
/// One row per category that occurs, in order of its number, also when none of its records falls in the four years.
std::vector<CategoryCount> category_counts(const std::vector<Crm>& records, int year);
/// Always twelve months.
std::vector<MonthCount> month_counts(const std::vector<Crm>& records, int category, int year);

/// "Statystyka CRM - [5]  -  " and the client's name lines, or "nieznany kontrahent".
QString stats_caption(const Context& ctx, int client);

}  // namespace vuk::crm
