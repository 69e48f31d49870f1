/*
 * Drives one export run over the invoicing books and takes back the marks of an earlier one. A run
 * first locks the zof table, then passes a single LedgerRun through sales, purchases and cash, so
 * the file count and the notice of skipped rows add up across kinds. The account plan comes last,
 * because posting can mark counterparties for it. Taking marks back works on the mark dates alone
 * and touches no export file.
 */
#include "exchange/rules/ledger_export.h"

#include "exchange/rules/ledger_run.h"
#include "lib/accounts.h"
#include "platform/base/text.h"
#include "platform/formats/dbase.h"

namespace vuk::exchange {

namespace {

void write_account_plan(const Context& ctx, const InvoicingBooks& books) {
    const std::optional<Path> folder = export_folder(ctx, ctx.settings.zof.zof_plkont);
    if (!folder) return;
    const auto held = hold_tables(ctx, {"def_knt", "def_adr"});
    if (!held) return;
    const ZofSettings& zof = ctx.settings.zof;
    AccountPlan plan;
    // A client enters the plan when its do_zof is X, which LedgerRun::counterparty_account sets on
    // falling back to a derived account. Suppliers and employees go in whole.
    for (const LedgerParty& client : books.odb) {
        if (client.do_zof == "X") plan.add(fill_knt(def_knt(zof, "O", client.kod)), client);
    }
    plan.add_all(zof, "D", books.dst);
    plan.add_all(zof, "P", books.prac);
    plan.add_all(zof, "Z", books.prac);
    plan.write(*folder, formats::DbaseDialect::Three);
}

void say_how_it_went(const Context& ctx, const LedgerRun& run) {
    if (run.il_dekr == 0) {
        ctx.notify({"Nie było nic nowego do generowania..", "Gotowe..."});
        return;
    }
    QString text = "Dekrety zostały wygenerowane...";
    if (run.byly_puste) text += " Niektóre pominięto, bo było to już raz zrobione.";
    ctx.notify({text, "Plików: " + QString::number(run.il_dekr)});
}

template <class Rows>
int take_marks_off(Rows& rows, Date day, Date today) {
    int count = 0;
    for (ExportMarks& row : rows) {
        // Without the first test an empty `day` would match the unmarked rows and count them.
        if (row.data_dek.empty() || row.data_dek != day) continue;
        // With the date gone, LedgerRun::due takes the row again.
        row.data_dek = Date();
        row.data_zdj = today;
        ++count;
    }
    return count;
}

}  // namespace

void deks_zof(const Context& ctx, InvoicingBooks& books, const ExportPeriod& period, const ExportKinds& kinds) {
    const auto buffer = hold_table(ctx, "zof");
    if (!buffer) {
        ctx.notify({"Nie mogę wygenerować dekretów, możliwe że robi to właśnie ktoś inny", "Brak dostępu do plików"});
        return;
    }
    LedgerRun run(ctx, books);
    run.dt_dk = ctx.today();
    // Client marks are left alone, so a client marked earlier still enters the plan.
    for (auto* registers : {&books.dst, &books.prac}) {
        for (LedgerParty& party : *registers) party.do_zof.clear();
    }
    const ZofSettings& zof = ctx.settings.zof;
    if (kinds.sales) {
        // A folder that is not set or cannot be made skips its kind without a notice; the other
        // kinds go on.
        if (const auto folder = export_folder(ctx, zof.zof_deks)) dekrs(run, period.first, period.last, *folder);
    }
    if (kinds.purchases) {
        if (const auto folder = export_folder(ctx, zof.zof_dekz)) dekrz(run, period, *folder);
    }
    if (kinds.cash) {
        if (const auto folder = export_folder(ctx, zof.zof_dekk)) dekrk(run, period.first, period.last, *folder);
    }
    write_account_plan(ctx, books);
    say_how_it_went(ctx, run);
}

// `day` is the day the run was made, not a document's date: rows of 1 to 10 March exported on 14
// March come off with 14 March.
void deks_zof2(const Context& ctx, InvoicingBooks& books, Date day, const ExportKinds& kinds) {
    const Date today = ctx.today();
    int il_zdj = 0;
    const auto dekrs2 = [&] { return take_marks_off(books.faktury, day, today); };
    const auto dekrz2 = [&] { return take_marks_off(books.kst, day, today); };
    const auto dekrk2 = [&] { return take_marks_off(books.opk, day, today); };
    const auto dekru2 = [&] { return take_marks_off(books.umz, day, today); };
    if (kinds.sales) il_zdj += dekrs2();
    if (kinds.purchases) il_zdj += dekrz2();
    if (kinds.cash) il_zdj += dekrk2();
    if (kinds.contracts) il_zdj += dekru2();
    if (il_zdj == 0) {
        ctx.notify({"Niczego nie zdjąłem, tego dnia nie generowano dekretów..", "To chyba jakieś nieporozumienie"});
        return;
    }
    ctx.notify({"Zdjęto markery wysłania dekretów...", "Ilość przywróconych zdarzeń: " + QString::number(il_zdj)});
}

}  // namespace vuk::exchange
