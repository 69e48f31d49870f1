/*
 * Reads the salesmen's working hours and CRM tasks and lays them out as day-view columns.
 * read_salesman fetches one column's data, and salesmen_view later turns those values into a plan
 * without touching the tables; names come through the two lookups handed in. sales_tasks is the
 * common way to the task table, and its result may be empty: the readers then return no tasks, and
 * the count is 0.
 */
#include "schedule/rules/salesmen_day.h"

#include "crm/rules/day_bar.h"
#include "lib/memo_lines.h"

namespace vuk::schedule {

namespace {

// Tasks in any other status do not appear in a salesman's column.
const QStringList standing{"AKT", "NEW", "OLD"};

// An unreadable time falls back to 06:00. The bar, its overlap check and the end time in the
// tooltip all use this function, so they agree on the start.
int start_of(const Crm& task) { return minutes_of_day(task.termin_g.trimmed()).value_or(6 * 60); }

PlanFrame task_frame(const Crm& task, bool overlapping, const Names& names, const Names& clients) {
    PlanFrame frame{.id = static_cast<int>(task.recno),
                    .start = start_of(task),
                    .minutes = task.czas,
                    .colour = overlapping ? QColor(255, 0, 0) : QColor(245, 222, 179),
                    .shadow = QColor(128, 128, 128)};
    // A task of 19 minutes gets the small font, one of 20 does not.
    frame.small_print = task.czas < short_caption_minutes;
    frame.lines << (task.termin_g + "  =" + QString::number(task.czas) + " min.   (" +
                    QString::number(task.kontrahent) + "-" + task.ktr_opis.trimmed() + ") " + task.tresc)
                       .left(255);
    // The end wraps at midnight: 23:30 plus 60 minutes is 1470, and 1470 % 1440 = 30 gives 00:30.
    QStringList tip{task.termin_g + "   Planowany czas: " + QString::number(task.czas) +
                    " min  tj.do: " + hhmm((start_of(task) + task.czas) % (24 * 60))};
    // The three texts keep their places between the separators even when some are empty.
    tip << task.tresc.trimmed() << "---" << task.tresc_akt.trimmed() << "---" << task.tresc_kon.trimmed();
    if (task.kontrahent != 0) tip << "Klient: [" + QString::number(task.kontrahent) + "]   " + clients(task.kontrahent);
    tip << "Osoba do kontaktów: " + task.osoba.trimmed() + "  tel: " + task.tel_osoba.trimmed() << "";
    const auto stamp = [&](const QString& caption, int employee, DateTime moment) {
        // A step without an employee has not been recorded and gets no line.
        if (employee != 0) tip << caption + names(employee) + "  " + moment.text();
    };
    stamp("Rejestrował: ", task.prac_rej, task.time_rej);
    stamp("Korygował: ", task.prac_upd, task.time_upd);
    stamp("Pobrał do realizacji: ", task.prac_akt, task.time_akt);
    stamp("Zakończył: ", task.prac_kon, task.time_kon);
    frame.tooltip = tip.join(u'\n');
    return frame;
}

}  // namespace

SalesmanDay read_salesman(const Context& ctx, const GrfSettings& settings, int schedule, int column, Date day) {
    const int number = adviser_number(schedule, column);
    // The settings list is read from index 1, so the first adviser number maps to entry 1. Hours
    // and tasks are looked up by the employee found there, while the column keeps the adviser
    // number.
    const int employee = settings.grf_donr[number - first_adviser + 1];
    SalesmanDay salesman{.number = number, .hours = working_hours(ctx, employee, day)};
    if (const auto tasks = sales_tasks(ctx)) {
        tasks->match(Crm::by::crm8, {employee, day}).each([&](const Crm& task) {
            if (standing.contains(task.status.trimmed())) salesman.tasks.push_back(task);
        });
    }
    return salesman;
}

std::optional<db::Table<Crm>> sales_tasks(const Context& ctx) { return crm::own_crm(ctx); }

db::RecNo sales_task_count(const Context& ctx) {
    const auto tasks = sales_tasks(ctx);
    return tasks ? tasks->with_deleted().record_count() : 0;
}

std::vector<Crm> day_tasks(const Context& ctx, Date day) {
    std::vector<Crm> listed;
    const auto tasks = sales_tasks(ctx);
    if (!tasks) return listed;
    // The result is three runs, one per index in this order, not one list sorted by time. Unlike
    // read_salesman, it takes tasks of every status.
    for (const auto tag : {Crm::by::crm5, Crm::by::crm6, Crm::by::crm7}) {
        for (Crm& task : tasks->match(tag, {day}).all()) listed.push_back(std::move(task));
    }
    return listed;
}

SalesmenView salesmen_view(const GrfSettings& settings, const DayFrame& frame, const std::vector<SalesmanDay>& columns,
                           const Names& employees, const Names& clients) {
    SalesmenView view{.caption = "Grafik [" + letter_of(frame.schedule) + "] - rezerwacje - sprzedawcy (salon)"};
    view.plan = {.axis = frame.axis,
                 .background = schedule_colour(frame.schedule),
                 .bands = {frame.opening},
                 .band_reach = 5,
                 .now = now_line(frame),
                 .now_width = 5,
                 .empty_text = "Brak sprzedawców w tym grafiku",
                 .exact_colours = true,
                 .marked_scale = true};
    // Comes after the assignment above, which replaces the whole plan and would wipe out the
    // placement.
    place_as_advisers(view.plan);
    for (const SalesmanDay& day : columns) {
        const QString name = column_name(settings, day.number);
        PlanColumn column{
            .id = day.number, .title = name, .tooltip = name, .shadow = QColor(192, 192, 192), .working_percent = 70};
        for (const Grafik& row : day.hours) {
            column.working.push_back({.start = minutes_of_day(row.godzina.trimmed()).value_or(6 * 60),
                                      .minutes = row.czas,
                                      .colour = QColor(255, 255, 255),
                                      .shadow = QColor(192, 192, 192)});
        }
        // One check per column, since it remembers the bar before: shared between columns, it
        // would compare a salesman's first task with the last of his neighbour. The tasks must
        // arrive in order of start, and each is asked about once.
        OverlapCheck overlap(frame, settings.grf_tol);
        for (const Crm& task : day.tasks) {
            column.frames.push_back(task_frame(task, overlap.overlaps(start_of(task), task.czas), employees, clients));
        }
        view.plan.columns.push_back(std::move(column));
    }
    return view;
}

QString task_summary(const Crm& task) { return first_lines(task.tresc); }

}  // namespace vuk::schedule
