// Issuing an order's parts from one store, as the closing requires before the sale.
#pragma once

#include "hox/rules/store_document.h"
#include "lib/order_line.h"

namespace vuk::hox {

struct PartsIssue {
    /// None when nothing was missing, or when a line lacks cover.
    std::optional<ListaRw> document;
    /// The `rekord` of each line whose item the store has too little of. Nothing was written then.
    std::vector<db::RecNo> uncovered;
};

/// Issues, in one transaction and on one RW, what is still missing of those closing `lines` that come from `store`.
/// The stock must cover the lines of each item together, and one shortfall stops the whole document. A cost line's
/// quantity becomes realised, any other's ready for sale; both are then charged at the average cost.
/// Provisional lines are passed over.
PartsIssue issue_parts(Context& ctx, const Store& store, const Zlecenia& order, const OrderLines& lines, int category,
                       DateTime time_rej);

}  // namespace vuk::hox
