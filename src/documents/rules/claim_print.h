// The printed warranty claim, which goes with an order's papers, with its closing and with its document's reprint.
#pragma once

#include "lib/context.h"
#include "lib/order_line.h"
#include "platform/report/print_service.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::documents {

/// Sets `ssl_num`: the damage codes count from 1 as they first appear, and the lines without one come after the last.
/// Returns the codes in that order.
QStringList number_damage_codes(OrderLines& lines);

/// `zwg_dr` over `lines`, which it numbers in the order given and groups by damage code. `buyer` is a client code.
report::Part warranty_claim_page(const Context& ctx, const Zlecenia& order, int buyer, OrderLines lines);

/// Asked after the claim is printed; yes leads to `exchange::wns_send`.
inline const Message mail_claim_question{"Wysłać wniosek mailem?", "Mail..."};

}  // namespace vuk::documents
