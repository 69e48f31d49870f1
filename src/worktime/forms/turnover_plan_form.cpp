// "Planowane obroty doradców": each adviser's monthly turnover plan beside what was invoiced, for a year and the year
// before.
#include "lib/parties.h"
#include "worktime/forms/panes.h"
#include "worktime/forms/plan_panel.h"
#include "worktime/rules/turnover_plans.h"

namespace vuk::worktime {

namespace {

// Both colours are picked per row in set_up_list() by comparing the row's year with year_.
constexpr QColor chosen_year_yellow{255, 255, 0};
constexpr QColor year_before_grey{240, 240, 240};
// Stands in for an adviser's code wherever the totals are meant; show() also hands it on to
// turnover_block().
constexpr int all_advisers = -1;

// Works on rows_, which load() reads; show() narrows them to one adviser or to the totals and
// fills before_, chosen_, who_ and the chart. A recount and a save both end with the totals on
// screen, so shown_code_ is what tells whose figures the boxes hold.
class TurnoverPlanForm : public Screen {
public:
    TurnoverPlanForm(Context& ctx, int year)
        : Screen(ctx, "plan_obr", "Planowane obroty doradców - rok: " + QString::number(year)), year_(year) {
        set_up_list();
        // The chart stands beside the list, so that its months have room for their percentages; until the first
        // recount the list takes its place.
        layout(Column{
            Row{view_title(*this, plans_shown_), label("lab_kto", [this] { return who_; }).font(15, true), Stretch()},
            ui::grow(Row{ui::grow(list_, 3), ui::grow(box(chart_).visible_when([this] { return recounted_; }), 2)}),
            Row{Column{block("1", year_ - 1, before_), block("2", year_, chosen_)}, controls()},
        });
        set_size(1366, 740);
        load();
        // Whenever the form comes to the front the chart starts flat, until a row is chosen again.
        on_coming_back([this] { show_bars(chart_, flat_bars(), chosen_.plan, chosen_.realised); });
    }

private:
    void set_up_list() {
        list_.column("Rok", &TurnoverRow::rok);
        // The callback looks at plans_shown_ whenever a cell is asked for, so the view switch in
        // controls() only has to reload the list and needs no new rows.
        month_columns<TurnoverRow>(list_, [this](const TurnoverRow& row, size_t month) -> std::optional<Decimal> {
            return plans_shown_ ? row.plan[month] : row.realised(month);
        });
        list_.column("ID", &TurnoverRow::kod);
        // A surname and a first name at their full width, in capitals too, and the remark's stamp and login.
        list_.column("Doradca", [this](const TurnoverRow& row) { return row.rok == year_ ? QString() : row.doradca; })
            .width(61)
            .whole();
        list_.column("Uwagi", &TurnoverRow::uwagi).width(26).stretch();
        list_.colour(
            [this](const TurnoverRow& row) { return row.rok == year_ ? chosen_year_yellow : year_before_grey; });
        list_.exact_colours();
        // An adviser can have a row for each of the two years, so his code alone would not tell
        // them apart; the year completes the key.
        list_.identify_by([](const TurnoverRow& row) { return std::pair(row.kod, row.rok); });
        list_.on_current([this](const TurnoverRow& row) { show(row.kod); });
        // The click is handled besides the change of row: after load() or recount() the totals are
        // shown, and clicking the row that is already current brings its adviser back.
        list_.on_click([this](const TurnoverRow& row) { show(row.kod); });
    }

    // Builds the lines of one year around `values`. The lambdas keep a reference to it after this
    // method has returned, so it has to be a member such as before_ or chosen_, not a temporary.
    Item block(const QString& name, int year, TurnoverBlock& values) {
        const auto realised = [this] { return recounted_; };
        // The addresses are compared, not the contents: only the block bound to chosen_ opens for
        // typing, and the year before stays fixed even while editing_ is set.
        const auto editable = [this, &values] { return editing_ && &values == &chosen_; };
        const auto fixed = [] { return false; };
        return Group{QString::number(year),
                     Fields(std::vector<Fields::Line>{
                         month_captions(*this, "lab_m" + name + "_"),
                         month_boxes(*this, "plan", "pole_p" + name + "_", values.plan, editable),
                         month_boxes(*this, label("lab_r" + name, "real.ogół.").enabled_when(realised),
                                     "pole_r" + name + "_", values.realised, fixed, realised),
                         month_boxes(*this, label("lab_u" + name, "usługi").enabled_when(realised),
                                     "pole_u" + name + "_", values.services, fixed, realised),
                         month_boxes(*this, label("lab_c" + name, "części").enabled_when(realised),
                                     "pole_c" + name + "_", values.parts, fixed, realised)})};
    }

    // The three method boxes are views of the single field attribution_, so ticking one clears the
    // others. Unticking never leaves none chosen: "rozpoczyna" and "kończy" fall back to halves,
    // "po 50%" to the opener. A new choice changes no figures until recount() runs. The plan can
    // be changed only while one adviser is shown, because the totals belong to no single code; the
    // box named there, "pole_p2_01", carries the prefix that block() gives the chosen year.
    Item controls() {
        return Column{
            Group{"Metoda kalkulacji",
                  Column{check(
                             "ch_start", "rozpoczyna", [this] { return attribution_ == Attribution::Opener; },
                             [this](bool on) { attribution_ = on ? Attribution::Opener : Attribution::Halves; }),
                         check(
                             "ch_end", "kończy", [this] { return attribution_ == Attribution::Closer; },
                             [this](bool on) { attribution_ = on ? Attribution::Closer : Attribution::Halves; }),
                         check(
                             "ch_half", "po 50%", [this] { return attribution_ == Attribution::Halves; },
                             [this](bool on) { attribution_ = on ? Attribution::Halves : Attribution::Opener; })}},
            check("ch_paid", "tylko zlec.płatne", paid_only_),
            Stretch(),
            button("bt_licz", "&przelicz i pokaż wyniki", [this] { recount(); }),
            view_switch(
                *this, plans_shown_, [this] { return recounted_; }, [this] { list_.reload(); }),
            plan_change_button(
                *this, "zmień plan obrotów", editing_, [this] { return shown_code_ != all_advisers; }, "pole_p2_01",
                [this] { save(); }),
            cancel_button(),
        };
    }

    void load() {
        rows_ = turnover_list(ctx, year_);
        list_.set_rows(rows_);
        show(all_advisers);
    }

    // Everything shown beside the list is derived here from rows_, so whoever changes rows_ must
    // call this afterwards, or the boxes and the chart keep the old figures.
    void show(int code) {
        shown_code_ = code;
        who_ = code == all_advisers ? QString("wszyscy doradcy") : employee_name(ctx, code);
        before_ = turnover_block(rows_, code, year_ - 1);
        chosen_ = turnover_block(rows_, code, year_);
        // The totals and a single adviser have separate scales; with a common one, a single
        // adviser's bars would be dwarfed by the sums.
        const Decimal maximum = code == all_advisers ? maxima_.all : maxima_.one;
        show_bars(chart_, chart_bars(chosen_.plan, chosen_.realised, maximum, 0), chosen_.plan, chosen_.realised);
    }

    // Counts with the method and the paid-only choice as they stand now. The list is given rows_
    // again after the count, and show() then replaces the waiting text in who_ with the heading of
    // the totals.
    void recount() {
        who_ = "czekaj...";
        recounted_ = true;
        maxima_ = recount_turnover(ctx, year_, attribution_, paid_only_, rows_);
        list_.set_rows(rows_);
        show(all_advisers);
    }

    // shown_code_ has to be used before load(), which sets it back to all_advisers.
    void save() {
        save_turnover_plan(ctx, shown_code_, year_, chosen_.plan);
        load();
    }

    const int year_;
    std::vector<TurnoverRow> rows_;
    ui::Grid<TurnoverRow> list_{"Grid1"};
    ui::BarChart chart_{"chart"};
    // The boxes are bound to these two objects when the layout is built, so show() assigns new
    // contents to them and they must outlive the controls.
    TurnoverBlock before_, chosen_;
    TurnoverMaxima maxima_;
    Attribution attribution_ = Attribution::Halves;
    // recounted_ is set by the first recount and not cleared again; it enables the realised lines
    // and uncovers the chart.
    bool paid_only_ = true, plans_shown_ = true, recounted_ = false, editing_ = false;
    int shown_code_ = all_advisers;
    QString who_;
};

}  // namespace

void plan_obr(Context& ctx, int year) {
    TurnoverPlanForm form(ctx, year);
    form.run();
}

}  // namespace vuk::worktime
