/*
 * Runs the month window, whose state is the year and month shown, the mode (visits or CRM tasks)
 * and the number of the schedule. Month buttons, spinners and a right click on a day go through
 * show_month(), which refuses a month outside the shown range and then has rebuild() read the data
 * and fill the grid. A left click opens that day's reservations or tasks instead, according to the
 * mode. main_grafik() is the way in: it brings an open window forward, or else checks version,
 * user and tables, in that order, before it creates one.
 */
#include "schedule/forms/month/month_view.h"

#include <QEvent>

#include "lib/dates.h"
#include "lib/letterhead.h"
#include "lib/open_tables.h"
#include "platform/base/text.h"
#include "platform/report/blocks.h"
#include "platform/report/print_service.h"
#include "schedule/forms/main_program.h"
#include "schedule/rules/month_print.h"
#include "schedule/rules/working_hours.h"
#include "screens/common.h"
#include "screens/crm.h"
#include "screens/mainwin.h"
#include "screens/schedule.h"
#include "screens/settings.h"
#include "screens/worktime.h"

namespace vuk::schedule {

namespace {

const QColor current_grey(224, 223, 227);

}  // namespace

// The spinners start on the same month as the view, so a commit without an edit finds nothing to
// do in take_spinners(). No month is read here: opened() does that.
MonthView::MonthView(Context& ctx, int year, int month)
    : Screen(ctx, "sched", "Grafik wizyt i CRM"), year_(year), month_(month), spin_year_(year), spin_month_(month) {
    layout(Column{
        month_heading(),
        month_buttons(),
        grow(grid_),
        search_area(),
    });
    grid_.on_click = [this](Date day) { open_day(day); };
    grid_.on_right_click = [this](Date day) { toggle_day(day); };
    // Armed by open_day() for 500 ms; the empty date replaces the day whose shadow was hidden by
    // the click.
    blink_ = &timer([this] { grid_.hide_shadow({}); });
    caller_ = &timer([this] { watch_caller(); });
    set_size(848, 600);
    // Has to follow layout(), since findChildren() returns only the widgets that already exist.
    for (QWidget* control : findChildren<QWidget*>()) control->setToolTipDuration(tooltip_stays);
}

ui::Item MonthView::month_heading() {
    // A function rather than a fixed text, so that the heading follows mode_ and schedule_
    // whenever it is asked again.
    const auto title = [this] {
        return mode_ == MonthMode::Crm ? QString("C R M") : "GRAFIK  -  " + letter_of(schedule_);
    };
    // The arrow keys step the view at once, without waiting for the field's commit. Each handler
    // holds its own copy of step, which therefore outlives this call.
    const auto spin_keys = [](ui::Field& spinner, std::function<void(int)> step) -> ui::Field& {
        return spinner.on_key(Qt::Key_Up, [step] { step(1); }).on_key(Qt::Key_Down, [step] { step(-1); });
    };
    return Row{
        label("lab_tytul", title).font(20, true).colour(QColor(0, 0, 128)),
        Stretch(),
        label("lab_mies", [this] { return "  " + mies(month_) + "  "; }).font(20, true).background([this] {
            return is_current_month() ? current_grey : QColor(Qt::white);
        }),
        Stretch(),
        button("bt_rok_mn", "<", [this] { step_year(-1); }).small(),
        spin_keys(field("spn_rok", spin_year_).width(4).on_commit([this] { take_spinners(); }),
                  [this](int years) { step_year(years); }),
        button("bt_rok_pl", ">", [this] { step_year(1); }).small(),
        button("bt_mies_mn", "<", [this] { step_month(-1); }).small(),
        spin_keys(field("spn_mies", spin_month_).width(2).on_commit([this] { take_spinners(); }),
                  [this](int months) { step_month(months); }),
        button("bt_mies_pl", ">", [this] { step_month(1); }).small(),
    };
}

ui::Item MonthView::month_buttons() {
    // Captured by copy in the conditions below, which are asked long after this method has
    // returned.
    const auto in_schedule = [this] { return mode_ == MonthMode::Schedule; };
    const Row buttons{
        button("bt_dzis", "&Bieżący miesiąc", [this] { show_month(ctx.today().year(), ctx.today().month()); })
            .enabled_when([this] { return !is_current_month(); }),
        button(
            "bt_pok_day",
            [this] {
                // Alt+G keeps leading to today, whichever caption the mode gives the button.
                return mode_ == MonthMode::Crm ? "&C R M  - dzisiaj"
                       : print_shown_          ? "&Grafik  - dzisiaj"
                                               : "&Grafik - dzisiaj";
            },
            [this] { today_view(); }),
        button(
            "Command5", [this] { return mode_ == MonthMode::Crm ? "przełącz na GRAFIK" : "przełącz na CRM"; },
            [this] { switch_mode(); }),
        button("bt_plan", "plan aktywności", [this] { screens::plan_obrs(ctx, grid_.month().year); })
            .visible_when([this] { return mode_ == MonthMode::Crm && ctx.glob_sys == "JAQ"; }),
        button("bt_gr", "zmień grafik", [this] { next_schedule(); }).visible_when(in_schedule),
        button("bt_dr", "Drukuj", [this] { print_month(); }).visible_when([this, in_schedule] {
            // print_shown_ starts false and is set by switch_mode() on the way back from CRM, so a
            // newly opened window has no print button until the user has been to CRM and returned.
            return in_schedule() && print_shown_;
        }),
        button("bt_seek", "szukaj", [this] { screens::pok_zaps(ctx); })
            .enabled_when(in_schedule)
            .tooltip("planowane wizyty pojazdu"),
        Stretch(),
        button("Command3", "Opcje", [this] { open_options(); })
            .on_right_click([this] { check_calendar_asked(); })
            .tooltip("prawy klawisz - weryfikacja kalendarza"),
        button("Command4", "System " + ctx.glob_sys, [this] { open_main_program(ctx); }),
        button("Command2", "?", [this] { help(); }).small(),
        button("bt_end", "&Koniec", [this] { close(); }),
    };
    // A little closer than usual, so that the row fits the window's own width of 848 pixels.
    buttons.layout->setSpacing(5);
    return buttons;
}

void MonthView::opened() {
    // Opening is no reset: the caller button keeps its caption "centrala".
    if (!ctx.settings.std_.std_slican.trimmed().isEmpty()) start_caller_watch();
    // Replaces the 848 by 600 pixels of the constructor with the compact size before the first
    // month is read.
    to_normal_size();
    rebuild();
}

bool MonthView::event(QEvent* event) {
    const bool handled = Screen::event(event);
    // Coming back to the window reads the month again, since bookings may have changed in another
    // one. The grid's year is still 0 before the first rebuild, and an activation that early is
    // left to opened().
    if (event->type() == QEvent::WindowActivate && grid_.month().year != 0) ui::guarded([this] { rebuild(); });
    return handled;
}

void MonthView::come_forward() {
    bring_forward();
    focus("bt_end");
}

bool MonthView::is_current_month() const { return year_ == ctx.today().year() && month_ == ctx.today().month(); }

void MonthView::rebuild() {
    if (!is_shown_month(year_, month_)) return;
    // The spinners are written back here, so they match the view whichever way the month was
    // changed, and a typed but uncommitted number is dropped.
    spin_year_ = year_;
    spin_month_ = month_;
    grid_.show(month_schedule(ctx, year_, month_, mode_, schedule_));
    refresh();
}

void MonthView::show_month(int year, int month) {
    // Tested before anything is assigned: after a refused month year_ and month_ still describe
    // what the grid shows.
    if (!is_shown_month(year, month)) return;
    year_ = year;
    month_ = month;
    rebuild();
}

void MonthView::take_spinners() {
    // A commit that changed nothing must not cost another reading of the month.
    if (spin_year_ == year_ && spin_month_ == month_) return;
    if (!is_shown_month(spin_year_, spin_month_)) return;  // the grid stays as it was
    show_month(spin_year_, spin_month_);
}

void MonthView::step_month(int months) {
    // Counting from the first of the month avoids days that the target month lacks, and the date
    // carries the year: December 2024 plus 1 gives January 2025.
    const Date first = Date(year_, month_, 1).add_months(months);
    show_month(first.year(), first.month());
}

// At the limits the year stays put instead of being refused: 2050 + 1 is clamped to 2050 and the
// same month is read again.
void MonthView::step_year(int years) { show_month(std::clamp(year_ + years, 1958, 2050), month_); }

void MonthView::switch_mode() {
    if (mode_ == MonthMode::Schedule) {
        mode_ = MonthMode::Crm;
    } else {
        mode_ = MonthMode::Schedule;
        print_shown_ = true;
    }
    rebuild();
}

void MonthView::next_schedule() {
    // Numbers run from 1 to schedules and wrap round: for the last one the remainder is 0, and 0 +
    // 1 leads back to schedule 1.
    schedule_ = schedule_ % schedules + 1;
    mode_ = MonthMode::Schedule;
    rebuild();
}

void MonthView::open_day(Date day) {
    grid_.hide_shadow(day);
    blink_->once(std::chrono::milliseconds(500));
    // Returning the void call ends the method here, so CRM mode never goes on to the reservations.
    if (mode_ == MonthMode::Crm) return screens::crm_proc(ctx, day);
    screens::rob_rezerw(ctx, day, letter_of(schedule_));
}

void MonthView::toggle_day(Date day) {
    toggle_free_day(ctx, day);
    ctx.glob_data = day;
    // The month comes from the day itself, so the view ends on that day's month even if another
    // was shown, and the reading brings in the changed day.
    show_month(day.year(), day.month());
}

void MonthView::today_view() {
    const Date today = ctx.today();
    // No rebuild is called here; the activation handled in event() brings the grid up to date when
    // the user returns to this window.
    year_ = today.year();  // shown at the next rebuild
    month_ = today.month();
    if (mode_ == MonthMode::Crm) return screens::crm_proc(ctx, today);
    screens::rob_rezerw(ctx, today, letter_of(schedule_));
}

void MonthView::open_options() {
    // Stands before the options and its result is not tested, so only an exception from it keeps
    // them from opening.
    require_hours_right(ctx);
    screens::opc_graf(ctx);
    rebuild();
}

void MonthView::check_calendar_asked() {
    if (!ui::ask("Czy chcesz przeprowadzić weryfikację kalendarza?", "TEST KALENDARZA")) return;
    // Created after the question is answered and kept until the method returns, so it covers the
    // whole check.
    const ui::WaitNotice wait("Czekaj chwilę...");
    check_calendar(ctx);
}

void MonthView::help() {
    if (mode_ == MonthMode::Schedule) screens::xol_help(ctx, "GRAFIK", screens::OpenHelp::Keep);
}

void MonthView::print_month() {
    const std::vector<MechanicMonth> rows = mechanics_month(ctx, year_, month_);
    if (rows.empty()) {
        return ui::say("Żaden mechanik nie ma wpisanych godzin pracy na ten miesiąc...", "Nic z tego...",
                       std::chrono::seconds(4));
    }
    report::Data data = letterhead_data(ctx);
    report::set_title(data, {.title = "Godziny pracy mechaników: " + mies(month_) + "  " + str(year_),
                             .subtitle = "wg stanu na: " + ctx.now().text()});
    const int days = Date(year_, month_, 1).days_in_month();
    data.set("mies_opis", mies(month_) + "  " + str(year_))
        .set("max_day", days)
        .set("time_opis", "wg stanu na: " + ctx.now().text());
    std::vector<report::Data> numbers;
    // The day columns share 86 equally, to two decimals: 31 days give 2.77 each, 28 days give
    // 3.07. The 86.0 forces a floating-point division.
    const QString width = QString::number(86.0 / days, 'f', 2);
    for (int day = 1; day <= days; ++day) numbers.push_back(report::Data().set("day", day).set("width", width));
    data.set_list("day_numbers", numbers);
    data.set_list("rows", rows, [](const MechanicMonth& row) {
        std::vector<report::Data> days;
        for (const QString& hours : row.days) {
            // "8:00 16:00" gives from "8:00" and to "16:00". Without a space the whole text goes
            // into from, and value(1) yields an empty string instead of failing. A colon is what
            // marks the day as worked.
            const QStringList parts = hours.split(u' ');
            days.push_back(report::Data()
                               .set("from", parts.value(0))
                               .set("to", parts.value(1))
                               .set("worked", hours.contains(u':')));
        }
        // days is the list built in this lambda, which hides the day count of the enclosing
        // method.
        return report::Data().set("mechanik", row.mechanik).set("mech_opis", row.mech_opis).set_list("days", days);
    });
    ctx.prints().print({.parts = {{"grafm", data}}, .destination = report::Destination::Ask});
}

}  // namespace vuk::schedule

namespace vuk::screens {

void main_grafik(Context& ctx, bool resume) {
    if (auto* open = find_screen<schedule::MonthView>(ctx)) return open->come_forward();
    // A resumed start skips the version check, the login and the choice of station, and relies on
    // what ctx already holds.
    if (!resume) {
        if (!check_ver(ctx)) return;
        if (!main_window_is_open(ctx)) get_user(ctx);
        // Tested even when no login was asked for, because the main window may be open without a
        // user.
        if (!ctx.user.logged_in) return quit_program(ctx);
        ctx.glob_ser = ctx.user.default_station();
    }
    {
        // The block ends the notice before the window is created; if the tables do not open, no
        // window appears.
        const ui::WaitNotice wait("Inicjowanie systemu VUK, czekaj...");
        if (!open_all(ctx)) return;
    }
    const Date today = ctx.today();
    open_once<schedule::MonthView>(ctx, today.year(), today.month());
}

bool schedule_is_open(const Context& ctx) { return find_screen<schedule::MonthView>(ctx) != nullptr; }

}  // namespace vuk::screens
