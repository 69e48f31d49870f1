// The salesmen's planned CRM activity: per employee of a department, category and month, the plan and the count of
// CRM records. It works on the vehicle-sales program's tables.
#pragma once

#include "worktime/rules/plan_versions.h"

namespace vuk::worktime {

/// The categories that have a plan, in the order of the list.
inline constexpr std::array counted_categories{1, 2, 3, 4, 6, 8, 9, 12};

/// A row of the list: an employee's heading (category 0), or one category of his.
struct ActivityRow {
    int rok = 0;
    int kod = 0;
    int kategoria = 0;
    QString doradca;
    QString uwagi;
    Months plan{}, counts{};
};

/// Seven characters; "?" fits any character. A department code shorter than the mask has blanks beyond its end.
bool fits_department(const QString& department, const QString& mask);

/// Every employee of the family's file whose department fits, each with his categories.
std::vector<ActivityRow> activity_list(const Context& ctx, int year, const QString& mask);

/// Which records count: "NEW" and "AKT" as planned, "OLD" as done.
struct CountedStatuses {
    bool planned = false;
    bool done = true;
};
/// Counts the year's CRM records into the list; returns the largest single month's plan or count.
Decimal count_activity(const Context& ctx, int year, CountedStatuses statuses, std::vector<ActivityRow>& list);

void save_activity_plan(Context& ctx, int code, int year, int category, const Months& months);

}  // namespace vuk::worktime
