// What the turnover plans and the activity plans share: versions of a monthly plan, and the chart of plan against
// what was done.
#pragma once

#include <array>

#include "lib/context.h"

namespace vuk::worktime {

using Months = std::array<Decimal, 12>;

inline constexpr char current_version[] = "";
inline constexpr char replaced_version[] = "X";

/// The plan_01 ... plan_12 of a row.
template <class PlanRow>
Months months_of(const PlanRow& row) {
    return {row.plan_01, row.plan_02, row.plan_03, row.plan_04, row.plan_05, row.plan_06,
            row.plan_07, row.plan_08, row.plan_09, row.plan_10, row.plan_11, row.plan_12};
}
template <class PlanRow>
void set_months(PlanRow& row, const Months& months) {
    Decimal* fields[] = {&row.plan_01, &row.plan_02, &row.plan_03, &row.plan_04, &row.plan_05, &row.plan_06,
                         &row.plan_07, &row.plan_08, &row.plan_09, &row.plan_10, &row.plan_11, &row.plan_12};
    for (size_t month = 0; month < months.size(); ++month) *fields[month] = months[month];
}

/// Marks every current version of the key replaced and appends the new one, at one moment and in one transaction,
/// so that two workstations saving at once leave exactly one current version: the later one.
template <class PlanRow>
PlanRow save_version(Context& ctx, const db::Table<PlanRow>& table, const db::Query<PlanRow>& of_key, PlanRow version) {
    const DateTime now = ctx.now();
    return ctx.write([&](db::Tx& tx) {
        tx.change_all(of_key.where(&PlanRow::status, QString(current_version)), [&](PlanRow& old) {
            old.status = replaced_version;
            old.user_del = ctx.user.has_user;
            old.time_del = now;
        });
        version.status = current_version;
        version.user_rej = ctx.user.has_user;
        version.time_rej = now;
        return tx.insert(table, version);
    });
}

/// "2026.03.16 10:00:00  (ADM)": when and by whom the version shown was saved.
template <class PlanRow>
QString version_remark(const PlanRow& row) {
    return row.time_rej.text() + "  (" + row.user_rej.trimmed() + ")";
}

/// The bars of the chart, at most 90 high, and the percentage reached in each month.
struct ChartBars {
    std::array<int, 12> plan{}, done{};
    std::array<QString, 12> percent;
};
inline constexpr int highest_bar = 90;
/// `unit_decimals` rounds the unit: whole for turnover, two decimals for counts. A unit of 0 draws every bar 1 high.
ChartBars chart_bars(const Months& plan, const Months& done, Decimal maximum, int unit_decimals);
/// Before the first choice of a row: every bar 1 high and "0 %".
ChartBars flat_bars();

/// Whole numbers, halves away from zero.
inline Decimal whole(Decimal value) { return value.round(0); }

}  // namespace vuk::worktime
