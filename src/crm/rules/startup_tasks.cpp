/*
 * Finds an employee's open tasks, narrows them to the periods chosen for a print, and puts them
 * out as a report and as an Excel sheet. The list from `startup_tasks` goes through
 * `tasks_to_print`, whose result `print_startup_tasks` prints first and then writes with
 * `crm_sheet` and `write_crm_sheet`. The last two know nothing of employees or periods and work
 * for other lists of CRM records too.
 */
#include "crm/rules/startup_tasks.h"

#include "crm/rules/day_bar.h"
#include "lib/codes.h"
#include "lib/crm_texts.h"
#include "lib/letterhead.h"
#include "lib/lost_characters.h"
#include "lib/memo_lines.h"
#include "platform/formats/excel.h"
#include "platform/report/blocks.h"
#include "platform/report/print_service.h"
#include "schema/file_table.h"

namespace vuk::crm {

namespace {

constexpr int days_in_last_year = 365;
constexpr int days_of_next_week = 7;

// The sheet's columns from left to right; each name must be a field of `Crm`, because `crm_sheet`
// looks it up without a fallback.
const QStringList sheet_fields{"status",    "time_rej",  "termin",    "termin_g", "kontrahent", "ktr_opis", "tresc",
                               "prac_opis", "kategoria", "kat_opis",  "osoba",    "tel_osoba",  "em_osoba", "time_upd",
                               "tresc_akt", "time_kon",  "tresc_kon", "zgoda",    "zgoda_2",    "klasa_1",  "klasa_2",
                               "klasa_3",   "klasa_4",   "klasa_5",   "komentarz"};

// With today 2026.05.12, the overdue tasks of the last year are those due from 2025.05.12 to
// 2026.05.11, and the next week runs from 2026.05.13 to 2026.05.18, as day seven is already
// outside.
bool wanted(const Crm& task, const PrintedPeriods& periods, Date today) {
    const Date due = task.termin;
    if (periods.overdue && due < today && !(periods.only_last_year && due < today - days_in_last_year)) return true;
    if (periods.today && due == today) return true;
    return periods.next_week && due > today && due < today + days_of_next_week;
}

// Day first, then hour, compared as text. This needs hours of two digits: "9:30" would sort above
// "10:00".
QString print_key(const Crm& task) { return task.termin.compact() + task.termin_g; }

}  // namespace

// Each pass takes another status, so no record comes in twice. Without the CRM table the list is
// empty, not an error.
std::vector<Crm> startup_tasks(const Context& ctx, int employee) {
    std::vector<Crm> tasks;
    const auto table = own_crm(ctx);
    if (!table) return tasks;
    // The bound applies to the waiting tasks only; one in progress is listed however old its due
    // date is.
    const Date earliest = ctx.today() - days_looked_back;
    table->match(Crm::by::crm1, {CrmStatus::Waiting}).each([&](const Crm& task) {
        if (task.pracownik == employee && task.termin >= earliest) tasks.push_back(czyt_crm(task, CrmSource::Workshop));
    });
    table->match(Crm::by::crm1, {CrmStatus::InProgress}).each([&](const Crm& task) {
        // Here `prac_akt` decides, not `pracownik`, so the employee also gets a task that someone
        // else is responsible for.
        if (task.prac_akt == employee) tasks.push_back(czyt_crm(task, CrmSource::Workshop));
    });
    return tasks;
}

std::vector<Crm> tasks_to_print(const std::vector<Crm>& tasks, const PrintedPeriods& periods, Date today) {
    std::vector<Crm> printed;
    for (const Crm& task : tasks) {
        if (wanted(task, periods, today)) printed.push_back(task);
    }
    std::ranges::stable_sort(printed, [](const Crm& a, const Crm& b) { return print_key(a) > print_key(b); });
    return printed;
}

// `taken` holds the position of each wanted column in the full table. The headings and every row
// are copied through it, which keeps cells under their own headings.
formats::Table crm_sheet(const std::vector<Crm>& records, const QStringList& fields) {
    const formats::Table all = file_table(records);
    formats::Table sheet;
    std::vector<int> taken;
    for (const QString& name : fields) {
        const int at = formats::find_column(all.columns, name).value();
        taken.push_back(at);
        sheet.columns.push_back(all.columns[at]);
    }
    for (const formats::Record& row : all.rows) {
        formats::Record picked;
        for (const int at : taken) picked.push_back(row[at]);
        sheet.rows.push_back(picked);
    }
    return sheet;
}

void write_crm_sheet(const Context& ctx, const Path& file, const formats::Table& sheet) {
    // Making the folder is inside the `try` as well, so its `Failure` also reaches the user as a
    // Refusal with the file's name.
    try {
        file.parent().make_folder();
        tell_lost_characters(ctx, formats::write_excel(file, sheet));
    } catch (const Failure& failure) {
        throw Refusal("Nie mogę zapisać pliku: " + file.shown() + "\r" + failure.message(), "Nic z tego...");
    }
}

QString print_startup_tasks(Context& ctx, int employee, const std::vector<Crm>& printed) {
    if (printed.empty()) throw Refusal("Nie ma nic do drukowania...", "Brak zapisów...", 4s);
    report::Data data = letterhead_data(ctx);
    report::set_title(
        data, {.title = "Zadania do wykonania",
               .subtitle = "pracownik nr: " + QString::number(employee) + "  ·  stan na dzień " + ctx.today().text()});
    data.set("prac_info", "pracownik nr: " + QString::number(employee).rightJustified(6))
        .set("dzis", ctx.today())
        .set_list("zadania", printed, [](const Crm& task) {
            return report::Data(task)
                .set("zadanie", first_lines(task.tresc))
                .set("kategoria_txt", task.kat_opis.trimmed());
        });
    // The print comes before the file: if the sheet cannot be written, the Refusal comes after the
    // print has been through its dialog.
    ctx.prints().print({.parts = {{"crm_druk", data}}, .destination = report::Destination::Ask});
    const QString path = fun_pth(ctx.user.has_folder) + "zadania_" + QString::number(employee);
    write_crm_sheet(ctx, ctx.path(path + ".xls"), crm_sheet(printed, sheet_fields));
    return ctx.path(path).shown();
}

}  // namespace vuk::crm
