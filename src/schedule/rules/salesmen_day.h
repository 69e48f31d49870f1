// The vehicle-sales program's view of its salesmen: each salesman's CRM tasks of the day as bookings of a column,
// and the day's tasks of everybody as a list.
#pragma once

#include "schedule/rules/day_layout.h"
#include "schema/vuk/crm.h"

namespace vuk::schedule {

struct SalesmanDay {
    /// The column's number, 1000 and up as the advisers'.
    int number = 0;
    std::vector<Grafik> hours;
    /// Its tasks to do, taken or done, in order of their time.
    std::vector<Crm> tasks;
};

/// The salesman in the column: his tasks and his working hours, both under his employee number.
SalesmanDay read_salesman(const Context& ctx, const GrfSettings& settings, int schedule, int column, Date day);

/// The CRM tasks of the running program: the vehicle-sales program keeps its own. A row count that changes with them.
std::optional<db::Table<Crm>> sales_tasks(const Context& ctx);
db::RecNo sales_task_count(const Context& ctx);

/// The day's tasks of everybody: those to do, then those taken, then those done, each in order of time.
std::vector<Crm> day_tasks(const Context& ctx, Date day);

/// An employee's or a client's surname and first name; "" for an unknown one.
using Names = std::function<QString(int code)>;

struct SalesmenView {
    DayPlan plan;
    QString caption;
};
SalesmenView salesmen_view(const GrfSettings& settings, const DayFrame& frame, const std::vector<SalesmanDay>& columns,
                           const Names& employees, const Names& clients);

/// The first four lines of a task, joined by blanks.
QString task_summary(const Crm& task);

}  // namespace vuk::schedule
