// The postings of purchase documents: the supplier (or the employee paid for work), the costs and the VAT.
#include "exchange/rules/ledger_run.h"
#include "lib/accounts.h"
#include "platform/base/text.h"

namespace vuk::exchange {

namespace {

// Null when no row has both the kind and the code. The pointer leads into books.tpk, so it holds
// while that list is not resized.
const LedgerCategory* category(const InvoicingBooks& books, const QString& kind, const QString& code) {
    const auto found = std::ranges::find_if(
        books.tpk, [&](const LedgerCategory& row) { return row.kategoria == kind && row.kod == code; });
    return found == books.tpk.end() ? nullptr : &*found;
}

// The setting zof_ak 1 overrides the purchase type. Otherwise type 5 gives UZ, types 1 to 3 index
// zof_z directly, and other types have an empty symbol.
QString symbol_of(const ZofSettings& zof, const Purchase& purchase) {
    if (zof.zof_ak == 1) return purchase.typ_koszt;
    if (purchase.typ_zak == 5) return "UZ";
    if (purchase.typ_zak >= 1 && purchase.typ_zak <= 3) return zof.zof_z[purchase.typ_zak];
    return {};
}

/// The branch code that a cost account carries: the purchase's location, or the second code for location "000".
QString branch_of(const ZofSettings& zof, const Purchase& purchase) {
    const QString location = purchase.typ_lok.trimmed();
    if (location.isEmpty()) return zof.zof_kod;
    return location == "000" ? zof.zof_kod_bis : purchase.typ_lok;
}

struct PurchaseTexts {
    QString description;
    QString description_2;
};

// Posts the net in one of three ways: on the purchase's own account less its separate costs, on
// the account by kind alone, or on the accounts by kind and by function with a counter-posting
// between them.
void post_costs(LedgerRun& run, const Purchase& purchase, const LedgerDocument& self, Decimal net,
                const PurchaseTexts& texts) {
    const ZofSettings& zof = run.zof;
    const auto cost = [&](const QString& side, Decimal amount, const QString& account, const QString& text) {
        run.post(self, side, amount, fill_knt(account), text, texts.description_2);
    };
    if (fill_knt(purchase.konto) != zero_account) {
        Decimal extra;
        // Rounded one by one, as LedgerRun::post rounds them, so the postings add up to the net:
        // 100.00 with costs of 30.00 and 20.00 leaves 50.00 for the purchase's own account.
        for (const PurchaseCost& posting : purchase.costs) extra += posting.kwota.round(2);
        cost("WN", net - extra, purchase.konto, texts.description);
        for (const PurchaseCost& posting : purchase.costs) {
            cost("WN", posting.kwota, posting.konto, QString::number(purchase.num_ewid) + "+ " + posting.opis);
        }
        return;
    }
    const LedgerCategory* type = category(run.books, "Z", purchase.typ_koszt);
    const QString by_kind = type ? type->konto_4 : QString();
    const QString by_function = type ? type->konto_5 : QString();
    const bool functions = fill_knt(by_function) != zero_account || zof.zof_kb == 1;
    QString base = functions ? by_function : by_kind;
    // The position is 1-based and 0 turns the branch code off. With functions on, the code goes
    // into the account by function, and by_kind is posted without it.
    if (zof.zof_kod_zak != 0) base = overwrite(base, zof.zof_kod_zak, branch_of(zof, purchase));
    if (!functions) {
        cost("WN", net, base, texts.description);
        return;
    }
    QString function = base;
    if (zof.zof_kb == 1) {
        const LedgerCategory* kind = category(run.books, "K", purchase.typ_rodz);
        // Replaces the base worked out above: three characters of location, a dash and up to 11
        // characters of the category's account fill the 15 of an account.
        function = pad_right(purchase.typ_lok, 3) + "-" + substr(kind ? kind->konto_4 : QString(), 5, 11);
    }
    // Six characters between two # signs at the start of the text replace the last segment:
    // #001234# turns 501-0000-000000 into 501-0000-001234.
    if (purchase.tresc.startsWith(u'#') && purchase.tresc.mid(7, 1) == "#") {
        function = overwrite(function, 10, purchase.tresc.mid(1, 6));
    }
    cost("WN", net, by_kind, texts.description);
    // Offsets one of the two WN postings of the net, so that the document carries its cost once.
    cost("MA", net, "490-0000-000000", texts.description);
    cost("WN", net, function, texts.description);
}

void post_purchase(LedgerRun& run, const Purchase& purchase) {
    const ZofSettings& zof = run.zof;
    const LedgerDocument self{symbol_of(zof, purchase), purchase.dokument, purchase.data};
    const bool work = purchase.typ_zak == 5;
    const Decimal gross = purchase.wartosc_zl.round(2);
    Decimal vat, net;
    for (const Decimal amount : purchase.vat) vat += amount.round(2);
    for (const Decimal amount : purchase.netto) net += amount.round(2);
    // Work by an employee is posted without VAT: the whole gross becomes cost, whatever the amount
    // lists hold.
    if (work) net = gross, vat = 0;
    const PurchaseTexts texts{QString::number(purchase.num_ewid) + "< " + purchase.tresc,
                              purchase.typ_zak == 2 ? "PZ: " + purchase.dok_pz.trimmed() : QString()};
    const QString kind = work ? "P" : "D";
    const QString counterparty = run.counterparty_account(kind, purchase.kontrahent);
    const LedgerParty* found = run.party(kind, purchase.kontrahent);
    const QString with_dash = self.symbol + "-" + self.number;
    const auto on_counterparty = [&](const QString& side, const QString& account, const QString& text) {
        run.corresponds(run.post(self, side, gross, account, text, with_dash), self).data_plat = purchase.termin;
    };
    on_counterparty("MA", counterparty, texts.description);
    // Clears the counterparty and moves the debt to the supplier's konto_b, provided that is a
    // valid account.
    if (found && purchase.platnosc.trimmed() == "BRT" && valid_account(found->konto_b)) {
        on_counterparty("WN", counterparty, texts.description);
        on_counterparty("MA", found->konto_b, texts.description);
    }
    if (purchase.pracownik != 0) {
        on_counterparty("WN", counterparty, "Przeks.platnosci");
        on_counterparty("MA", fill_knt(def_knt(zof, "Z", purchase.pracownik)), "Przeks.platnosci");
    }
    post_costs(run, purchase, self, net, texts);
    if (!vat.is_zero()) {
        const LedgerCategory* type = category(run.books, "Z", purchase.typ_koszt);
        const bool own = type && fill_knt(type->konto_vat) != zero_account;
        run.post(self, "WN", vat, own ? fill_knt(type->konto_vat) : fill_knt(zof.zof_vatz), texts.description,
                 self.symbol + self.number);
    }
    // What rounding or unequal amounts leave over goes to the zero account, which keeps WN equal
    // to MA: 123.00 less 100.00 and 22.99 posts 0.01.
    if (const Decimal rest = gross - net - vat; !rest.is_zero()) {
        run.post(self, "WN", rest, zero_account, texts.description, self.symbol + self.number);
    }
}

}  // namespace

void dekrz(LedgerRun& run, const ExportPeriod& period, const Path& folder) {
    for (Date day = period.first; day <= period.last; ++day) {
        bool any = false;
        for (Purchase& purchase : run.books.kst) {
            if (purchase.data_kst != day) continue;
            any = true;
            // Left out before due is asked, so these rows are neither marked nor reported as
            // already exported.
            if (purchase.typ_zak == 4 || purchase.num_ewid < period.first_number ||
                purchase.num_ewid > period.last_number) {
                continue;
            }
            if (run.due(purchase)) post_purchase(run, purchase);
        }
        if (any) run.close_day(folder, "FZ", day);
    }
}

}  // namespace vuk::exchange
