// The VAT summary at the foot of a printed sales document, from the amounts that the print collected.
#pragma once

#include "lib/context.h"

namespace vuk {

/// Sums the first `vat_tr_lp` rows of the last print's `vat_tr` by rate into `vat_stopka` and the three totals, with
/// each rate's VAT rounded once on its net sum, and fills the summary up to five rows (see VatTotals::footer).
void fill_stopka(Context& ctx);

}  // namespace vuk
