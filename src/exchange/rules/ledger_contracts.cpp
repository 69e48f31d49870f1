// The postings of civil-law work contracts: the gross as a cost owed to the employee, and each deduction moved
// from him to its account.
#include "exchange/rules/ledger_run.h"
#include "lib/accounts.h"
#include "lib/dates.h"
#include "platform/base/text.h"

namespace vuk::exchange {

namespace {

// A deduction's position ties three lists together: its amount in the contract, its account in
// accounts.deductions and its label here. A reorder has to be made in all three.
const QString deduction_labels[] = {" - podatek - ",  " - ub.emer. - ",  " - ub.rent. - ",
                                    " - ub.chor. - ", " - ub.zdr.p. - ", " - ub.zdr.n. - "};

void post_contract(LedgerRun& run, const WorkContract& contract, Date day) {
    const ContractAccounts& accounts = run.books.um;
    const LedgerDocument self{"UM", rtrim("[" + strzero(contract.numer, 5) + "]" + contract.umowa), day};
    const QString second = "Umowa: " + contract.umowa.trimmed() + " " + sdat(contract.z_dnia);
    const QString employee = fill_knt(def_knt(run.zof, "P", contract.kontrahent));
    LedgerParty* person = run.party("P", contract.kontrahent);
    if (person) person->do_zof = "X";
    const QString names = person ? person->nazwa_1.trimmed() + " " + person->nazwa_2.trimmed() : QString(" ");

    // Stays the zero account when no code matches the contract's kind, so the gross is posted even
    // then. The first match wins.
    QString cost = zero_account;
    for (size_t at = 0; at < accounts.um_kkod.size(); ++at) {
        if (accounts.um_kkod[at].trimmed() == contract.rodzaj_i.trimmed()) {
            cost = accounts.um_kkon[at];
            break;
        }
    }
    // The contract's code, padded to three characters, takes positions 13 to 15, the end of the
    // last segment: 000-0000-000000 with 123 becomes 000-0000-000123.
    cost = fill_knt(overwrite(fill_knt(cost), 13, pad_right(contract.kod_numer, 3)));
    const auto post = [&](const QString& side, Decimal amount, const QString& account, const QString& label) {
        run.corresponds(run.post(self, side, amount, account, contract.kod_numer + label + names, second), self);
    };
    post("WN", contract.wartosc, cost, " - brutto - ");
    post("MA", contract.wartosc, employee, " - brutto - ");
    for (size_t at = 0; at < contract.deductions.size(); ++at) {
        const Decimal amount = contract.deductions[at];
        if (amount.is_zero()) continue;
        post("MA", amount, fill_knt(accounts.deductions[at]), deduction_labels[at]);
        // The employee got the gross on the MA side above, so the deduction is taken back from him
        // here: 1000 gross and a deduction of 100 leave him 900.
        post("WN", amount, employee, deduction_labels[at]);
    }
}

}  // namespace

int dekru(const Context& ctx, InvoicingBooks& books, Date first, Date last, const Path& folder) {
    LedgerRun run(ctx, books);
    run.dt_dk = ctx.today();
    std::vector<WorkContract*> due;
    // Pointers into books.umz: the run keeps them until close_day marks the rows, so that list
    // must not be resized meanwhile.
    for (WorkContract& contract : books.umz) {
        if (contract.status.trimmed() == "L") due.push_back(&contract);
    }
    std::ranges::stable_sort(due, [](const WorkContract* a, const WorkContract* b) {
        return std::tie(a->numer, a->kontrahent) < std::tie(b->numer, b->kontrahent);
    });
    for (Date day = first; day <= last; ++day) {
        bool any = false;
        for (WorkContract* contract : due) {
            if (contract->data_lp != day) continue;
            any = true;
            // A row already exported still sets `any`; close_day then finds no postings for it
            // and, if the day has no others, writes no file.
            if (run.due(*contract)) post_contract(run, *contract, day);
        }
        if (any) run.close_day(folder, "UM", day);
    }
    return run.il_dekr;
}

}  // namespace vuk::exchange
