// Two of the warehouse program's views that its shared forms show: an item's stock in every store of a warehouse, and
// the open lines of a client's orders with the stock that could cover them.
#pragma once

#include "lib/context.h"
#include "lib/warehouse.h"

namespace vuk::hox {

/// A store's row for one item. A store that did not open, or does not carry the item, says so in its texts.
struct StoreStock {
    int magazyn = 0;
    QString nazwa;
    /// -999 when the store has no row for the item.
    Decimal stan, stan_dp;
    /// Ordered by clients and not yet delivered; ordered from suppliers and not yet received.
    Decimal zam_o, zam_d;
};
inline constexpr int missing_stock = -999;

/// The store's name: the short name of a slot that holds it, else "".
QString store_name(const Context& ctx, const Path& folder, int number);
/// Every store from 01 to 99 whose container is in the warehouse's folder, in the order of their numbers.
/// `opening` hears each store's number before the store is opened.
std::vector<StoreStock> stock_in_every_store(const Context& ctx, const Warehouse& warehouse, int index,
                                             const std::function<void(int number)>& opening = {});

/// A line of a client's order to the store that is not yet delivered in full.
struct ClientOrderLine {
    db::RecNo rekord = 0;
    int indeks = 0;
    QString kod_prod;
    /// The first 20 characters of the item's name.
    QString nazwa;
    Decimal ilosc, rezerwacja, realizacja, stan, stan_dp;
    Date data;
    /// Selects how the part code is shown.
    QString flaga;

    /// What the store could give now: the reserved and the available stock, but no more than the book stock.
    Decimal cover() const;
    bool can_be_delivered() const { return ilosc - realizacja <= cover(); }
};

/// The client's open lines, with the store's stock beside them. Lines delivered in full are marked "R" on the way, so
/// that they are not read again.
std::vector<ClientOrderLine> open_client_orders(Context& ctx, const Store& store, int client);

enum class OrderFilter { All = 1, Deliverable = 2, Missing = 3 };
std::vector<ClientOrderLine> filtered(const std::vector<ClientOrderLine>& lines, OrderFilter filter);

}  // namespace vuk::hox
