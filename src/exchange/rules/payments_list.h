// The payments of one document of the invoicing program, and two small lookups of its screens.
#pragma once

#include "exchange/rules/ledger_books.h"
#include "lib/context.h"

namespace vuk::exchange {

/// Which document's payments: a purchase for the source "KST", else a sales document.
struct PaymentsOf {
    QString source;
    int store = 0;
    int number = 0;
    Date date;
    QString time;
    /// The document the caption names; the one of the source is used.
    const SaleDocument* sale = nullptr;
    const Purchase* purchase = nullptr;
};

std::vector<Payment> payments_of(const InvoicingBooks& books, const PaymentsOf& document);
QString payments_caption(const InvoicingBooks& books, const PaymentsOf& document);

/// A user's first name and surname; "???" for a code that is not among the users.
QString def_user(const Context& ctx, const QString& code);
/// A service's name in the catalogue `glob_katalog`; "???" when it has none of that code.
QString fun_usl(const Context& ctx, const InvoicingBooks& books, const QString& code);

}  // namespace vuk::exchange
