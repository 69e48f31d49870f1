/*
 * Gathers stock and order figures from warehouse stores for two views. One opens each store found
 * in a folder and adds an item's outstanding orders to its stock; the other joins a client's
 * unfinished lines with item and stock data. Listing the client's orders can also write, because
 * finished lines met on the way get their status changed at the end. The list it returns can then
 * be narrowed without another read.
 */
#include "hox/rules/warehouse_views.h"

#include "hox/rules/price_list.h"
#include "hox/rules/stock.h"
#include "platform/base/text.h"
#include "schema/hox/cennik.h"
#include "schema/mag/zmp_d.h"
#include "schema/mag/zmp_o.h"

namespace vuk::hox {

namespace {

constexpr int highest_store = 99;
const QString delivered = "R";

// Sums ordered less realised quantities: lines of 10 with 4 realised and 5 with 5 realised give 6.
// The tag must belong to the table of Line.
template <class Line>
Decimal outstanding(const Store& store, db::Tag by_item, int index) {
    Decimal total;
    for (const Line& line : store.table<Line>().match(by_item, {index}).all()) total += line.ilosc - line.realizacja;
    return total;
}

}  // namespace

QString store_name(const Context& ctx, const Path& folder, int number) {
    for (int slot = 1; slot <= 8; ++slot) {
        const HoxSettings& link = ctx.settings.hox;
        // The number alone is not enough, since stores in different folders can share it. The
        // first slot that fits both wins.
        if (link.hox_m[slot] == number && ctx.path(link.hox_p[slot]) == folder) return link.hox_n[slot].trimmed();
    }
    return {};
}

std::vector<StoreStock> stock_in_every_store(const Context& ctx, const Warehouse& warehouse, int index,
                                             const std::function<void(int number)>& opening) {
    std::vector<StoreStock> rows;
    for (int number = 1; number <= highest_store; ++number) {
        // A gap in the numbering is skipped and does not end the search.
        if (!store_file(warehouse.folder, number).is_file()) continue;
        if (opening) opening(number);
        // The row is added before the store is opened, so a store that refuses still appears in
        // the list.
        StoreStock& row = rows.emplace_back();
        row.magazyn = number;
        std::optional<Store> store;
        try {
            store = open_mag(ctx, warehouse, number);
        } catch (const Refusal&) {
            row.nazwa = "nie sprawdzono...";
            continue;
        }
        row.nazwa = store_name(ctx, warehouse.folder, number);
        const auto stock = find_stock(*store, index);
        if (!stock) {
            row.stan = missing_stock;
            continue;
        }
        row.stan = stock->stan;
        row.stan_dp = stock->stan_dp;
        row.zam_o = outstanding<mag::ZmpO>(*store, mag::ZmpO::by::zmp_o1, index);
        row.zam_d = outstanding<mag::ZmpD>(*store, mag::ZmpD::by::zmp_d1, index);
    }
    return rows;
}

// With 3 reserved, 4 available and 5 in stock the cover is 5, not 7.
Decimal ClientOrderLine::cover() const { return std::min(rezerwacja + stan_dp, stan); }

std::vector<ClientOrderLine> open_client_orders(Context& ctx, const Store& store, int client) {
    std::vector<ClientOrderLine> lines;
    std::vector<mag::ZmpO> done;
    for (const mag::ZmpO& line : store.table<mag::ZmpO>().match(mag::ZmpO::by::zmp_o2, {client, ""}).all()) {
        if (line.realizacja >= line.ilosc) {
            done.push_back(line);
            continue;
        }
        // A line whose item or stock row is not found is still listed, with default values in
        // those fields.
        const Cennik item = find_item(store.warehouse, line.indeks).value_or(Cennik());
        const mag::Magazyn stock = find_stock(store, line.indeks).value_or(mag::Magazyn());
        lines.push_back({line.recno, line.indeks, item.kod_prod, item.nazwa.left(20), line.ilosc, line.rezerwacja,
                         line.realizacja, stock.stan, stock.stan_dp, line.data, item.uzup.mid(1, 1)});
    }
    // Marked only after the reading, which runs along the tag that holds the status.
    if (!done.empty()) {
        ctx.write([&](db::Tx& tx) {
            for (const mag::ZmpO& line : done) tx.change(line, [](mag::ZmpO& row) { row.status = delivered; });
        });
    }
    return lines;
}

std::vector<ClientOrderLine> filtered(const std::vector<ClientOrderLine>& lines, OrderFilter filter) {
    std::vector<ClientOrderLine> shown;
    for (const ClientOrderLine& line : lines) {
        // Missing needs no case of its own: it shows the lines for which both comparisons are
        // false. Each line is judged alone, so two lines for one item can both count the same
        // stock.
        if (filter == OrderFilter::All || (filter == OrderFilter::Deliverable) == line.can_be_delivered())
            shown.push_back(line);
    }
    return shown;
}

}  // namespace vuk::hox
