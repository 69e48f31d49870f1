// The parts that the two plan forms share: the list's month columns, a row of twelve monthly boxes, its month
// captions, the switch between plans and what was done, the plan change button, and the chart of plan against what
// was done.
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

/// The list's twelve month columns of right-aligned whole numbers, wide enough for eight digits whichever rows are in
/// view, and wider once a larger figure comes into view (a month of corrections below minus ten million); `figure`
/// gives a row's value of the month, or nothing where the row has none.
template <class Row>
void month_columns(ui::Grid<Row>& list, std::function<std::optional<Decimal>(const Row&, size_t)> figure) {
    const QStringList names = month_names(true);
    for (size_t month = 0; month < 12; ++month) {
        const auto shown = [figure, month](const Row& row) {
            const std::optional<Decimal> value = figure(row, month);
            return value ? whole(*value).text(0) : QString();
        };
        list.column(names[static_cast<qsizetype>(month)], shown).width(8).whole().right();
    }
}

/// "PLAN" or "REALIZACJA" over the list.
ui::Item view_title(ui::Panel& pane, const bool& plans_shown);
/// "zakres": switches the list between the plans and what was done, once something was counted; `switched` then
/// lays the list out again.
ui::Item view_switch(ui::Panel& pane, bool& plans_shown, ui::Predicate counted, std::function<void()> switched);
/// The first click opens the plan boxes (the caption "zapisz plan" on green) and gives `first_box` the keyboard; the
/// second closes them and calls `save`.
ui::Item plan_change_button(ui::Panel& pane, const QString& caption, bool& editing, ui::Predicate usable,
                            const QString& first_box, std::function<void()> save);

/// Two bars a month, "Plan" and "Realiz.", and the percentage above them. The bars are only as high as the rule of
/// the plans makes them, so the scale has no numbers and the tool tips tell `plan` and `done`.
void show_bars(ui::BarChart& chart, const ChartBars& bars, const Months& plan, const Months& done);

}  // namespace vuk::worktime
