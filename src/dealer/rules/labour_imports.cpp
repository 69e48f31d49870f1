/*
 * Loads fixed-width text files into tables that mirror them, by clearing a table and inserting a
 * row per line inside the caller's write. The catalogue import then merges those tables into model
 * types, operations and pricing, all in a single write, so a failure at any step undoes the whole
 * import. The maker import gives each of its tables a write of its own and has no merge step.
 * Progress of the separate steps is scaled into one percentage.
 */
#include "dealer/rules/labour_imports.h"

#include "platform/base/text.h"
#include "platform/formats/text_files.h"
#include "schema/file_table.h"
#include "schema/vuk/baumust.h"
#include "schema/vuk/jednost.h"
#include "schema/vuk/operacje.h"
#include "schema/vuk/r_zeit.h"
#include "schema/vuk/std_text.h"
#include "schema/vuk/typy_mdl.h"
#include "schema/vuk/vis_asc.h"
#include "schema/vuk/vis_lpl.h"
#include "schema/vuk/vis_mdl.h"

namespace vuk::dealer {

namespace {

using formats::Column;

/// Every field of the table as text, each as wide as the field.
formats::Columns line_layout(const db::TableDef& table) {
    // Line positions follow from the table definition: fields in their order, each taking its own
    // width. Changing a field's width or place therefore shifts where the later columns are cut.
    formats::Columns columns;
    for (const formats::Column& column : file_columns(table))
        columns.push_back(Column::text(column.name, column.width));
    return columns;
}

// Maps one file's progress onto its part of the whole import. With first 30 and share 30, a file
// read to 50 percent reports 30 + 50 * 30 / 100 = 45.
struct FileShare {
    const ProgressReport& progress;
    int first = 0;
    int share = 100;

    void report(int percent) const {
        if (progress) progress(first + percent * share / 100);
    }
};

enum class WhenEmpty { Refill, Refuse };

/// Replaces the table's rows with the file's lines, one row for each line that is not empty. A table that the
/// workshop reads can be refused a file without lines, which would leave it empty.
template <db::RowStruct R>
void refill(db::Tx& tx, const Context& ctx, const Path& file, const FileShare& share,
            WhenEmpty when_empty = WhenEmpty::Refill) {
    const formats::Columns columns = line_layout(R::definition());
    const RowFiller filler(R::definition(), columns);
    const db::Table<R> table = ctx.table<R>();
    // The old rows go before the file is read; an exception further down leaves the caller's write
    // unfinished, which brings them back.
    tx.clear(table);
    formats::LineReader reader(file);
    int rows = 0;
    while (const auto line = reader.next()) {
        if (line->trimmed().isEmpty()) continue;
        check_line(file, reader.line_number(), *line);
        R row;
        filler.fill(row, formats::cut_fixed_width(*line, columns));
        tx.insert(table, row);
        ++rows;
        // Reported at every thousandth line of the file, unless that line is blank and was skipped
        // above.
        if (reader.line_number() % 1000 == 0) share.report(reader.percent());
    }
    // Known only after reading to the end, because a file of blank lines counts as empty too.
    if (rows == 0 && when_empty == WhenEmpty::Refuse) refuse_empty(file);
    share.report(100);
}

Path require_file(const Path& folder, const QString& name, const QString& missing) {
    const Path file = folder / name;
    if (!file.is_file()) throw nothing_doing(missing);
    return file;
}

// Takes over the rows whose description contains the "WSZYSTKIE TYPY" text and that have a code. A
// type already in the register is left as it is; a new one gets the first three characters of the
// description as its model.
void add_model_types(db::Tx& tx, const Context& ctx) {
    ctx.table<VisMdl>().each([&](const VisMdl& row) {
        if (!row.mdl_opis.contains("WSZYSTKIE TYPY") || row.mdl_kod.trimmed().isEmpty()) return;
        if (ctx.table<TypyMdl>().match(TypyMdl::by::typy_mdl, {row.mdl_kod.trimmed()}).exists()) return;
        TypyMdl type;
        type.kod = row.mdl_kod;
        type.opis = row.mdl_opis.left(40);
        type.model = row.mdl_opis.left(3);
        tx.insert(ctx.table<TypyMdl>(), type);
    });
}

// Joins the text rows of each operation code into one description and adds the operations that are
// missing. An operation already in the catalogue keeps its own texts and gets 99 as max_rab if
// that was zero.
void add_operation_texts(db::Tx& tx, const Context& ctx) {
    const auto store = [&](const QString& code, const QString& text) {
        if (code.trimmed().isEmpty()) return;
        if (const auto stored = ctx.table<Operacje>().match(Operacje::by::oper1, {code.trimmed().toUpper()}).first()) {
            if (stored->max_rab.is_zero()) tx.change(*stored, [](Operacje& row) { row.max_rab = 99; });
            return;
        }
        Operacje added;
        added.kod = code;
        // The joined text fills two fields of 60: two rows padded to 35 make 70 characters, 60 in
        // the first field and 10 in the second. Anything past 120 is dropped.
        added.opis_1 = text.left(60);
        added.opis_2 = text.mid(60, 60);
        added.max_rab = 99;
        tx.insert(ctx.table<Operacje>(), added);
    };
    QString code, text;
    bool open = false;
    // The grouping below relies on this order: rows of one code must be adjacent and in the
    // sequence of their text.
    const auto lines = ctx.table<VisLpl>().order_by(db::col(&VisLpl::lpl_kod_op)).then_by(db::col(&VisLpl::lpl_wr));
    lines.each([&](const VisLpl& row) {
        if (open && row.lpl_kod_op != code) {
            store(code, text);
            open = false;
        }
        if (!open) {
            code = row.lpl_kod_op;
            text.clear();
            open = true;
        }
        // Padding keeps each row's text in a column of its own, so that words at the row ends do
        // not run together.
        text += row.lpl_opis.leftJustified(35);
        // An asterisk ends the text early. Further rows of the same code start a new text, which
        // store then does not add, as the operation exists by then.
        if (row.lpl_gw == "*") {
            store(code, text);
            open = false;
        }
    });
    // The last text has no following code to close it, so without this it would be lost unless it
    // ended with an asterisk.
    if (open) store(code, text);
}

// Writes the file's time into the pricing row of each operation and type, adding the row when
// there is none. The rate and fixed amount of an existing row stay untouched.
void add_times(db::Tx& tx, const Context& ctx) {
    ctx.table<VisAsc>().each([&](const VisAsc& row) {
        const QString operation = row.asc_kod_op.trimmed();
        const QString type = row.asc_kod_tp.trimmed();
        auto pricing = ctx.table<Jednost>().match(Jednost::by::jednost, {operation, type}).first();
        if (!pricing) {
            Jednost added;
            added.operacja = operation;
            added.model_typ = type;
            pricing = tx.insert(ctx.table<Jednost>(), added);
        }
        // The file gives hundredths of an hour: "150" becomes 1.5. Text that does not parse counts
        // as 0.
        const Decimal hours = Decimal::parse(row.asc_czas).value_or(0_d) / 100;
        tx.change(*pricing, [&](Jednost& stored) { stored.jednostki = hours; });
    });
}

}  // namespace

void refuse_empty(const Path& file) {
    throw nothing_doing("Plik " + file.name() + " jest pusty - dane nie zostały zmienione...");
}

void check_line(const Path& file, int number, const QString& line) {
    // Tab is the one character below 0x20 that is let through.
    if (std::none_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 0x20 && c != u'\t'; })) return;
    throw nothing_doing("Błędny wiersz nr " + str(number) + " w pliku " + file.name() +
                        " - dane nie zostały zmienione...");
}

QString import_standard(const QString& typed) {
    const QString standard = typed.trimmed().toUpper();
    return standard == "P" || standard == "M" ? standard : QString("X");
}

void import_catalogue_files(Context& ctx, const Path& folder, const ProgressReport& progress) {
    // All three files are looked for before the write begins, so a missing one stops the import
    // before any table is cleared.
    const QString missing = "Nieznaleziono pliku danych...";
    const Path times = require_file(folder, "FF005100.ASC", missing);
    const Path texts = require_file(folder, "FF005000.LPL", missing);
    const Path models = require_file(folder, "KODYMOD.TXT", missing);
    ctx.write([&](db::Tx& tx) {
        refill<VisAsc>(tx, ctx, times, {progress, 0, 30});
        refill<VisLpl>(tx, ctx, texts, {progress, 30, 30});
        refill<VisMdl>(tx, ctx, models, {progress, 60, 10});
        // The merges read the tables refilled above, so they must come after them. The refills
        // cover 70 percent of the progress, the merges the rest.
        add_model_types(tx, ctx);
        add_operation_texts(tx, ctx);
        if (progress) progress(85);
        add_times(tx, ctx);
        if (progress) progress(100);
    });
}

void import_maker_times(Context& ctx, const Path& folder, const ProgressReport& progress) {
    const auto file = [&](const QString& name, const QString& label) {
        const Path path = folder / name;
        return require_file(folder, name, "Nieznaleziono pliku danych " + path.shown() + "  (" + label + ")");
    };
    // File by file: a file found missing or bad stops the import there, and the tables loaded before it stay new.
    const Path models = file("WSWBAU.TXT", "Baumuster");
    ctx.write([&](db::Tx& tx) { refill<Baumust>(tx, ctx, models, {progress, 0, 10}, WhenEmpty::Refuse); });
    const Path times = file("RIZDAT.TXT", "Richtzeit");
    ctx.write([&](db::Tx& tx) { refill<RZeit>(tx, ctx, times, {progress, 10, 50}, WhenEmpty::Refuse); });
    const Path texts = file("STATEXT.TXT", "Standardtext");
    ctx.write([&](db::Tx& tx) { refill<StdText>(tx, ctx, texts, {progress, 60, 40}, WhenEmpty::Refuse); });
}

}  // namespace vuk::dealer
