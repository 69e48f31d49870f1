// Finding goods in the price list as the user types, and what the lists of goods show beside an item.
#pragma once

#include "lib/parts.h"
#include "schema/hox/cennik.h"

namespace vuk::hox {

struct FoundGoods {
    std::optional<Cennik> item;
    /// The order that was tried last, in which the list is then shown.
    db::Tag order;
};
/// Takes the text for the start of a part number, then for an index, then for the start of a name or of the supplier's
/// code. Each try is one seek.
FoundGoods search_goods(const Warehouse& warehouse, const QString& typed);

bool is_kit(const Cennik& item);
/// "23 %", "zw" or "np".
QString item_vat_text(int vat);

struct BranchStock {
    /// The part number and the stock of each branch, ours included; "" when the branches do not know the part.
    QString text;
    bool any = false;
};
/// Of the first part whose number begins with `part_code`.
BranchStock branch_stock(const Context& ctx, const Warehouse& warehouse, const QString& part_code);

bool has_substitutes(const Warehouse& warehouse, const QString& part_code);

struct StockedSubstitute : Substitute {
    Decimal stan, stan_dp;
};
/// Adds each one's stock in `store`. Its cost there, when it has one, replaces the price noted with the substitution.
std::vector<StockedSubstitute> with_stock(const Store& store, const std::vector<Substitute>& substitutes);

/// "[index]  part number   name" of the item with this index or, without an index, with this part number.
QString part_heading(const Warehouse& warehouse, int index, const QString& part_code);

}  // namespace vuk::hox
