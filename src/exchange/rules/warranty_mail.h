// The two e-mails to the warranty mailbox. Neither is sent from here: it opens in the user's mail program as a draft.
#pragma once

#include "lib/context.h"
#include "lib/order_line.h"
#include "platform/os/mail.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::exchange {

/// The claim, with the order's lines (or its document's) grouped by damage code.
os::MailDraft warranty_claim(const Context& ctx, const Zlecenia& order, OrderLines lines);
/// The short notice that a warranty repair has begun.
os::MailDraft repair_notice(const Context& ctx, const Zlecenia& order);

/// These two show the draft, or say through Context::notify that there is no mail program.
/// `wns_send` also makes the order's rate code the current one.
void wns_send(Context& ctx, const Zlecenia& order, const OrderLines& lines);
void info_qy(const Context& ctx, const Zlecenia& order);

}  // namespace vuk::exchange
