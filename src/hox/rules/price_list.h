// Items of the warehouse's price list: finding one, its price marks, and adding one that an order needs.
#pragma once

#include "lib/context.h"
#include "lib/warehouse.h"
#include "schema/hox/cennik.h"
#include "schema/vuk/rezerw.h"

namespace vuk::hox {

/// `cennik.status_1`
namespace ItemStatus {
inline const QString DeadStock = "B";
inline const QString Promotion = "P";
inline const QString NoDiscounts = "V";
}  // namespace ItemStatus

std::optional<Cennik> find_item(const Warehouse& warehouse, int index);
/// By the whole part number, in any letter case.
std::optional<Cennik> find_item_by_code(const Warehouse& warehouse, const QString& part_code);
/// The item whose code begins with the first 18 characters of `part_code`, blanks included: a shorter number is the
/// whole code, and only a longer one leaves the code's last characters free.
std::optional<Cennik> find_item_by_start(const Warehouse& warehouse, const QString& part_code);

/// The item takes no discounts.
bool is_price_locked(const Cennik& item);
/// Dead stock and promotions may be sold below the firm's minimum margin.
bool is_free_of_minimum(const Cennik& item);
/// The list price less `discount` percent, unless the item's price is locked.
Decimal sale_price(const Cennik& item, Decimal list_price, Decimal discount);

/// The VAT code at which the item is sold today: an old rate gives way to the present reduced or standard one.
/// `zero_rated` is for a buyer whose VAT status is "NV".
int sale_vat(const Context& ctx, const Cennik& item, bool zero_rated);

/// Copies the item's part number, name, maker, unit and supplement onto a parts line.
void take_item_names(Rezerw& line, const Cennik& item);

/// The highest index plus 1.
int next_item_index(db::Tx& tx, const Store& store);
/// The first index from `start` on that no item has. Items from the maker's catalogue fill the gaps this way, starting
/// at `last_catalogue_index`.
int first_free_item_index(db::Tx& tx, const Store& store, int start);

/// `ind_fir` of IND_FIR.MEM: in slot 1's folder, or in the data folder when this is the warehouse program, which keeps
/// it there. Save it after the transaction: a stale one only lengthens the search.
int last_catalogue_index(const Context& ctx);
void save_last_catalogue_index(Context& ctx, int index);

/// Appends the item, under `next_item_index` when it has no index, and gives it an empty stock row in `store`.
/// Look for the item inside the same transaction, or two workstations may both add it.
Cennik add_item(db::Tx& tx, const Store& store, Cennik item);

}  // namespace vuk::hox
