// "Zadania do wykonania": the employee's open tasks, shown once when the work begins.
#include "crm/rules/agenda.h"
#include "crm/rules/startup_tasks.h"
#include "lib/colours.h"
#include "lib/memo_lines.h"
#include "screens/jaq.h"
#include "screens/screen.h"

namespace vuk::crm {

namespace {

constexpr auto empty_list_shown = 3000ms;

// The tasks are read once, when the form is built. The list, the label for an empty day and the
// printout share that copy, so a task changed elsewhere meanwhile keeps its old state here.
class StartupPopup : public Screen {
public:
    StartupPopup(Context& ctx, int employee)
        : Screen(ctx, "zadania", "Zadania do wykonania dla: [" + QString::number(employee) + "] "),
          employee_(employee),
          tasks_(startup_tasks(ctx, employee)) {
        // The list has no columns until there are tasks to show in it.
        if (!tasks_.empty()) set_up_list();
        // The period boxes only fill periods_, which print() passes on; the list goes on showing
        // the tasks whichever boxes are ticked.
        layout(Column{
            label("lab_brak", "Brak zadań na dziś lub przeterminowanych").font(16, true).centred().visible_when([this] {
                return tasks_.empty();
            }),
            ui::grow(list_),
            Row{check("ch_przet", "przeterminowane (", periods_.overdue),
                check("ch_12m", "maks.12 mies.", periods_.only_last_year), ")", Stretch{},
                check("ch_dzis", "na dziś", periods_.today), check("ch_tydz", "kolejny tydzień", periods_.next_week)},
            Buttons{button("bt_drukuj", "&Drukuj", [this] { print(); }),
                    button("bt_grafik", "&Idź do opcji \"mój grafik\"", [this] { go_to_agenda(); }).primary(),
                    Stretch{}, cancel_button()},
        });
        set_size(1340, 600);
    }

private:
    void opened() override {
        // With nothing to show, the form closes itself after three seconds, and the focus is not
        // sent to a list without columns.
        if (tasks_.empty()) {
            timer([this] { close(); }).once(empty_list_shown);
            return;
        }
        list_.setFocus();
    }

    void set_up_list() {
        list_.column("Dział", &Crm::przeznacz);
        list_.column("termin", &Crm::termin);
        list_.column("godzina", &Crm::termin_g);
        list_.column("Osoba", [](const Crm& task) { return person_and_phone(task); }).width(24).whole();
        list_.column("Ktr.", &Crm::kontrahent).right();
        list_.column("Kontrahent", &Crm::ktr_opis).width(32).whole();
        list_.column("kategoria", &Crm::kat_opis).width(22).whole();
        list_.column("zadanie", [](const Crm& task) { return first_lines(task.tresc); }).whole().stretch();
        list_.column("z dnia", &Crm::time_rej);
        list_.column("Dla kogo", &Crm::prac_opis).width(18).whole();
        // The clock is read when a row's colour is worked out, not when the tasks are loaded, so a
        // due time that has passed since then counts.
        list_.colour([this](const Crm& task) {
            return fun_kol_stat(task.status, task.termin, task.termin_g, task.system, this->ctx.now());
        });
        list_.exact_colours();
        list_.set_rows(tasks_);
    }

    void print() {
        // The ticked periods are measured from today's date, and the copy in tasks_ stays whole,
        // so the user can print again with other boxes ticked.
        const QString file = print_startup_tasks(ctx, employee_, tasks_to_print(tasks_, periods_, ctx.today()));
        ui::say("Wygenerowano plik: " + file, "Gotowe...", 4s);
    }

    void go_to_agenda() {
        // The popup is told to close before the agenda is opened.
        close();
        screens::crm_old(ctx, ctx.today(), ctx.user.has_prac, true);
    }

    int employee_;
    // Filled in the initialiser list, because the constructor's body already asks whether it is
    // empty to decide on the columns.
    std::vector<Crm> tasks_;
    PrintedPeriods periods_;
    ui::Grid<Crm> list_{"grid_zadania"};
};

}  // namespace

}  // namespace vuk::crm

void vuk::screens::zadania(Context& ctx, int employee) {
    crm::StartupPopup form(ctx, employee);
    form.run();
}
