// The order editor's two lists. A line's basic discount and a part's price are not its own: repricing writes them into
// the stored lines from the order's header and the price list. Listing writes nothing. The editor does both, in that
// order, after every change.
#pragma once

#include "orders/rules/order.h"

namespace vuk::orders {

/// The header as it stands in the editor, saved or not.
struct EditorTerms {
    OrderKey order;
    /// An OrderType: warranty and internal orders are not subject to VAT.
    QString order_type = OrderType::Paid;
    /// The order's own `typ_cen`, for lines without a rate code.
    QString rate_code;
    int buyer = ClientCode::None;
    /// The buyer's VAT status is "NV".
    bool zero_rated = false;
    /// The loyalty box is ticked.
    bool loyalty = false;
    /// In percent: `pole_rab_u`, `pole_rab_lu`, `pole_rab_t` and `pole_rab_lt`.
    Decimal labour_discount, loyalty_labour_discount;
    Decimal goods_discount, loyalty_goods_discount;
};

/// `DOK_U` or `DOK_C`. The order's totals are `labour.totals + parts.totals`.
struct LineList {
    /// Each `wartosc` is the value before the discounts; `billed_value` gives the value after them.
    OrderLines lines;
    VatTotals totals;
    /// The list's own gross, rounded line by line: it can differ from `totals.gross()` by a few grosze.
    Decimal gross;
    /// The net of the lines that await the client's acceptance. They count in the other sums too.
    Decimal awaiting;
    /// One for each line whose store could not be opened. Such lines are left out of the list and the sums.
    std::vector<Message> problems;

    Decimal net() const { return totals.net(); }
};

/// What a line of either list adds to the order's net: 0 for a hidden member of a package and for a cost.
Decimal billed_value(const OrderLine& line);

/// Writes `tw` and `rabat` of the labour lines, and clears both discounts of corrections and collective lines.
/// Additional lines that are not labour keep their own discount.
void reprice_labour(Context& ctx, const EditorTerms& terms);
/// The catalogue lines, then the additional ones.
LineList list_labour(const Context& ctx, const EditorTerms& terms);

/// Tells the user what is being opened; the text stands until the next one, or until the pass ends.
using Working = std::function<void(const QString&)>;

/// Throws a Refusal when the current slot's warehouse or store cannot be opened; the editor then closes. Returns the
/// number of the store opened.
int check_editor_store(const Context& ctx, const Working& working = {});
/// Writes `tw`, `cenas`, `rabat` and `cenar` of the parts lines from the buyer's retail prices, names the lines that
/// have no name, and deletes those of store 0. A line whose store cannot be opened stays as it is. The lines are taken
/// by index; each time one of them lies in another store than the line before (at first, than `open_store`), the
/// opening of its store is told to `working`.
void reprice_parts(Context& ctx, const EditorTerms& terms, int open_store = 0, const Working& working = {});
/// By index.
LineList list_parts(const Context& ctx, const EditorTerms& terms);

}  // namespace vuk::orders
