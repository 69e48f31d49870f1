/*
 * Finds goods by typed text and gathers what a list shows beside them: VAT, branch stock,
 * substitutes and headings. `search_goods` tries one order of the price list after another and
 * stops at the first hit. The remaining functions start from an item, an index or a part number
 * and look up the rest, with blank or fallback results when nothing is found.
 */
#include "hox/rules/goods_search.h"

#include "hox/rules/price_list.h"
#include "hox/rules/stock.h"
#include "lib/prices.h"
#include "lib/vat.h"
#include "platform/base/text.h"
#include "schema/hox/oddzialy.h"
#include "schema/hox/zamien.h"

namespace vuk::hox {

namespace {

// A longer typed number, which might not fit an int, is not tried as an index.
constexpr int highest_index = 99999999;

}  // namespace

FoundGoods search_goods(const Warehouse& warehouse, const QString& typed) {
    const QString text = typed.trimmed().toUpper();
    const auto beginning = [&](db::Tag order) {
        return FoundGoods{warehouse.table<Cennik>().seek(order, {text}).first(), order};
    };
    if (const FoundGoods found = beginning(Cennik::by::cennik2); found.item) return found;
    if (const Decimal index = Decimal::leading(text); index >= 1 && index <= highest_index) {
        if (const auto item = find_item(warehouse, index.to_int())) return {item, Cennik::by::cennik1};
    }
    if (const FoundGoods found = beginning(Cennik::by::cennik3); found.item) return found;
    // The last try is returned even without an item, so the caller still gets an order to show the
    // list in.
    return beginning(Cennik::by::cennik4);
}

bool is_kit(const Cennik& item) { return item.zestaw == "Z"; }

QString item_vat_text(int vat) {
    // A negative rate is a code. Each one other than `Exempt` is shown as not subject to VAT.
    return vat >= 0 ? str(vat, 2) + " %" : vat_text(vat == VatCode::Exempt ? vat : VatCode::NotSubject);
}

BranchStock branch_stock(const Context& ctx, const Warehouse& warehouse, const QString& part_code) {
    // Blank text would count as the beginning of any part number and bring up an unrelated part.
    if (is_blank(part_code)) return {};
    const auto row = warehouse.table<Oddzialy>().seek(Oddzialy::by::oddzialy1, {part_code.trimmed()}).first();
    if (!row) return {};
    // The stock is asked for with the full number of the row found, not with the beginning that
    // was passed in.
    const QString stocks = info_odz(ctx, warehouse, row->kod_prod, OwnBranch::List);
    return {row->kod_prod.trimmed() + "   " + stocks, !stocks.isEmpty()};
}

bool has_substitutes(const Warehouse& warehouse, const QString& part_code) {
    return !is_blank(part_code) && warehouse.table<Zamien>().match(Zamien::by::zamien1, {part_code.toUpper()}).exists();
}

std::vector<StockedSubstitute> with_stock(const Store& store, const std::vector<Substitute>& substitutes) {
    std::vector<StockedSubstitute> stocked;
    for (const Substitute& substitute : substitutes) {
        const auto stock =
            (substitute.indeks != 0 ? find_stock(store, substitute.indeks) : std::nullopt).value_or(mag::Magazyn());
        stocked.push_back({substitute, stock.stan, stock.stan_dp});
        // With neither stock nor cost in the store, the price noted with the substitution stays.
        if (!stock.stan.is_zero() || !stock.cenaz.is_zero()) stocked.back().cenaz = average_cost(stock).round(2);
    }
    return stocked;
}

QString part_heading(const Warehouse& warehouse, int index, const QString& part_code) {
    const auto item = index != 0 ? find_item(warehouse, index) : find_item_by_code(warehouse, part_code);
    // With no item found, the heading repeats what was passed in: index 0 and "ABC" give "[0]
    // ABC".
    if (!item) return "[" + str(index) + "]  " + part_code;
    return "[" + str(item->indeks) + "]  " + item->kod_prod + "   " + item->nazwa;
}

}  // namespace vuk::hox
