/*
 * Builds the month boxes, buttons and chart for forms that set plans against results. The forms
 * keep the state: the helpers take their flags and monthly values by reference and read them again
 * in the callbacks, so those variables must outlive the panel's controls. A click changes the flag
 * first and then calls the form back to lay out or save.
 */
#include "worktime/forms/plan_panel.h"

namespace vuk::worktime {

namespace {

constexpr QColor filled_red{255, 0, 0};
constexpr QColor empty_black{0, 0, 0};
constexpr QColor filled_grey{240, 240, 240};
constexpr QColor empty_grey{224, 223, 227};
constexpr QColor saving_green{0, 255, 0};
constexpr QColor button_grey{224, 223, 227};
constexpr QColor plan_colour{70, 110, 200};
constexpr QColor done_colour{240, 150, 30};

QString two_digits(int month) { return QString("%1").arg(month, 2, 10, QChar('0')); }

}  // namespace

QStringList month_names(bool short_october) {
    return {"Styczeń",  "Luty",    "Marzec",   "Kwiecień", "Maj",
            "Czerwiec", "Lipiec",  "Sierpień", "Wrzesień", short_october ? "Październ." : "Październik",
            "Listopad", "Grudzień"};
}

ui::Fields::Line month_captions(ui::Panel& pane, const QString& prefix) {
    // The empty first cell stands over the caption that opens a line of month_boxes().
    ui::Fields::Line captions{ui::Item()};
    const QStringList names = month_names();
    for (int month = 1; month <= 12; ++month)
        captions.emplace_back(pane.label(prefix + two_digits(month), names[month - 1]).centred());
    return captions;
}

ui::Fields::Line month_boxes(ui::Panel& pane, const ui::Item& caption, const QString& prefix, Months& values,
                             ui::Predicate editable, ui::Predicate enabled) {
    ui::Fields::Line boxes{caption};
    for (int month = 1; month <= 12; ++month) {
        // A reference to the element, not a copy: the box is bound to it, and both colour
        // callbacks read it whenever they run.
        Decimal& value = values[static_cast<size_t>(month - 1)];
        ui::Field& box = pane.field(prefix + two_digits(month), value)
                             .width(10)
                             .shown_width(9)
                             .editable_when(editable)
                             .colour([&value] { return value.is_zero() ? empty_black : filled_red; })
                             .background([&value, editable] {
                                 // Open boxes look like usual fields. Closed ones are a lighter
                                 // grey for a figure, such as 1200, than for 0.
                                 if (editable()) return ui::colours::usual;
                                 return value.is_zero() ? empty_grey : filled_grey;
                             });
        if (enabled) box.enabled_when(enabled);
        boxes.emplace_back(box);
    }
    return boxes;
}

ui::Item view_title(ui::Panel& pane, const bool& plans_shown) {
    return pane.label("lab_zakres", [&plans_shown] { return plans_shown ? "PLAN" : "REALIZACJA"; }).font(18, true);
}

ui::Item view_switch(ui::Panel& pane, bool& plans_shown, ui::Predicate counted, std::function<void()> switched) {
    return pane
        .button("bt_zakres", "&zakres",
                [&plans_shown, switched] {
                    // Flipped before the call, so that switched() lays out the view just chosen.
                    plans_shown = !plans_shown;
                    switched();
                })
        .enabled_when(std::move(counted));
}

ui::Item plan_change_button(ui::Panel& pane, const QString& caption, bool& editing, ui::Predicate usable,
                            const QString& first_box, std::function<void()> save) {
    return pane
        .button(
            "bt_plan", [&editing, caption] { return editing ? QString("zapisz plan") : caption; },
            [&pane, &editing, first_box, save] {
                if (!editing) {
                    editing = true;
                    return pane.focus(first_box);
                }
                // Cleared before save(), so the editing flag is already off while the form stores
                // the plan.
                editing = false;
                save();
            })
        .enabled_when(std::move(usable))
        .background([&editing] { return editing ? saving_green : button_grey; })
        .exact_colours();
}

void show_bars(ui::BarChart& chart, const ChartBars& bars, const Months& planned, const Months& reached) {
    ui::Chart shown{.categories = month_names(), .maximum = highest_bar, .numbered_scale = false};
    // Under a narrow chart the months go by their usual three letters.
    for (const QString& name : shown.categories) shown.captions << name.left(3);
    ui::ChartSeries plan{.name = "Plan", .colour = plan_colour}, done{.name = "Realiz.", .colour = done_colour};
    // The heights come from bars and the texts from the amounts themselves, printed without
    // decimals. Index 0 is January in all of these arrays.
    for (size_t month = 0; month < 12; ++month) {
        plan.values.push_back(bars.plan[month]);
        done.values.push_back(bars.done[month]);
        plan.told << money(planned[month], 0);
        done.told << money(reached[month], 0);
        shown.notes << bars.percent[month].trimmed();
    }
    // Both series are copied here, so they must be full by now; a later change to plan or done
    // would not reach the chart.
    shown.series = {plan, done};
    chart.set_chart(shown);
}

}  // namespace vuk::worktime
