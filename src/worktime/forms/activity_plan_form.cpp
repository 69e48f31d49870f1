// "Planowana aktywność pracowników": how many CRM activities of each category the employees of a department plan
// in each month of a year, against the CRM records that they had.
#include "lib/crm_texts.h"
#include "schema/jaq/prac.h"
#include "screens/worktime.h"
#include "worktime/forms/plan_panel.h"
#include "worktime/rules/activity_plans.h"

namespace vuk::worktime {

namespace {

constexpr QColor heading_yellow{255, 255, 0};
constexpr QColor category_grey{240, 240, 240};

// `rows_` holds the year's list, in which a row with `kategoria` 0 is an employee's heading and
// the others are that employee's categories. `show` copies the chosen row into `plan_` and
// `counts_`, which the month boxes and the chart work on. `count` adds the figures to compare
// with, and `save` stores an edited plan and reads the list anew.
class ActivityPlanForm : public Screen {
public:
    ActivityPlanForm(Context& ctx, int year)
        : Screen(ctx, "plan_obrs", "Planowana aktywność pracowników - rok: " + QString::number(year)), year_(year) {
        set_up_list();
        layout(Column{
            Row{label("lab_dzial", "Pracownicy działu:"), field("pole_dzial", mask_).width(7).upper(),
                button("bt_odswiez", "&odśwież listę", [this] { load(); }), Stretch(), label("lab_policz", "Policz:"),
                check("ch_plan", "zaplanowane", statuses_.planned), check("ch_real", "zrealizowane", statuses_.done)},
            Row{label("lab_kto", [this] { return who_; }).font(15, true),
                label("lab_kat", [this] { return category_text_; }).font(15), Stretch(),
                view_title(*this, plans_shown_)},
            ui::grow(list_, 3),
            // The chart spans the form, so that a month's percentage has room beside its neighbours.
            ui::grow(box(chart_).visible_when([this] { return counted_; }), 2),
            Group{QString::number(year),
                  Fields(std::vector<Fields::Line>{
                      month_captions(*this, "lab_m_"),
                      month_boxes(*this, "plan", "pole_p_", plan_, [this] { return editing_; }),
                      month_boxes(*this, "realizac,", "pole_r_", counts_, [] { return false; })})},
            Buttons{button("bt_licz", "&przelicz i pokaż wyniki", [this] { count(); }),
                    view_switch(
                        *this, plans_shown_, [this] { return counted_; }, [this] { switched(); }),
                    plan_change_button(
                        *this, "zmień plan aktywności", editing_,
                        [this] { return shown_code_ != 0 && shown_category_ != 0; }, "pole_p_01", [this] { save(); }),
                    cancel_button()},
        });
        set_size(1366, 740);
        // Each time the form comes to the front its chart starts flat, until a row is chosen again.
        on_coming_back([this] { show_bars(chart_, flat_bars(), plan_, counts_); });
        load();
    }

private:
    void set_up_list() {
        list_
            .column("ID",
                    [](const ActivityRow& row) { return row.kategoria == 0 ? QString::number(row.kod) : QString(); })
            .width(6)
            .right();
        // Wide enough for a surname and a first name at their full length, in capitals too, and for the whole remark.
        list_.column("Pracownik", [](const ActivityRow& row) { return row.kategoria == 0 ? row.doradca : QString(); })
            .width(70);
        list_
            .column(
                "Kat.",
                [](const ActivityRow& row) { return row.kategoria == 0 ? QString() : QString::number(row.kategoria); })
            .right();
        list_.column("Opis kategorii",
                     [](const ActivityRow& row) { return row.kategoria == 0 ? QString() : def_kat(row.kategoria); });
        // A heading gives no value, so its months stay blank and do not read as 0. `plans_shown_`
        // is looked up at each call, which is why `switched` only has to reload the list.
        month_columns<ActivityRow>(list_, [this](const ActivityRow& row, size_t month) -> std::optional<Decimal> {
            if (row.kategoria == 0) return std::nullopt;
            return plans_shown_ ? row.plan[month] : row.counts[month];
        });
        list_.column("Uwagi", &ActivityRow::uwagi).width(27).stretch();
        list_.colour([](const ActivityRow& row) { return row.kategoria == 0 ? heading_yellow : category_grey; });
        list_.exact_colours();
        // The employee's code alone would not do, as the heading and all the categories below it
        // share it.
        list_.identify_by([](const ActivityRow& row) { return std::pair(row.kod, row.kategoria); });
        list_.on_current([this](const ActivityRow& row) { show(row); });
        // A click on the row that is already current must fill the panel too, since `clear_panel`
        // may have emptied it.
        list_.on_click([this](const ActivityRow& row) { show(row); });
    }

    void load() {
        rows_ = activity_list(ctx, year_, mask_);
        list_.set_rows(rows_);
        // Comes last, so that anything `show` put in the panel while the rows were being replaced
        // is wiped.
        clear_panel();
    }

    void clear_panel() {
        editing_ = false;
        // With both codes at 0 the button that changes a plan has nothing to work on, until a
        // category row is chosen.
        shown_code_ = shown_category_ = 0;
        plan_ = counts_ = {};
        who_.clear();
        category_text_.clear();
        show_bars(chart_, flat_bars(), plan_, counts_);
    }

    void show(const ActivityRow& row) {
        // Choosing a row ends editing, and months typed but not saved are overwritten by those of
        // the new row.
        editing_ = false;
        shown_code_ = row.kod;
        shown_category_ = row.kategoria;
        who_ = employee_name(row.kod);
        category_text_ = row.kategoria == 0
                             ? QString()
                             : "Kategoria: (" + QString::number(row.kategoria) + ") - " + def_kat(row.kategoria);
        for (size_t month = 0; month < 12; ++month) {
            plan_[month] = whole(row.plan[month]);
            counts_[month] = whole(row.counts[month]);
        }
        // `largest_` is what the last count returned and stays the same from row to row, so bars
        // of different rows can be compared. Before the first count it has its default value, but
        // the chart is then hidden.
        show_bars(chart_, chart_bars(plan_, counts_, largest_, 2), plan_, counts_);
    }

    QString employee_name(int code) const {
        // The name is empty both when the central register cannot be had and when the code is not
        // in it.
        const auto employees = ctx.central_employees();
        const auto employee = employees ? employees->match(jaq::Prac::by::prac1, {code}).first() : std::nullopt;
        return employee ? employee->imie.trimmed() + " " + employee->nazwisko.trimmed() : QString();
    }

    void count() {
        who_ = "czekaj...";
        // Works on `rows_`, which is why the list is given them again below. `counted_` is set
        // only after this has come through, and it brings up the chart and enables the view
        // switch.
        largest_ = count_activity(ctx, year_, statuses_, rows_);
        counted_ = true;
        list_.set_rows(rows_);
        clear_panel();
    }

    /// The view switch starts again from the first employee.
    void switched() {
        // The cells must be asked for again, because the rows are the same and only the choice
        // between plan and counts has changed.
        list_.reload();
        list_.select_first();
    }

    // The codes are those that `show` kept, and the button needs both to be other than 0, so no
    // plan is saved for a heading. If saving throws, `load` is not reached and the typed figures
    // stay in the panel.
    void save() {
        save_activity_plan(ctx, shown_code_, year_, shown_category_, plan_);
        load();
    }

    const int year_;
    QString mask_ = "???????";
    CountedStatuses statuses_;
    std::vector<ActivityRow> rows_;
    ui::Grid<ActivityRow> list_{"Grid1"};
    ui::BarChart chart_{"chart"};
    // Copies of the chosen row's months: the boxes edit `plan_` while `editing_` holds, and
    // `rows_` sees the change only after `save` and `load`. The boxes for `counts_` are never open
    // to editing.
    Months plan_{}, counts_{};
    Decimal largest_;
    bool plans_shown_ = true, counted_ = false, editing_ = false;
    int shown_code_ = 0, shown_category_ = 0;
    QString who_, category_text_;
};

}  // namespace

}  // namespace vuk::worktime

// The form is a local object, so its rows and any unsaved figures are gone once `run` returns.
void vuk::screens::plan_obrs(Context& ctx, int year) {
    worktime::ActivityPlanForm form(ctx, year);
    form.run();
}
