/*
 * Lists a client's advances from the warehouse's payment table, words their state, and announces
 * or withdraws one. An announced row starts with the status Announced, and it can be withdrawn
 * only while it still has that status. Reading gives an empty list when there is no warehouse,
 * whereas announcing requires one.
 */
#include "documents/rules/advance_dispositions.h"

#include "documents/rules/advances.h"
#include "lib/dates.h"
#include "lib/parties.h"
#include "platform/base/text.h"

namespace vuk::documents {

using hox::Wplaty;

namespace {

QString state_word(const QString& status) {
    if (status == AdvanceStatus::Announced) return "niepotwierdzona";
    if (status == AdvanceStatus::Ready) return "gotowa do rozliczenia";
    if (status == AdvanceStatus::Returned) return "zwrócona";
    return status == AdvanceStatus::Settled ? "rozliczona" : "???";
}

}  // namespace

std::vector<Wplaty> advances_of(const Context& ctx, int client) {
    const auto warehouse = find_warehouse(ctx);
    if (!warehouse) return {};
    const auto payments = warehouse->table<Wplaty>().match(Wplaty::by::wplaty2, {PartyKind::Client, client});
    // Payments with an empty status are not advances and are left out.
    return payments.where(!db::col(&Wplaty::status).empty()).all();
}

QString advance_state(const Wplaty& advance) { return state_word(advance.status) + "  (" + advance.waluta + ")"; }

QString advance_state_in_detail(const Wplaty& advance) {
    using namespace AdvanceStatus;
    // The other states have no advance invoice to quote, so the word stands alone.
    if (!QStringList{Ready, Returned, Settled}.contains(advance.status)) return state_word(advance.status);
    return (advance.status == Ready ? "do rozliczenia" : state_word(advance.status)) +
           " (f-ra zal: " + str(advance.f_zal_nr) + "/" + strzero(advance.f_zal_rk, 2) + "/" + advance.f_zal_op +
           "   " + sdat(advance.f_zal_dt) + ")";
}

Decimal advance_amount(const Wplaty& advance) {
    // Foreign advances are read from kwota_dew, home ones from kwota; announce_advance() fills
    // both.
    return is_home_currency(advance.waluta) ? advance.kwota : advance.kwota_dew;
}

Wplaty announce_advance(Context& ctx, int client, const Disposition& typed) {
    const QString refusal = "Nie mogę zarejestrować takiej zaliczki...";
    if (typed.date.empty() || typed.date > ctx.today() || typed.amount <= 0 || is_blank(typed.description))
        throw Refusal(refusal, "Dane niekomletne");
    // Padding makes a short symbol fail as well: "EU" becomes "EU " and is refused for its blank.
    if (pad_right(typed.currency, 3).contains(u' ')) throw Refusal(refusal, "Błędny symbol waluty").at("pole_wal");
    const Warehouse warehouse = require_warehouse(ctx);
    // Takes today's rate, even when the typed date is earlier.
    const Decimal rate = ask_krs(warehouse, typed.currency, ctx.today()).rate;
    if (rate.is_zero()) throw Refusal("Brak kursu waluty " + typed.currency + "...").at("pole_wal");

    Wplaty row;
    row.typ_kontr = PartyKind::Client;
    row.kontrahent = client;
    row.status = AdvanceStatus::Announced;
    row.data = typed.date;
    row.opis = typed.description;
    row.waluta = is_home_currency(typed.currency) ? "PLN" : typed.currency;
    row.kwota_dew = typed.amount;
    // 100 at a rate of 4.25 is stored as 100 in kwota_dew and 425 in kwota.
    row.kwota = typed.amount * rate;
    row.data_rej = ctx.today();
    row.godzina = ctx.now().time_text();
    return ctx.write([&](db::Tx& tx) { return tx.insert(warehouse.table<Wplaty>(), row); });
}

void withdraw_disposition(Context& ctx, const Wplaty& advance) {
    ctx.write([&](db::Tx& tx) {
        // Reads the row again inside the transaction, because the status in `advance` may be out
        // of date.
        if (tx.fresh(advance).status == AdvanceStatus::Announced) tx.remove(advance);
    });
}

}  // namespace vuk::documents
