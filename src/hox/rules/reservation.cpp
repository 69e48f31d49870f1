/*
 * Adds, changes, substitutes and removes the parts lines of an order while keeping each line's
 * reservation in step with the stock of its store. Stock and line are changed in the same
 * transaction, which the caller passes in, except in `remove_stale_parts_lines`, which opens its
 * own. Methods that take a line as the user saw it read it afresh first and refuse when it no
 * longer fits.
 */
#include "hox/rules/reservation.h"

#include <algorithm>

#include "hox/rules/line_stores.h"
#include "hox/rules/price_list.h"
#include "hox/rules/stock.h"
#include "lib/order_line.h"
#include "lib/prices.h"
#include "platform/base/failure.h"

namespace vuk::hox {

namespace {

/// The line as it is now, provided that it still stands where the user saw it and `store` is the one to charge.
Rezerw line_to_change(db::Tx& tx, const Store& store, const Rezerw& seen) {
    // Checks are made on the fresh row, since another workstation may have changed it after it was
    // displayed. Charging a store other than the line's own would put the reservation on the wrong
    // stock.
    const Rezerw line = tx.fresh(seen);
    if (line.deleted || line.zlecenie != seen.zlecenie || line.indeks != seen.indeks || !is_from_store(line, store))
        throw Refusal("Nie mogę tego zapisać...", "Nic z tego");
    return line;
}

void take_item(Rezerw& line, const Cennik& item) {
    line.indeks = item.indeks;
    line.kat_1 = item.kat_1;
    line.vat = item.vat;
    line.zestaw = item.zestaw;
    take_item_names(line, item);
}

}  // namespace

Decimal issued_quantity(const Rezerw& line) { return line.gotowe + line.realizacja; }

bool is_from_store(const Rezerw& line, const Store& store) {
    return line.system == store.system && line.magazyn == store.number;
}

Rezerw add_parts_line(const Context& ctx, db::Tx& tx, const Store& store, Rezerw line, Decimal wanted) {
    line.system = store.system;
    line.magazyn = store.number;
    // No more than the line's quantity is reserved, and the line records what `reserve_stock`
    // returns, not what was wanted.
    line.rezerwacja = reserve_stock(tx, store, line.indeks, std::min(wanted, line.ilosc));
    return tx.insert(ctx.table<Rezerw>(), line);
}

Rezerw change_parts_line(db::Tx& tx, const Store& store, const Rezerw& seen, Decimal quantity, Decimal reservation) {
    const Rezerw line = line_to_change(tx, store, seen);
    if (quantity < line.zamowiono) {
        throw Refusal("Magazyn zdążył sporządzić zamówienie na: " + line.zamowiono.text(1) +
                          " szt. - tylko on może dokonać korekty...",
                      "Nic z tego...", 4s);
    }
    // The quantity cannot fall below what was issued. This also keeps the upper bound of the clamp
    // below from going under zero, its lower bound.
    quantity = std::max(quantity, issued_quantity(line));
    const Decimal wanted = std::clamp(reservation.round(3), Decimal(), quantity - issued_quantity(line));
    // A negative reservation in old data took nothing from the stock.
    const Decimal held = std::max(line.rezerwacja, Decimal());
    // Only the difference touches the stock. Held 3 and wanted 5: 3 are kept and 2 more asked for.
    // Held 5 and wanted 2: 2 are kept and 3 released. One of the two calls then gets a negative
    // amount, so the sums rely on both functions doing nothing for it.
    const Decimal reserved = std::min(wanted, held) + reserve_stock(tx, store, line.indeks, wanted - held);
    release_stock(tx, store, line.indeks, held - wanted);
    return tx.change(line, [&](Rezerw& row) {
        row.ilosc = quantity;
        row.rezerwacja = reserved;
    });
}

void check_removable(const Rezerw& line) {
    if (!line.gotowe.is_zero() || !line.realizacja.is_zero())
        throw Refusal("Tego nie można usunąć - powstały już dokumenty magazynowe", "Nic z tego");
    if (line.zamowiono > 0) {
        throw Refusal("Tego nie można usunąć - magazyn zdążył sporządzić zamówienie...",
                      "Nic z tego - poproś o pomoc magazyn...");
    }
}

void remove_parts_line(db::Tx& tx, const std::optional<Store>& store, const Rezerw& seen) {
    const Rezerw line = tx.fresh(seen);
    // A line that is already gone counts as removed, and its stock is not released a second time.
    if (line.deleted) return;
    check_removable(line);
    // A line with store number 0 has no stock behind it and needs no store; any other must come
    // with its own store, or its reservation could not be given back.
    if (line.magazyn != 0) {
        if (!store || !is_from_store(line, *store) || line.zlecenie != seen.zlecenie) {
            throw Refusal("Nie mogę usunąć tej rezerwacji, można to zrobić tylko z poziomu HOX...", "Nic z tego...",
                          4s);
        }
        release_stock(tx, *store, line.indeks, line.rezerwacja);
    }
    tx.remove(line);
}

bool can_substitute(const Rezerw& line) {
    // The substitute overwrites the item index, so a reservation or an issue on the old item would
    // lose its link to that item's stock.
    return line.ilosc > 0 && line.rezerwacja.is_zero() && line.gotowe.is_zero() && line.realizacja.is_zero();
}

Rezerw substitute_part(const Context& ctx, db::Tx& tx, const Store& store, const Rezerw& seen, const Cennik& item,
                       int buyer) {
    const Rezerw line = line_to_change(tx, store, seen);
    if (!can_substitute(line)) throw Refusal("Nie mogę tego zapisać...", "Nic z tego");
    const mag::Magazyn stock = stock_row(tx, store, item.indeks);
    const Decimal retail = test_cena(ctx, store, item, PriceKind::Retail, buyer);
    const Decimal reserved = reserve_stock(tx, store, item.indeks, line.ilosc);
    return tx.change(line, [&](Rezerw& row) {
        take_item(row, item);
        row.rezerwacja = reserved;
        row.lokal = stock.lokal;
        row.cenaz = stock.cenaz;
        row.cenab = 0;
        row.cenas = retail;
        // Both discounts are added before they are applied: 10 and 5 on a retail price of 200 give
        // 170, or 200 when the item's price is locked.
        row.cenar = sale_price(item, retail, row.rabat + row.rabat_dod);
    });
}

void remove_stale_parts_lines(Context& ctx, const Zlecenia& order) {
    // Stale lines carry this order's number but another vehicle's `pozycja`. The check below
    // avoids a write transaction when there are none, and the lines are read again inside it.
    const auto stale = ctx.table<Rezerw>()
                           .match(Rezerw::by::rezerw3, {order.zlecenie})
                           .where(db::col(&Rezerw::pozycja) != order.pozycja);
    if (order.zlecenie == 0 || !stale.exists()) return;
    ctx.db.write_if_free([&](db::Tx& tx) {
        // The order may have been given to another vehicle since the caller read it.
        if (tx.fresh(order).pozycja != order.pozycja) return;
        for (const Rezerw& line : stale.all()) {
            if (line.rezerwacja > 0 && line.magazyn != 0) {
                const std::optional<Store> store = own_store(ctx, line);
                // Without its store the reservation cannot be released, so the line stays.
                if (!store) continue;
                release_stock(tx, *store, line.indeks, line.rezerwacja);
            }
            tx.remove(line);
        }
    });
}

}  // namespace vuk::hox
