/*
 * Scales a year's plan and results to bar heights between 1 and highest_bar, with the percentage
 * reached each month.
 */
#include "worktime/rules/plan_versions.h"

#include "platform/base/text.h"

namespace vuk::worktime {

namespace {

int height(Decimal value, Decimal unit) {
    // Guards the division below. The upper cap matters because the unit is rounded: a maximum of
    // 1000 gives unit 11, and 1000 / 11 rounds to 91, drawn as 90.
    if (unit.is_zero()) return 1;
    const Decimal bars = (value / unit).round(0);
    return bars < 1 ? 1 : bars > highest_bar ? highest_bar : bars.to_int();
}

}  // namespace

ChartBars chart_bars(const Months& plan, const Months& done, Decimal maximum, int unit_decimals) {
    ChartBars bars;
    const Decimal unit = (maximum / highest_bar).round(unit_decimals);
    for (size_t month = 0; month < plan.size(); ++month) {
        bars.plan[month] = height(plan[month], unit);
        bars.done[month] = height(done[month], unit);
        if (!plan[month].is_zero()) bars.percent[month] = str((done[month] / plan[month] * 100).round(0), 12) + " %";
    }
    return bars;
}

ChartBars flat_bars() {
    ChartBars bars;
    bars.plan.fill(1);
    bars.done.fill(1);
    bars.percent.fill("0 %");
    return bars;
}

}  // namespace vuk::worktime
