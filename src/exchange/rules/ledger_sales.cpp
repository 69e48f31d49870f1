// The postings of sales documents and of the cash desks.
#include "exchange/rules/ledger_run.h"
#include "lib/accounts.h"
#include "lib/dates.h"
#include "platform/base/text.h"

namespace vuk::exchange {

namespace {

/// The net value of a document by sales class, or by class and item number.
struct ClassSum {
    // By item, numer holds the line's item number; by class alone it keeps the number of the
    // class's first line, and post_sale does not use it.
    QString klasa;
    QString numer;
    Decimal wart;
};

// Lines are gathered by linear search into one entry per class, or per class and item. Two lines
// worth 1.004 in one class add up to 2.008 and give 2.01, where rounding each line first would
// give 2.00.
std::vector<ClassSum> class_sums(const SaleDocument& document, bool by_item) {
    std::vector<ClassSum> sums;
    for (const SaleLine& line : document.lines) {
        // Lines without an item number share the entry "000", and those three zeros are also what
        // post_sale writes into the account.
        const QString item = is_blank(line.kod_numer) ? QString("000") : line.kod_numer;
        const auto found = std::ranges::find_if(
            sums, [&](const ClassSum& sum) { return sum.klasa == line.klasa && (!by_item || sum.numer == item); });
        // The class takes its lines' values whole; its sum is rounded once, as it is posted.
        const Decimal value = line.ilosc * line.cenar;
        if (found == sums.end()) {
            sums.push_back({line.klasa, item, value});
        } else {
            found->wart += value;
        }
    }
    // This order is the order of the revenue postings, so it does not depend on how the lines
    // stand in the document.
    std::ranges::sort(sums, [](const ClassSum& a, const ClassSum& b) {
        return std::tie(a.klasa, a.numer) < std::tie(b.klasa, b.numer);
    });
    for (ClassSum& sum : sums) sum.wart = sum.wart.round(2);
    return sums;
}

// Rows of kategoria "Z" are passed over even when their code matches. The pointer leads into
// books.tpk, so it holds only while that list is unchanged; null means that the class has no row.
const LedgerCategory* sales_class(const InvoicingBooks& books, const QString& klasa) {
    const auto found = std::ranges::find_if(
        books.tpk, [&](const LedgerCategory& row) { return row.kategoria != "Z" && row.kod == klasa; });
    return found == books.tpk.end() ? nullptr : &*found;
}

// Posts the gross value on the WN side and splits the same amount on the MA side into revenue by
// class, VAT and a remainder. With a gross of 123.01, classes of 60.00 and 40.00 and VAT of 23.00,
// the remainder is 0.01, and both sides come to 123.01.
void post_sale(LedgerRun& run, const SaleDocument& document, Date day) {
    const ZofSettings& zof = run.zof;
    const LedgerDocument self{document.rodzaj == "V" ? zof.zof_fv : zof.zof_fr, rtrim(sale_number(document)), day};
    const Decimal gross = document.wartosc.round(2);
    Decimal vat;
    // Each VAT amount is rounded before it is added, so the total posted is a sum of two-decimal
    // amounts.
    for (const Decimal amount : document.vat) vat += amount.round(2);
    const std::vector<ClassSum> sums = class_sums(document, zof.zof_is == 1);

    const QString client = run.counterparty_account("O", document.platnik);
    const LedgerParty* payer = run.party("O", document.platnik);
    // The second account is used only for a payer found in the register, with the payment form
    // "BRT" and a konto_b that passes valid_account.
    const bool by_second = payer && document.platnosc.trimmed() == "BRT" && valid_account(payer->konto_b);
    const QString description = self.symbol + self.number + " " + sdat(day);
    // Entries on the counterparty are tied to the sales document itself and carry its due date;
    // the revenue and VAT postings below are not.
    const auto on_counterparty = [&](const QString& side, const QString& account) {
        run.corresponds(run.post(self, side, gross, account, description), self).data_plat = document.termin;
    };
    on_counterparty("WN", client);
    // The client's account is credited with what it was just debited, so it nets to zero and the
    // gross value stays on konto_b.
    if (by_second) {
        on_counterparty("MA", client);
        on_counterparty("WN", payer->konto_b);
    }

    Decimal revenue;
    for (const ClassSum& sum : sums) {
        const LedgerCategory* category = sales_class(run.books, sum.klasa);
        // A class without a row starts from an empty account, and its value is still posted.
        QString account = overwrite(category ? category->konto_4 : QString(), zof.zof_kod_spr, zof.zof_kod);
        QString text = self.symbol + self.number;
        if (zof.zof_is == 1) {
            account = overwrite(account, 13, sum.numer);
            text = sum.klasa + "-" + sum.numer + "  " + self.number;
        }
        run.post(self, "MA", sum.wart, fill_knt(account), text);
        revenue += sum.wart;
    }
    if (!vat.is_zero()) run.post(self, "MA", vat, fill_knt(zof.zof_vats), self.symbol + self.number);
    // Whatever rounding or differing line values leave over goes to zero_account, negative amounts
    // included, so that the document balances.
    if (const Decimal rest = gross - revenue - vat; !rest.is_zero()) {
        run.post(self, "MA", rest, zero_account, self.symbol + self.number);
    }
}

/// The desk's own side of an entry: its cash account, with the desk's number where the settings say.
QString cash_account(const ZofSettings& zof, int desk) {
    // The desk number takes three digits, so desk 2 is written as "002" at the position
    // zof_kod_kas.
    return overwrite(zof.zof_kasa + "-" + zof.zof_kasa_an + "-000000", zof.zof_kod_kas, strzero(desk, 3));
}

// Each cash entry makes two postings of the same amount on opposite sides. An entry of 50.00 with
// the side "WN" puts 50.00 on MA of the counter account and 50.00 on WN of the cash or card
// account.
void post_cash(LedgerRun& run, CashEntry& entry, const LedgerDocument& report) {
    QString account = entry.konto;
    // For the kinds O, D and P the account is worked out from the party and replaces the entry's
    // own konto; the party found is marked in do_zof. Other kinds keep konto.
    if (const QString kind = entry.typ_ktr.trimmed(); kind == "O" || kind == "D" || kind == "P") {
        account = def_knt(run.zof, kind, entry.kontrahent);
        if (LedgerParty* found = run.party(kind, entry.kontrahent)) found->do_zof = "X";
    }
    // The postings belong to the cash report, while this names the document that the payment
    // settles.
    const LedgerDocument settled{entry.symbol_k, entry.dokument_k, entry.z_dnia_k};
    // Any side other than "WN" is taken as "MA".
    const QString own_side = entry.strona.trimmed() == "WN" ? "WN" : "MA";
    const QString other_side = own_side == "WN" ? "MA" : "WN";
    run.corresponds(run.post(report, other_side, entry.kwota, fill_knt(account), entry.opis), settled);
    // A card payment goes to the card account instead of the desk's, and there it is tied to the
    // settled document as well; the cash side has no such tie.
    if (entry.karta.trimmed() == "T") {
        run.corresponds(run.post(report, own_side, entry.kwota, fill_knt(run.zof.zof_karty), entry.opis), settled);
    } else {
        run.post(report, own_side, entry.kwota, fill_knt(cash_account(run.zof, entry.kasa)), entry.opis);
    }
}

}  // namespace

void dekrs(LedgerRun& run, Date first, Date last, const Path& folder) {
    // The result stays in scope for the whole run. When the table cannot be held, the user is told
    // and nothing is posted.
    const auto class_sums_in_use = hold_table(run.ctx, "zof_rob");
    if (!class_sums_in_use) {
        run.ctx.notify({"Nie mogę wygenerować dekretów sprzedaży, spróbuj ponownie...", "Brak dostępu"});
        return;
    }
    // Pointers are sorted rather than copies, so a change to data_dek reaches the document in
    // run.books.
    std::vector<SaleDocument*> documents;
    for (SaleDocument& document : run.books.faktury) documents.push_back(&document);
    // Being stable, the sort keeps documents of equal date and time in the order of the books.
    std::ranges::stable_sort(documents, [](const SaleDocument* a, const SaleDocument* b) {
        return std::tie(a->data, a->time_rej) < std::tie(b->data, b->time_rej);
    });
    for (Date day = first; day <= last; ++day) {
        bool any = false;
        for (SaleDocument* document : documents) {
            if (document->data != day) continue;
            any = true;
            // A document with a non-blank system is not posted here. An empty data_dek gets a
            // fixed date, one already set stays, and the document still counts towards closing its
            // day.
            if (!document->system.trimmed().isEmpty()) {
                if (document->data_dek.empty()) document->data_dek = Date(1410, 7, 15);
                continue;
            }
            if (run.due(*document)) post_sale(run, *document, day);
        }
        // A day is closed when it has documents, even if none of them was due.
        if (any) run.close_day(folder, "FS", day);
    }
}

// Goes by day and then by desk, because each desk has its own report for the day: desk 3 gets a
// number that begins with "03-". Entries of desks outside 1 to 9 are not reached.
void dekrk(LedgerRun& run, Date first, Date last, const Path& folder) {
    for (Date day = first; day <= last; ++day) {
        bool any = false;
        for (int desk = 1; desk <= 9; ++desk) {
            const LedgerDocument report{run.zof.zof_rapkas, strzero(desk, 2) + "-" + sdat(day), day};
            for (CashEntry& entry : run.books.opk) {
                if (entry.kasa != desk || entry.data != day) continue;
                any = true;
                if (run.due(entry)) post_cash(run, entry, report);
            }
        }
        if (any) run.close_day(folder, "FK", day);
    }
}

}  // namespace vuk::exchange
