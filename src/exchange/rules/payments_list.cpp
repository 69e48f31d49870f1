/*
 * Picks the payments of one document out of the books and words the caption that names that
 * document and its other party. Both work from the same PaymentsOf, whose source decides between a
 * purchase and a sale for the caption, while the search goes by store, number, date and time
 * alone. Codes that are not found give placeholder text instead of an error.
 */
#include "exchange/rules/payments_list.h"

#include "lib/users.h"
#include "platform/base/text.h"

namespace vuk::exchange {

namespace {

// An unknown code gives three blanks. The four name lines are joined as they are, so an empty one
// still leaves its separating blank.
QString name_of(const std::vector<LedgerParty>& registers, int code) {
    const auto found = std::ranges::find(registers, code, &LedgerParty::kod);
    if (found == registers.end()) return "   ";
    return found->nazwa_1.trimmed() + " " + found->nazwa_2.trimmed() + " " + found->nazwa_3.trimmed() + " " +
           found->nazwa_4.trimmed();
}

}  // namespace

// The document is known by four values together. Times are compared without their surrounding
// blanks, so differently padded fields still match. The result holds copies in the order of the
// books.
std::vector<Payment> payments_of(const InvoicingBooks& books, const PaymentsOf& document) {
    std::vector<Payment> found;
    for (const Payment& payment : books.wpl) {
        if (payment.magazyn == document.store && payment.num_ewid == document.number &&
            payment.data_dok == document.date && payment.godz_dok.trimmed() == document.time.trimmed()) {
            found.push_back(payment);
        }
    }
    return found;
}

QString payments_caption(const InvoicingBooks& books, const PaymentsOf& document) {
    if (document.source == "KST") {
        // Without a purchase a blank one is used, so the caption still comes out, with its own
        // fields empty.
        const Purchase bought = document.purchase ? *document.purchase : Purchase{};
        // A purchase with typ_zak 5 has its other party among the employees, any other among the
        // suppliers.
        const auto& registers = bought.typ_zak == 5 ? books.prac : books.dst;
        return bought.dokument.trimmed() + " z dnia: " + document.date.text() +
               "  od: " + name_of(registers, bought.kontrahent);
    }
    const SaleDocument sold = document.sale ? *document.sale : SaleDocument{};
    return QString::number(sold.faktura) + "/" + strzero(sold.rok, 2) + "/" + sold.opis +
           " z dnia: " + document.date.text() + "  dla: " + name_of(books.odb, sold.platnik);
}

QString def_user(const Context& ctx, const QString& code) { return user_full_name(ctx, code).value_or("???"); }

// The code is compared without surrounding blanks, but the catalogue must be equal to
// glob_katalog.
QString fun_usl(const Context& ctx, const InvoicingBooks& books, const QString& code) {
    const auto found = std::ranges::find_if(books.usl, [&](const Service& service) {
        return service.katalog == ctx.glob_katalog && service.kod.trimmed() == code.trimmed();
    });
    return found == books.usl.end() ? QString("???") : found->nazwa_1;
}

}  // namespace vuk::exchange
