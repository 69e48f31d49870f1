// The price kinds by which an order's goods can be sold, and who may choose which.
#pragma once

#include <QStringList>

#include "lib/context.h"

namespace vuk::hox {

/// "D", "H" and the discount groups "1" to "9".
const QStringList& sale_price_kinds();

/// In place of a client's code: lifts the limit.
inline constexpr int any_client = -1;
/// All of them for the manager. Anybody else has the retail price and these clients' own kinds.
QStringList allowed_price_kinds(const Context& ctx, int client, int second_client);

}  // namespace vuk::hox
