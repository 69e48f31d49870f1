// The invoicing program's own fiscal receipt, which has settings of its own (`std_fisk`). Ours is in lib/fiscal.h.
#pragma once

#include "lib/context.h"
#include "lib/fiscal_receipt.h"

namespace vuk::exchange {

/// A line's `text` is its product code and name. Gross prices are taken as they are, any others get their VAT added.
/// A receipt whose sum is not above 0 is cancelled on the printer. False when the printer did not take it.
[[nodiscard]] bool fak_fisk(const Context& ctx, FiscalPrices prices, const QString& heading,
                            const std::vector<FiscalLine>& lines);

}  // namespace vuk::exchange
