// An employee's CRM agenda: the days on which he has records, with what is still open on each, and the texts that the
// agenda shows of a day and of one record.
#pragma once

#include <QColor>
#include <vector>

#include "lib/context.h"
#include "schema/vuk/crm.h"

namespace vuk::crm {

/// One day of the agenda, counted when the agenda opens.
struct AgendaDay {
    Date day;
    int to_do = 0;    ///< "NEW"
    int overdue = 0;  ///< of those, due before today
    int taken = 0;    ///< "AKT"

    bool open() const { return to_do != 0 || taken != 0 || overdue != 0; }
    /// Red with an overdue task, else green with one to do, cyan with one in progress, grey with none open.
    QColor colour() const;
};

/// Each day that holds any record of the employee, latest first. Under "JAQ" our records count beside the showroom's.
std::vector<AgendaDay> agenda_days(const Context& ctx, int employee);

/// "2026.03.16 (nr: 7)  Jan  Kowalski": the day and whose agenda it is.
QString agenda_heading(const Context& ctx, Date day, int employee);
/// The due time and the person, the telephone, and the three texts: one per line.
QString agenda_details(const Crm& record);
/// "!!" for the highest priority, "!" for the next one.
QString priority_mark(const Crm& record);
/// The contact person and his telephone, three blanks between.
QString person_and_phone(const Crm& record);

}  // namespace vuk::crm
