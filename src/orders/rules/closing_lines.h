// An order's lines priced for its sales document. This is the valuation that the firm is paid by.
#pragma once

#include "orders/rules/order.h"

namespace vuk::orders {

/// What the closing form has chosen.
struct ClosingTerms {
    /// A DocumentKind. Warranty and free confirmations are not subject to VAT.
    QString kind = DocumentKind::Invoice;
    /// A sale within the EU, which is not subject to VAT either.
    bool reverse_charge = false;
    /// The buyer's VAT status is "NV".
    bool zero_rated = false;
    /// The order's category issues every part as a cost.
    bool parts_as_cost = false;
    /// On a warranty or free confirmation, parts cost their purchase price plus this percentage. Without it, and on
    /// every other kind, they have their retail prices.
    std::optional<Decimal> purchase_markup;
    /// A retail price below the user's minimum margin is raised to it. Bus-dealer mode never does this.
    bool minimum_price = true;
};

/// `ROBD`: labour and parts together, by line number. Parts of store 0 are left out. It writes nothing.
/// Throws a Refusal when a part's price list cannot be opened, because its VAT rate is then unknown.
OrderLines closing_lines(const Context& ctx, const Zlecenia& order, const ClosingTerms& terms);

/// What a closing line adds to the document's net. A hidden member of a package and a cost add nothing, and a part that
/// is partly realised adds only the quantity still to be sold.
Decimal closing_value(const OrderLine& line);
VatTotals closing_totals(const OrderLines& lines);

/// Writes each part's `cenar` back into its reservation, where the prints and the warehouse read it. The closing form
/// does this after every listing. An order that is no longer open keeps its prices.
void store_closing_prices(Context& ctx, const Zlecenia& order, const OrderLines& lines);

}  // namespace vuk::orders
