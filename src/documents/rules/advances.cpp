/*
 * Collects the advances a sale may settle, takes the user's choice for each, sums the chosen ones
 * and marks them settled. The constructor lists them with their value in the document's currency,
 * choose() records the decisions, and sums() and settle() then look only at rows marked Settle.
 * Between listing and settling, the rows can change in the warehouse, so settle() reads each
 * chosen one again before it writes.
 */
#include "documents/rules/advances.h"

#include "lib/parties.h"
#include "lib/texts.h"
#include "platform/base/text.h"

namespace vuk::documents {

namespace {

/// `wplaty.magazyn` of an advance that a document of the service has settled.
constexpr int settled_by_service = -1;

// The buyer comes first and a repeated party is dropped, or its advances would be listed twice:
// buyer 5 with payers 5 and 8 gives 5, 8.
std::vector<int> parties_of(const SaleRequest& request) {
    std::vector<int> parties{request.buyer};
    for (const int payer : {request.payer, request.second_payer})
        if (payer != ClientCode::None && std::ranges::count(parties, payer) == 0) parties.push_back(payer);
    return parties;
}

std::optional<Decimal> convert(const Warehouse& warehouse, Decimal amount, const QString& from, const QString& to,
                               Date day) {
    // These cases need no rate, so a missing one does no harm here.
    if (amount.is_zero() || from == to || (is_home_currency(from) && is_home_currency(to))) return amount;
    const Decimal from_rate = ask_krs(warehouse, from, day).rate;
    const Decimal to_rate = ask_krs(warehouse, to, day).rate;
    if (from_rate.is_zero() || to_rate.is_zero()) return std::nullopt;
    // Goes through the home currency: 100 at 4.30 into a currency at 2.15 gives 200.00.
    return (amount * from_rate / to_rate).round(2);
}

}  // namespace

QString Advance::number() const {
    return str(payment.f_zal_nr, 6) + "/" + strzero(payment.f_zal_rk, 2) + "/" + payment.f_zal_op +
           fk_dop(payment.f_zal_opd);
}

Decimal Advance::amount() const { return is_home_currency(payment.waluta) ? payment.kwota : payment.kwota_dew; }

QString Advance::currency_label() const { return is_home_currency(payment.waluta) ? "zł" : payment.waluta; }

QString Advance::description() const { return "[" + str(payment.kontrahent) + "] " + payment.opis; }

int Advance::vat_rate() const {
    constexpr int rate_before_it_was_stored = 22;
    // A stored rate of 0 is meant as zero only with the mark "Z". Otherwise the VAT amount
    // decides: none gives 0, any other gives the fixed rate of 22.
    if (payment.f_zal_proc != 0 || payment.vat_spec == "Z") return payment.f_zal_proc;
    return payment.f_zal_vat.is_zero() ? 0 : rate_before_it_was_stored;
}

Advances::Advances(const Context& ctx, const SaleRequest& request, const QString& document_currency) {
    if (request.kind != DocumentKind::Invoice && request.kind != DocumentKind::Receipt) return;
    const auto warehouse = find_warehouse(ctx);
    if (!warehouse) return;

    for (const int party : parties_of(request)) {
        const auto payments =
            warehouse->table<hox::Wplaty>().match(hox::Wplaty::by::wplaty2, {PartyKind::Client, party});
        for (const hox::Wplaty& payment : payments.all()) {
            Advance advance{.payment = payment};
            // Announced advances are listed for information; choose() ignores them.
            if (!advance.is_ready() && payment.status != AdvanceStatus::Announced) continue;
            advance.converted =
                convert(*warehouse, advance.amount(), payment.waluta, document_currency, ctx.today() - 1);
            // Only an advance that can be settled waits for a decision. One without a rate stays
            // at Keep, so it does not hold up all_decided().
            if (advance.is_ready() && advance.converted) advance.choice = AdvanceChoice::Undecided;
            rows_.push_back(advance);
            // The limit counts the rows of all parties together, so the buyer's advances come
            // before those of the payers.
            if (std::ssize(rows_) == most_listed) return;
        }
    }
}

void Advances::choose(int row, bool settle) {
    Advance& advance = rows_.at(row);
    if (!advance.is_ready()) return;
    if (settle && !advance.converted) {
        throw Refusal("Brak kursu waluty, nie mogę przeliczyć zaliczki " + advance.number().trimmed() + "...",
                      "Nic z tego...", 4s);
    }
    advance.choice = settle ? AdvanceChoice::Settle : AdvanceChoice::Keep;
}

bool Advances::all_decided() const {
    return std::ranges::count(rows_, AdvanceChoice::Undecided, &Advance::choice) == 0;
}

AdvanceSums Advances::sums() const {
    AdvanceSums sums;
    for (const Advance& advance : rows_) {
        if (advance.choice != AdvanceChoice::Settle) continue;
        // The value is present: choose() refuses to settle an advance without one.
        sums.total += *advance.converted;
        sums.vat += advance.payment.f_zal_vat;
        sums.description += advance.number() + " " + advance.payment.f_zal_dt.text() + "; ";
        // Rates 22 and 22 give 22, while 22 and 8 give mixed_rates. A further 22 differs from that
        // 999, so the result stays mixed.
        const bool agrees = sums.rate == AdvanceSums::no_rate || sums.rate == advance.vat_rate();
        sums.rate = agrees ? advance.vat_rate() : AdvanceSums::mixed_rates;
    }
    return sums;
}

// Rows are checked and changed one after another in `tx`. A refusal can follow changes to earlier
// rows, so the caller must not commit after it.
void Advances::settle(db::Tx& tx, const Faktury& document) const {
    for (const Advance& listed : rows_) {
        if (listed.choice != AdvanceChoice::Settle) continue;
        // The warehouse program can also split an advance, which leaves it ready with a smaller amount.
        const Advance now{.payment = tx.fresh(listed.payment)};
        // An advance listed with 500 and since split down to 300 is still ready; only the
        // comparison of amounts catches it.
        if (now.payment.deleted || !now.is_ready() || now.amount() != listed.amount()) {
            throw Refusal("Zaliczka " + listed.number().trimmed() +
                          " została w międzyczasie rozliczona lub zmieniona. Dokument nie został zarejestrowany, "
                          "powtórz rejestrację...");
        }
        tx.change(now.payment, [&](hox::Wplaty& payment) {
            payment.status = AdvanceStatus::Settled;
            payment.magazyn = settled_by_service;
            payment.num_ewid = document.num_ewid;
            payment.faktura = document.faktura;
            payment.rok = document.rok;
            payment.data_dok = document.data_rej;
            payment.godz_dok = document.godzina;
        });
    }
}

}  // namespace vuk::documents
