// The parts that the two plan forms share: a row of twelve monthly boxes, its month captions, and the chart of plan
// against what was done.
#pragma once

#include "platform/ui/bar_chart.h"
#include "screens/screen.h"
#include "worktime/rules/plan_versions.h"

namespace vuk::worktime {

/// "Styczeń" ... "Grudzień" over the boxes; `short_october` gives the list's "Październ.".
QStringList month_names(bool short_october = false);

/// A line of `ui::Fields`: an empty cell and labels named `prefix` + "01" ... "12", so that they stand over the
/// boxes.
ui::Fields::Line month_captions(ui::Panel& pane, const QString& prefix);
/// A line of the row's caption and twelve boxes of whole numbers, red when not 0; read-only ones grey, lighter when
/// not 0.
ui::Fields::Line month_boxes(ui::Panel& pane, const ui::Item& caption, const QString& prefix, Months& values,
                             ui::Predicate editable, ui::Predicate enabled = {});

/// Two bars a month, "Plan" and "Realiz.", and the percentage above them.
void show_bars(ui::BarChart& chart, const ChartBars& bars);

}  // namespace vuk::worktime
