// "GRAFIK DNIA": an employee's CRM agenda, day by day, with the day's tasks on a time bar.
#include "crm/rules/agenda.h"
#include "crm/forms/sales_forms.h"
#include "crm/rules/columns.h"
#include "crm/rules/day_bar.h"
#include "lib/codes.h"
#include "lib/colours.h"
#include "lib/dates.h"
#include "lib/memo_lines.h"
#include "platform/ui/time_bar.h"
#include "screens/jaq.h"
#include "screens/schedule.h"
#include "screens/screen.h"

namespace vuk::crm {

namespace {

class AgendaForm : public Screen {
public:
    AgendaForm(Context& ctx, Date day, int employee)
        : Screen(ctx, "crm_old", "GRAFIK DNIA"), employee_(employee), counted_(agenda_days(ctx, employee)) {
        set_up_days();
        set_up_tasks();
        layout(Row{
            Column{check("ch_tylko", "pokaż tylko niezrealizowane", only_open_).on_change([this] { filter_days(); }),
                   ui::grow(days_)},
            ui::grow(Column{
                Row{button("bt_prev", "<<", [this] { step(-1); }).small(),
                    label("lab_g", [this] { return agenda_heading(this->ctx, shown_, employee_); }).bold(), Stretch{},
                    button("bt_next", ">>", [this] { step(1); }).small()},
                bar_,
                label("lab_gr", [this] { return records_.empty() ? "brak zapisów w grafiku..." : QString(); }),
                ui::grow(tasks_, 3),
                memo("pole_opis", [this] { return details_; }).read_only().lines(5, true),
                Buttons{button("bt_rozwin", "&Rozwiń", [this] { unfold(); }).primary(),
                        button("bt_kontr", "Pokaż &kontrahenta", [this] { show_client(); }).enabled_when([this] {
                            return client() != 0;
                        }),
                        button("bt_kal", "Ka&lendarz", [this] { open_calendar(); }).visible_when([this] {
                            return this->ctx.glob_sys != "HOX";
                        }),
                        Stretch{}, cancel_button()},
            }),
        });
        set_size(1240, 640);
        // Only the day's ends and the two landmark hours are captioned; the bar is tall enough for the tasks' band,
        // which keeps well inside its frame.
        bar_.caption_times({6 * 60, 12 * 60, 16 * 60, 22 * 60});
        bar_.setFixedHeight(bar_.sizeHint().height() + 16);
        days_.set_rows(counted_);
        show_day(day);
    }

    int employee() const { return employee_; }
    void show_day(Date day) {
        load_day(day);
        select_shown_day();
    }

private:
    // A new agenda starts on the day's tasks, so that the arrows move through them at once.
    void opened() override { focus("grid_zad"); }

    void set_up_days() {
        days_.column("Data", [](const AgendaDay& day) { return day.day.text() + " " + dzien(day.day); });
        days_.colour([](const AgendaDay& day) { return day.colour(); });
        days_.exact_colours();
        days_.identify_by(&AgendaDay::day);
        days_.on_current([this](const AgendaDay& day) { show_picked(day.day); });
        days_.on_click([this](const AgendaDay& day) { show_picked(day.day); });
        days_.min_rows(12);
    }

    void set_up_tasks() {
        tasks_.column("Status", &Crm::status);
        tasks_.column("!", [](const Crm& record) { return priority_mark(record); });
        tasks_.column("Godzina", &Crm::termin_g);
        tasks_.column("Klasa", &Crm::klasa_1);
        // As wide as the longest that the fields hold, in capitals too, so that a large site's day shows whole: a
        // person, three blanks and a telephone; a category; a client's name; four lines of fifty characters of the
        // task.
        tasks_.column("Osoba", [](const Crm& record) { return person_and_phone(record); }).width(capitals(50 + 3 + 25));
        tasks_.column("kategoria", &Crm::kat_opis).width(capitals(30));
        tasks_.column("Ktr.", &Crm::kontrahent).right();
        tasks_.column("Kontrahent", &Crm::ktr_opis).width(capitals(60));
        tasks_.column("zadanie", [](const Crm& record) { return first_lines(record.tresc); }).width(4 * 50 + 3);
        tasks_.colour([this](const Crm& record) {
            return fun_kol_stat(record.status, record.termin, record.termin_g, record.system, this->ctx.now());
        });
        tasks_.exact_colours();
        tasks_.identify_by([](const Crm& record) { return std::pair(record.rekord, record.typ_crm); });
        tasks_.on_current([this] { show_task(); });
        tasks_.on_click([this] { show_task(); });
        tasks_.on_double_click([this] { show_client(); });
    }

    /// A day picked in the list; the list itself stays where it is.
    void show_picked(Date day) {
        if (day != shown_) load_day(day);
    }

    /// The day's tasks into the bar and the grid, standing on the first.
    void load_day(Date day) {
        shown_ = day;
        records_ = day_records(ctx, employee_, day);
        bar_.set_day(day_bar(ctx, records_, day));
        tasks_.set_rows(records_);
        tasks_.select_first();
        show_task();
    }

    void select_shown_day() {
        if (!days_.select_where([this](const AgendaDay& day) { return day.day == shown_; })) days_.select_none();
    }

    void show_task() {
        const auto task = tasks_.current();
        details_ = task ? agenda_details(*task) : QString();
    }

    int client() const {
        const auto task = tasks_.current();
        return task ? task->kontrahent : 0;
    }

    /// The record of the own table that the task list is to stand on.
    db::RecNo selected_record() const {
        const auto task = tasks_.current();
        return task && task->typ_crm == CrmSource::VehicleSales ? task->rekord : 0;
    }

    void filter_days() {
        std::vector<AgendaDay> shown;
        for (const AgendaDay& day : counted_) {
            if (!only_open_ || day.open()) shown.push_back(day);
        }
        days_.set_rows(shown);
        days_.setFocus();
        if (const auto day = days_.current()) show_picked(day->day);
    }

    void step(int days) {
        days_.set_rows(counted_);
        show_day(shown_ + days);
    }

    void unfold() {
        if (records_.empty()) throw Refusal("Brak zapisów...", "Nic z tego...", 4s);
        show_task_list(ctx, records_, {.kind = "P", .code = employee_, .selected = selected_record()});
        // The day is shown anew from its first task: what was done in the list shows at once on the bar and in the
        // grid.
        show_day(shown_);
    }

    void show_client() {
        if (client() != 0) show_client_card(ctx, client());
    }

    void open_calendar() { screens::kalend(ctx, {.from = shown_, .days = 90, .owner_kind = "P", .owner = employee_}); }

    int employee_;
    Date shown_;
    bool only_open_ = false;
    /// The counts stay as they were when the agenda opened.
    std::vector<AgendaDay> counted_;
    std::vector<Crm> records_;
    QString details_;
    ui::Grid<AgendaDay> days_{"grid_dni"};
    ui::Grid<Crm> tasks_{"grid_zad"};
    ui::TimeBar bar_{"sh_g"};
};

}  // namespace

}  // namespace vuk::crm

void vuk::screens::crm_old(Context& ctx, Date day, int employee, bool replace_open) {
    if (replace_open) {
        open_anew<crm::AgendaForm>(ctx, day, employee);
    } else if (auto* open = find_screen<crm::AgendaForm>(ctx)) {
        open->bring_forward();
        open->focus("bt_cancel");
    } else {
        open_once<crm::AgendaForm>(ctx, day, employee);
    }
}
