/*
 * Reads from a stored document row what its unfilled fields imply: a zero, a blank or an empty
 * date sends the question on to the next source. Nothing is written back, so the row itself still
 * holds the unfilled field afterwards.
 */
#include "documents/rules/stored_document.h"

#include "lib/prices.h"
#include "platform/base/text.h"

namespace vuk::documents {

// The code is compared as two-character text with whole entries, so the list must hold its codes
// in just that form, with no blanks beside the commas.
bool is_allowed_rate(const Context& ctx, int code) { return ctx.glob_vat_lista.split(u',').contains(strzero(code, 2)); }

int net_payer(const Faktury& document) { return document.platnik != 0 ? document.platnik : document.nabywca; }

int vat_payer(const Faktury& document) { return document.platnik_2 != 0 ? document.platnik_2 : net_payer(document); }

Date due_date(const Faktury& document) { return document.termin.empty() ? document.data : document.termin; }

bool has_currency_value(const Faktury& document) {
    return !is_home_currency(document.waluta) && !document.wart_t.is_zero();
}

QString bank_account(const Context& ctx, const Faktury& document) {
    const Settings& settings = ctx.settings;
    if (!is_blank(document.konto_bn)) return document.konto_bn;
    const bool own = settings.glob_konta && settings.konta.knt_ser_.has(document.serwis);
    return own ? settings.konta.knt_ser_[document.serwis] : settings.std_.std_konto;
}

std::optional<Zlecenia> order_of(const Context& ctx, const Faktury& document) {
    if (document.zlecenie == 0) return std::nullopt;
    const auto numbered = ctx.table<Zlecenia>().match(Zlecenia::by::zlec2, {document.zlecenie});
    // An administrator may have moved the document to another vehicle.
    const auto of_vehicle = numbered.where(&Zlecenia::pozycja, document.pozycja).first();
    // When no order of that number is on the document's vehicle, the first one with the number
    // still counts.
    return of_vehicle ? of_vehicle : numbered.first();
}

}  // namespace vuk::documents
