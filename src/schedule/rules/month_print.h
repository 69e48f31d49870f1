// The print of the mechanics' working hours over a month: one line per employee who works at one of schedule A's
// workstations and has hours that month, one column per day.
#pragma once

#include <vector>

#include "lib/context.h"

namespace vuk::schedule {

struct MechanicMonth {
    int mechanik = 0;
    /// "[0007]   Kowal  Jan".
    QString mech_opis;
    /// Per day of the month: "07:00 15:00", "---" for a day without hours, "N" for a Sunday without a row.
    std::vector<QString> days;
};

/// In the order of the employees' codes; an employee without minutes on any day of the month is left out.
std::vector<MechanicMonth> mechanics_month(const Context& ctx, int year, int month);

}  // namespace vuk::schedule
