// What the document view says about a document, its parties and its mechanics.
#pragma once

#include "lib/context.h"
#include "lib/mechanic_shares.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::documents {

struct ViewTexts {
    ViewTexts(const Context& ctx, const Faktury& document, const Zlecenia& order);

    QString title;
    QString kind;
    QString payment;
    QString buyer, net_payer, vat_payer;
    QString registration, vehicle;
    /// Who opened and who closed the order.
    QString advisers;
    QString account;
};

/// The shares of the labour of the first ten mechanics. Labour without a mechanic stands under 9999.
std::vector<MechanicTotal> mechanic_totals(const OrderLines& lines);
/// "Kowalski Jan"; "" for an unknown code.
QString mechanic_name(const Context& ctx, int code);

}  // namespace vuk::documents
