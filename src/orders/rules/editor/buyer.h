// An order's buyer as the editor sees him, and his contact persons.
#pragma once

#include <optional>

#include "lib/context.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::orders {

/// How the buyer's earliest open CRM task stands.
enum class BuyerTasks { None, InTime, Overdue };

struct OrderBuyer {
    int code = 0;
    /// Nothing when the register lacks the code.
    std::optional<Odbiorcy> client;
    BuyerTasks tasks = BuyerTasks::None;

    /// His own discounts in percent: `r_u` and `r_t`.
    Decimal labour_discount() const { return client ? client->rabat_2 : Decimal(); }
    Decimal goods_discount() const { return client ? client->rabat : Decimal(); }
    bool zero_rated() const { return client && client->status_vat == "NV"; }
    QString description() const;
    QString mark() const;
};

OrderBuyer read_buyer(const Context& ctx, int code);

/// The client's first contact person. A client who has none gets one of this `name`, with the vehicle card's
/// telephone and e-mail.
Kontakty first_contact(Context& ctx, int client, const QString& name, const Main& card);

/// Carries a saved order's contact data and consents over to its buyer, and to the contact person who has that mobile
/// number, adding one when there is none.
void store_order_contact(const Context& ctx, db::Tx& tx, const Zlecenia& order);

/// Copies the seven consents between an order and a contact person.
template <class From, class To>
void copy_consents(const From& from, To& to) {
    to.zgoda_a = from.zgoda_a;
    to.zgoda_b = from.zgoda_b;
    to.zgoda_c = from.zgoda_c;
    to.zgoda_t = from.zgoda_t;
    to.zgoda_s = from.zgoda_s;
    to.zgoda_e = from.zgoda_e;
    to.zgoda_p = from.zgoda_p;
}

}  // namespace vuk::orders
