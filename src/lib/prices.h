// What a part costs a client, how much of it there is, and exchange rates: all read from the warehouse's data.
#pragma once

#include "lib/codes.h"
#include "lib/context.h"
#include "lib/warehouse.h"
#include "schema/hox/cennik.h"
#include "schema/hox/ceny_dew.h"
#include "schema/mag/magazyn.h"

namespace vuk {

/// The price of `item` in `store`, rounded to grosze. `kind` is a PriceKind or "1" to "9". Each of these replaces the
/// one before: the store's price, the currency price, the client's mark-up on cost, the client's special price. The
/// group discount comes off last. The cost price and an item with a fixed margin know none of them.
/// A currency without a known rate gives 0.
Decimal test_cena(const Context& ctx, const Store& store, const hox::Cennik& item, const QString& kind,
                  int client = ClientCode::None);
/// The retail price of the item with this index, for no client in particular; 0 when there is no such item.
Decimal test_det(const Context& ctx, const Store& store, int index);

/// What one unit cost on average; the purchase price when there is no stock.
Decimal average_cost(const mag::Magazyn& stock);

/// The stock for a list: the book stock, "(available)/book" when they differ, " zestaw " for a kit, and "---.--" when
/// the store does not carry the item.
QString test_stan(const Store& store, const hox::Cennik& item);

enum class OwnBranch { Skip, List };
/// The stock of a part code in the firm's branches, " 2.0[1] 12.5[3]"; "" when they have none.
QString info_odz(const Context& ctx, const Warehouse& warehouse, const QString& part_code,
                 OwnBranch own = OwnBranch::Skip);

/// An item's currency prices, with `waluta` in place of an empty wholesale or retail currency.
std::optional<hox::CenyDew> currency_prices(const Warehouse& warehouse, int index);
/// One of them as text, or three blanks: "TR" tariff; "CT", "CH", "CR" purchase, wholesale and retail price;
/// "WLT", "WLH", "WLR" their currencies; "ST" status. It also stores the currencies that were empty.
QString test_dew(Context& ctx, const Warehouse& warehouse, int index, const QString& field);

struct ExchangeRate {
    /// 1 for the złoty, 0 when no rate is known.
    Decimal rate;
    /// The number and the date of the bank's rate table.
    QString table;
    Date date;
};

/// Any spelling of the złoty, or no currency at all.
bool is_home_currency(const QString& currency);
/// The average rate of `date`, or of the latest day before it that has one.
ExchangeRate ask_krs(const Warehouse& warehouse, const QString& currency, Date date);

}  // namespace vuk
