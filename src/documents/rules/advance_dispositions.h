// A client's advances in the warehouse program's payment register. The service announces one; the cash desk confirms
// it.
#pragma once

#include "lib/context.h"
#include "schema/hox/wplaty.h"

namespace vuk::documents {

/// Empty when the warehouse cannot be opened.
std::vector<hox::Wplaty> advances_of(const Context& ctx, int client);

/// For the list: the state and the currency.
QString advance_state(const hox::Wplaty& advance);
/// For the detail: the state and the advance invoice.
QString advance_state_in_detail(const hox::Wplaty& advance);
/// In its own currency.
Decimal advance_amount(const hox::Wplaty& advance);

struct Disposition {
    Date date;
    Decimal amount;
    QString currency;
    QString description;
};
/// Refuses an incomplete entry and a currency that has no exchange rate.
hox::Wplaty announce_advance(Context& ctx, int client, const Disposition& typed);
/// Does nothing when the cash desk has meanwhile taken it over.
void withdraw_disposition(Context& ctx, const hox::Wplaty& advance);

}  // namespace vuk::documents
