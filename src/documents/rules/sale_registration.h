// Turning an open work order into a sales document.
#pragma once

#include "documents/rules/sale_draft.h"

namespace vuk::documents {

/// One transaction takes the number, writes the document, books the parts as sold, closes the order, settles the
/// advances, and tells the buyer's record, the showroom and the CRM. It refuses, writing nothing, when the order is no
/// longer open, an advance is gone, or the fiscal receipt could not take the advances. `fiscalise_sale` comes next.
SaleResult register_sale(Context& ctx, const SaleDraft& draft);

}  // namespace vuk::documents
