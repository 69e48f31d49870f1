// The fiscal receipt of a sale: whether one is due, what it says, and sending it.
#pragma once

#include "documents/rules/advances.h"
#include "lib/fiscal.h"

namespace vuk::documents {

/// "dr.fisk: POSNET HD COM-3", or that there is none.
QString fiscal_printer_caption(const FiskSettings& settings);

bool is_receipt_due(const Context& ctx, const QString& kind, int buyer);
/// A receipt takes an advance off a single rate. Refuses lines at any other.
void require_deductible(const OrderLines& lines, const AdvanceSums& advances);

/// At each rate its lines add up to the document's gross at that rate.
FiscalReceipt sale_receipt(const SaleResult& sale);
/// Sends the receipt when one is due, and marks the document once the printer has it. A problem undoes nothing.
FiscalResult fiscalise_sale(Context& ctx, SaleResult& sale);

}  // namespace vuk::documents
