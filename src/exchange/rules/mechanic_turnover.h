// What the time-clock terminal tells a mechanic of his invoiced labour.
#pragma once

#include "lib/context.h"

namespace vuk::exchange {

enum class TurnoverPeriod { Week, Month };

/// His share of each labour line invoiced from the start of the period until today, by work order. Lines end with CR.
QString fun_obrc(const Context& ctx, TurnoverPeriod period, int employee);

}  // namespace vuk::exchange
