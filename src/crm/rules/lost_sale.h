// What becomes of a client when a follow-up is abandoned: a lost sale with its reasons, or the next contact planned.
#pragma once

#include <array>

#include "lib/context.h"
#include "schema/vuk/crm.h"

namespace vuk::crm {

inline constexpr int lost_sale_reasons = 8;
using LostSaleReasons = std::array<bool, lost_sale_reasons>;

/// The captions of the reason boxes, in their order.
const std::array<QString, lost_sale_reasons>& lost_sale_captions();
/// "Stracona sprzedaż (01 08 )" and a line for each ticked reason; "" when none is.
QString lost_sale_text(const LostSaleReasons& reasons);

/// Whom the dialog is about: a CRM record (a number above 0), or minus a client's record number.
struct AbandonedContact {
    int client = 0;
    QString person, phone, subject;
};
AbandonedContact abandoned_contact(const Context& ctx, int origin);

/// Appends the lost sale, done at once and due now.
Crm record_lost_sale(Context& ctx, const AbandonedContact& contact, const LostSaleReasons& reasons,
                     const QString& remark);
/// Appends a contact to make in so many days at 09:00; the reasons ticked still head its text.
Crm plan_next_contact(Context& ctx, const AbandonedContact& contact, const LostSaleReasons& reasons,
                      const QString& remark, int days);

}  // namespace vuk::crm
