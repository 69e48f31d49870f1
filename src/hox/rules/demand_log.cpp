/*
 * Adds rows to the demand log, for parts put on an order and for part numbers searched for, inside
 * the caller's transaction. The two log functions do not ask is_demand_logged themselves, so the
 * caller has to do so first.
 */
#include "hox/rules/demand_log.h"

#include "hox/rules/external_prices.h"
#include "hox/rules/stock.h"
#include "platform/base/text.h"
#include "platform/os/desktop.h"
#include "schema/hox/s_grad.h"

namespace vuk::hox {

namespace {

// Written where there is no figure: the wanted amount of a search, and the stock of an item
// without a stock row.
constexpr int unknown_quantity = -999;

void append(const Context& ctx, db::Tx& tx, const Store& store, const QString& part_code, Decimal wanted,
            Decimal available, const QString& status) {
    SGrad row;
    row.kod_prod = part_code;
    row.magazyn = store.number;
    row.typ_zap = "S";
    row.user = ctx.user.has_user;
    row.time_rej = ctx.now();
    row.stan = available;
    row.ilosc = wanted;
    row.status = status;
    tx.insert(store.table<SGrad>(), row);
}

}  // namespace

bool is_demand_logged(const Context& ctx, const Store& store, const QString& text) {
    if (is_blank(text) || !store.warehouse.has_scanner_log()) return false;
    const auto prices = ExternalPrices::open(ctx);
    // Without an external price list nothing is logged.
    return prices && prices->seek(text);
}

void log_demand(const Context& ctx, db::Tx& tx, const Store& store, const QString& part_code, Decimal wanted,
                Decimal available) {
    // An exact match is enough: 2 wanted of 2 gives "OK", 3 of 2 gives "NO".
    append(ctx, tx, store, part_code, wanted, available, wanted <= available ? "OK" : "NO");
}

void log_search(const Context& ctx, db::Tx& tx, const Store& store, const QString& text, int found_index) {
    const auto stock = found_index != 0 ? find_stock(store, found_index) : std::nullopt;
    append(ctx, tx, store, text, unknown_quantity, stock ? stock->stan_dp : Decimal(unknown_quantity),
           found_index != 0 ? "OK" : "ER");
}

void ring_demand_bell(const Context& ctx) { ctx.desktop().ring(ctx.data_folder / "3.MEM"); }

}  // namespace vuk::hox
