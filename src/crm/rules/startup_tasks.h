// The tasks that wait for an employee at the start of work, and their print and spreadsheet.
#pragma once

#include <vector>

#include "lib/context.h"
#include "platform/formats/table.h"
#include "schema/vuk/crm.h"

namespace vuk::crm {

/// How far back the open tasks are looked for.
inline constexpr int days_looked_back = 730;

/// Working copies of his tasks: those to do that he is responsible for, due in the last two years or later, then those
/// that he has in progress, whoever is responsible; each group by due date and time.
std::vector<Crm> startup_tasks(const Context& ctx, int employee);

/// Which of them a print takes.
struct PrintedPeriods {
    bool overdue = false;
    bool only_last_year = true;  ///< of the overdue ones, only those of the last 365 days
    bool today = true;
    bool next_week = true;  ///< the next six days
};
/// The tasks of the ticked periods, latest due first.
std::vector<Crm> tasks_to_print(const std::vector<Crm>& tasks, const PrintedPeriods& periods, Date today);

/// Prints the layout "crm_druk" of those tasks and writes them to "zadania_" + the number + ".xls" in the user's own
/// folder. Refuses when there is nothing to print. Gives where the file is, as a message shows it, without ".xls",
/// once the file is written.
QString print_startup_tasks(Context& ctx, int employee, const std::vector<Crm>& printed);

/// The named fields of the records as a sheet, in that order.
formats::Table crm_sheet(const std::vector<Crm>& records, const QStringList& fields);
/// Writes a sheet as an Excel workbook, making its folder. A file that cannot be written is a Refusal that names it.
void write_crm_sheet(const Context& ctx, const Path& file, const formats::Table& sheet);

}  // namespace vuk::crm
