// The texts of the time-clock terminal's boxes: the day's registrations, who is present, and an order's lines.
#pragma once

#include "lib/context.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::worktime {

struct DayTexts {
    /// The newest row first; only the worker's own rows once one is identified.
    QString registrations;
    /// One line per worker clocked in today, each after a line break.
    QString present;
};

/// From the first row dated today to the end; without one, the last 11 rows of a table of more than 10.
DayTexts day_texts(const Context& ctx, int worker);

/// "Zlecenie nr: [4567] z dnia: 2026.03.16" and the vehicle.
QString order_header(const Context& ctx, const Zlecenia& order);
/// The order's labour lines, numbered across both kinds, as the mechanic picks his operation by that number.
QString order_lines(const Context& ctx, const Zlecenia& order);
/// The remarks, "---" and the diagnosis.
QString order_notes(const Zlecenia& order);

}  // namespace vuk::worktime
