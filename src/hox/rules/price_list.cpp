/*
 * Looks up price-list items, works out their selling price and VAT code, and adds new items under
 * a free index. The lookups give an empty optional when nothing matches. Both index searches end
 * in the same limit check, and `add_item` uses one of them for an item that comes without an
 * index.
 */
#include "hox/rules/price_list.h"

#include <algorithm>

#include "hox/rules/stock.h"
#include "lib/order_line.h"
#include "platform/base/failure.h"
#include "platform/base/text.h"

namespace vuk::hox {

namespace {

/// The one index above it marks a document line that has no reservation.
constexpr int last_item_index = 99999998;
constexpr int items_per_read = 500;

// 99999998 can still be given out; 99999999 ends in the refusal.
int checked_index(int index) {
    if (index > last_item_index) throw Refusal("Brak wolnego indeksu w cenniku...");
    return index;
}

Path catalogue_counter_folder(const Context& ctx) {
    return ctx.glob_sys == "HOX" ? ctx.data_folder : ctx.path(ctx.settings.hox.hox_p[1]);
}

}  // namespace

std::optional<Cennik> find_item(const Warehouse& warehouse, int index) {
    return warehouse.table<Cennik>().match(Cennik::by::cennik1, {index}).first();
}

std::optional<Cennik> find_item_by_code(const Warehouse& warehouse, const QString& part_code) {
    return warehouse.table<Cennik>().match(Cennik::by::cennik2, {part_code.trimmed().toUpper()}).first();
}

std::optional<Cennik> find_item_by_start(const Warehouse& warehouse, const QString& part_code) {
    constexpr int compared = 18;
    const QString start = rtrim(pad_right(part_code.trimmed(), compared).left(compared));
    if (start.isEmpty()) return std::nullopt;
    const auto prices = warehouse.table<Cennik>();
    // A start of full length may have more characters after it in the code, so it is sought as a
    // prefix. Anything shorter has to match the whole code.
    if (start.size() == compared) return prices.seek(Cennik::by::cennik2, {start}).first();
    return prices.match(Cennik::by::cennik2, {start}).first();
}

bool is_price_locked(const Cennik& item) { return item.status_1 == ItemStatus::NoDiscounts; }

bool is_free_of_minimum(const Cennik& item) {
    return item.status_1 == ItemStatus::DeadStock || item.status_1 == ItemStatus::Promotion;
}

Decimal sale_price(const Cennik& item, Decimal list_price, Decimal discount) {
    return is_price_locked(item) ? list_price : discounted(list_price, discount);
}

int sale_vat(const Context& ctx, const Cennik& item, bool zero_rated) {
    const int code = zero_rated ? 0 : item.vat;
    // The list holds two-digit codes, hence the padding. With "00,05,08,23", a code of 8 is found
    // as "08" and kept, while 7 is not found and, being under 10, becomes `glob_vat_b`.
    if (ctx.glob_vat_lista.split(u',').contains(strzero(code, 2))) return code;
    return code < 10 ? ctx.glob_vat_b : ctx.glob_vat_a;
}

void take_item_names(Rezerw& line, const Cennik& item) {
    line.kod_prod = item.kod_prod;
    line.nazwa = item.nazwa;
    line.producent = item.producent;
    line.jedn_miary = item.jedn_miary;
    line.uzup = item.uzup;
}

// Deleted items count in both searches: their stock rows and movements may still be there.

int next_item_index(db::Tx&, const Store& store) {
    // Rows above the limit stay out of the maximum, or a single one would make each call refuse.
    const auto items = store.table<Cennik>().with_deleted().where(db::col(&Cennik::indeks) <= last_item_index);
    return checked_index(items.max(&Cennik::indeks) + 1);
}

int first_free_item_index(db::Tx&, const Store& store, int start) {
    const auto items = store.table<Cennik>().with_deleted();
    int index = std::max(start, 1);
    for (;;) {
        const int first_tried = index;
        // Walks the items in index order until one lies beyond the index being tried. From 5, with
        // items 5, 6 and 9, the index goes to 6, then 7, and 9 shows that 7 is free. A batch
        // without a gap leads to another read from where it ended; a read that finds nothing
        // leaves the index as it was and ends the search.
        for (const Cennik& item : items.from(Cennik::by::cennik1, {index}).limit(items_per_read).all()) {
            if (item.indeks > index) return checked_index(index);
            index = item.indeks + 1;
        }
        if (index == first_tried) return checked_index(index);
    }
}

int last_catalogue_index(const Context& ctx) {
    return ctx.stored_settings(&Settings::ind_fir, catalogue_counter_folder(ctx)).ind_fir;
}

void save_last_catalogue_index(Context& ctx, int index) {
    ctx.change_settings(
        &Settings::ind_fir, [&](IndFirSettings& saved) { saved.ind_fir = index; }, catalogue_counter_folder(ctx));
}

Cennik add_item(db::Tx& tx, const Store& store, Cennik item) {
    if (item.indeks == 0) item.indeks = next_item_index(tx, store);
    // Called for the row it provides, not for its result; the index has to be settled before this.
    stock_row(tx, store, item.indeks);
    return tx.insert(store.table<Cennik>(), item);
}

}  // namespace vuk::hox
