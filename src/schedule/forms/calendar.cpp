// "Kalendarz": an owner's working time month by month, from which a day is picked or its agenda opened; and the
// dialog that defines the working time of a run of days.
#include "lib/dates.h"
#include "schedule/forms/calendar_view.h"
#include "schedule/rules/working_days.h"
#include "screens/jaq.h"
#include "screens/schedule.h"
#include "screens/screen.h"

namespace vuk::schedule {

namespace {

/// The program code under which a single click on a day does nothing.
const QString without_day_clicks = "DUQ";

// The controls are bound to wanted_, which starts from the values proposed for the clicked day.
// save() passes it on as it stands, so edits must already be in it by then.
class WorkingDaysDialog : public Screen {
public:
    WorkingDaysDialog(Context& ctx, Date day, const QString& owner_kind, int owner)
        : Screen(ctx, "graf_dnia", working_days_caption(ctx, owner_kind, owner)),
          owner_kind_(owner_kind),
          owner_(owner),
          wanted_(proposed_working_days(ctx, day, owner_kind, owner)) {
        static const char* const weekdays[] = {"poniedziałki", "wtorki", "środy",    "czwartki",
                                               "piątki",       "soboty", "niedziele"};
        std::vector<Item> ticks;
        // Index 0 is Monday in both weekdays and wanted_.weekdays, while the control names count
        // from 1: index 6 gives Check7, "niedziele".
        for (int weekday = 0; weekday < 7; ++weekday)
            ticks.push_back(
                check("Check" + QString::number(weekday + 1), weekdays[weekday], wanted_.weekdays[weekday]));
        layout(Column{
            label("lab_data", day.text() + " - " + dzien(day).trimmed()).bold(),
            radios("opc_typ", wanted_.kind)
                .options(
                    {{DayKind::Holiday, "święto"}, {DayKind::Free, "dzień wolny"}, {DayKind::Working, "dzień roboczy"}})
                .vertical(),
            Fields{
                {"Od godziny", field("pole_godzina1", wanted_.from).time()},
                // A to-hour past 23:59 is lowered to it when saved.
                {"Do godziny", field("pole_godzina2", wanted_.to).time().late_hours()},
            },
            Row{"Zapisz grafik na kolejne:", spinner("Spinner1", wanted_.days).range(1, 99), "dni", Stretch()},
            Group{"Uwzględnij tylko:", Column(ticks)},
            Buttons{Stretch(), button("bt_zapisz", "&Zapisz", [this] { save(); }).primary()},
        });
        without_close_box();
    }

private:
    // accept() comes last, so an exception from saving leaves the dialog unaccepted.
    void save() {
        save_working_days(ctx, owner_kind_, owner_, wanted_);
        accept();
    }

    QString owner_kind_;
    int owner_;
    WorkingDays wanted_;
};

// picked_ is the form's result: it stays empty until a click or double click sets it, and kalend()
// reads it once run() has returned.
class CalendarForm : public Screen {
public:
    CalendarForm(Context& ctx, const screens::CalendarWanted& wanted)
        : Screen(ctx, "kalend", calendar_caption(ctx, wanted.owner_kind, wanted.owner)), wanted_(wanted) {
        view_.on_click = [this](Date day) { click(day); };
        view_.on_double_click = [this](Date day) { pick(day); };
        view_.on_right_click = [this](Date day) { define(day); };
        view_.show(calendar_page(ctx, {wanted.from, wanted.days, wanted.owner_kind, wanted.owner}));
        layout(Column{
            grow(scrolling(view_)),
            Buttons{label("lab_info", "prawy klawisz - definicja czasu pracy"), Stretch(), cancel_button()},
        });
        // The width comes from the page, so show() has to run first; a page 900 wide gives a
        // window of 940.
        set_size(view_.page().size.width() + 40, 700);
    }

    std::optional<Date> picked() const { return picked_; }

private:
    // With pick_day set, a click chooses the day and ends the form. Otherwise the agenda opens
    // over the form, and picked_ is already set, so closing the form later still returns the last
    // day clicked.
    void click(Date day) {
        if (ctx.glob_sys == without_day_clicks) return;  // the double and right clicks still work
        if (wanted_.pick_day) return pick(day);
        picked_ = day;
        screens::crm_old(ctx, day, ctx.user.has_prac, true);
    }

    void pick(Date day) {
        picked_ = day;
        accept();
    }

    // The page is built once, in the constructor, so an open form would go on painting the old
    // hours. It closes after the dialog whether or not anything was saved, and the next form reads
    // them afresh.
    void define(Date day) {
        WorkingDaysDialog(ctx, day, wanted_.owner_kind, wanted_.owner).run();
        close();
    }

    screens::CalendarWanted wanted_;
    CalendarView view_;
    std::optional<Date> picked_;
};

}  // namespace

}  // namespace vuk::schedule

// An empty result means that no click or double click chose a day.
std::optional<vuk::Date> vuk::screens::kalend(Context& ctx, const CalendarWanted& wanted) {
    schedule::CalendarForm form(ctx, wanted);
    form.run();
    return form.picked();
}
