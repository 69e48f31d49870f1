/*
 * Replaces our tables with the old version's dBase files inside one write transaction. Each listed
 * table is emptied and loaded, then the rows are converted or, without conversion, only blank day
 * notes are dropped, and at the end the tags are erased and created again. import_would_erase_data
 * goes through the same list of tables beforehand to see whether users' data is at stake.
 */
#include "lib/maintenance/old_version.h"

#include "lib/maintenance/old_version_conversion.h"
#include "lib/maintenance/structure_check.h"
#include "lib/maintenance/table_transfer.h"
#include "schema/catalogue.h"
#include "schema/vuk/faktury.h"

namespace vuk::maintenance {

namespace {

// The list drives both the check for entered data and the load, so a table added here is covered
// by both. Each name must be in the catalogue, because own_table dereferences what def_baza finds.
const QStringList imported_tables{
    "TAB_KUR",  "KODY",     "MAIN",     "KOLORY",  "OPERACJE", "ZLECENIA", "ZLEC_OP", "TYPY_MDL", "JEDNOST",
    "ZLEC_DOD", "OPER_IN",  "OPL",      "PRAC",    "REZERW",   "STAN_KAS", "WPLATY",  "KASA",     "FAKTURY",
    "OBROTY",   "ODBIORCY", "SSCHL",    "BAUMUST", "R_ZEIT",   "STD_TEXT", "DEKS",    "DEKS_B",   "REZ_SKAS",
    "LISTA_ZL", "DOSTAWCY", "STANOWIS", "DAY_INF", "NIS_AKC",  "DEKS_ROB", "ZWR_HOX", "AKS_LIST", "AKS_PART",
    "AKS_ADRS", "F_WERS_1", "F_WERS_2", "F_CZASY", "LISTA_RW", "S_PAKET",  "S_TEILE", "S_ARBEI",  "S_IMPORT",
    "ZM_BLOK",  "VIS",      "VIS_ASC",  "VIS_LPL", "VIS_MDL",  "NIS_PAR",  "NIS_RAP"};

/// Always in VUK.DBC, wherever the registers are kept.
db::AnyQuery own_table(const Context& ctx, const QString& name) {
    return ctx.own_container().table(*def_baza(name.toUpper()));
}

void load_table(db::Tx& tx, const db::AnyQuery& table, const Path& file) {
    // Clearing comes before the file check, so a table whose old file is missing ends up empty and
    // does not keep its present rows.
    tx.clear_table(table);
    if (!file.is_file()) return;
    // Windows-1250 has a character for every byte, so the conversion still finds the old letters.
    load_dbase(table, file, {{CodePage::Windows1250, true}, OldPasswords::Blank});
}

}  // namespace

bool import_would_erase_data(const Context& ctx) {
    const auto is_in_use = [&](const QString& name) { return holds_entered_rows(own_table(ctx, name)); };
    // One invoice record is enough to answer yes; otherwise the tables are tried until one holds
    // entered rows.
    return ctx.table<Faktury>().record_count() > 0 || std::ranges::any_of(imported_tables, is_in_use);
}

void import_old_version(Context& ctx, const OldVersionImport& import, const ImportProgress& progress) {
    const db::Container& container = ctx.own_container();
    std::vector<Message> remarks;
    ctx.write([&](db::Tx& tx) {
        for (const QString& name : imported_tables) {
            progress.table(name);
            on_table(name, [&] { load_table(tx, own_table(ctx, name), import.folder / (name + ".DBF")); });
        }
        // The empty name tells the listener that the last table has been loaded.
        progress.table({});
        if (import.letters != OldLetters::None) {
            progress.conversion_begins();
            // The letters are the code page marks that cnv_pl expects: L for Latin2, M for
            // Mazovia.
            const QChar source = import.letters == OldLetters::Latin2 ? u'L' : u'M';
            remarks = cnv_bazy_pl(ctx, tx, {source, u'W', import.clients_from_vehicles}, progress.notice);
        } else {
            drop_blank_day_notes(ctx, tx);
        }
        // Tags are rebuilt after the conversion, which still changes and adds rows. Only the
        // messages of the Create run are kept.
        inde_dbf(ctx.db, container, TagWork::Erase, progress.notice);
        std::ranges::copy(inde_dbf(ctx.db, container, TagWork::Create, progress.notice), std::back_inserter(remarks));
    });
    // Reached only when the transaction has succeeded, so a failed import shows none of these
    // remarks.
    for (const Message& remark : remarks) ctx.notify(remark);
}

}  // namespace vuk::maintenance
