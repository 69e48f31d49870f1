// The printed service history of a vehicle.
#pragma once

#include "lib/context.h"

namespace vuk::exchange {

enum class HistoryLines { LabourOnly, WithParts };

/// Asks for the printer and prints every order that is not kept off the history. The same rows go to a workbook in
/// "c:\raporty", when there is such a folder. A vehicle without any line is a Refusal.
void druk_hist(const Context& ctx, int card_number, HistoryLines wanted);

}  // namespace vuk::exchange
