// The commands that work on the tables of the data folder's container, whichever program's it is.
#include "lib/maintenance/dbase_folder.h"
#include "lib/maintenance/table_transfer.h"
#include "platform/base/text.h"
#include "platform/db/maintenance.h"
#include "shell/commands/command.h"

namespace vuk::shell {

namespace {

using namespace maintenance;

// The commands below all come through here, so a data folder without a container is refused before
// a table is touched.
ContainerPlace place_of(const Context& ctx) {
    const std::optional<ContainerPlace> place = container_in(ctx.data_folder);
    if (!place) throw Refusal("W folderze " + ctx.data_folder.shown() + " nie ma bazy danych (pliku .DBC).");
    return *place;
}

db::Container container_of(const Context& ctx) { return ctx.db.open(place_of(ctx).file); }

// The name is looked up in the definitions of the container's family, not in the container itself,
// and the definition found then opens the table. `tables` goes the other way and asks the
// container what it holds.
db::AnyQuery table_named(const Context& ctx, const QString& name) {
    const ContainerPlace place = place_of(ctx);
    const db::TableDef* table = def_baza(name.toUpper(), place.family);
    if (!table) throw Refusal("Baza " + place.file.name() + " nie ma tabeli " + name + ".");
    return ctx.db.open(place.file).table(*table);
}

/// As the definition files write it.
QString type_of(const db::FieldDef& field) {
    switch (field.storage) {
        case db::Storage::Text: return "C " + str(field.width);
        case db::Storage::Memo: return "M";
        case db::Storage::Date: return "D";
        case db::Storage::DateTime: return "T";
        // Every other storage is written as a number: width 10 with 2 decimals gives "N 10.2",
        // without decimals "N 10".
        default: return "N " + str(field.width) + (field.decimals > 0 ? "." + str(field.decimals) : "");
    }
}

QString describe_table(const db::Container& container, const QString& name) {
    if (!container.has_table(name)) throw Refusal("Baza " + container.file().name() + " nie ma tabeli " + name + ".");
    std::vector<QStringList> lines{{"pole", "typ"}};
    for (const db::FieldDef& field : db::stored_fields(container, name)) lines.push_back({field.name, type_of(field)});
    return text_table(lines);
}

}  // namespace

QString sql_command(Call& call) {
    // From the console the statement arrives as a single word with its blanks and quotes intact;
    // from vuk-cmd the separate words are joined by one blank each.
    const QString script = call.arguments.rest();
    db::SqlResult result = db::run_sql(container_of(call.ctx), script);
    // A result without columns has no rows to lay out, so the answer is the count of changed rows.
    if (result.columns.isEmpty()) return "Zmienione wiersze: " + str(result.changed);

    // Counted before the cut, because the last line of a shortened answer tells the full number.
    // With `most_rows` 500 and 1200 rows found, 500 are shown and 1200 is reported.
    const qsizetype total = std::ssize(result.rows);
    const bool is_cut = call.most_rows > 0 && total > call.most_rows;
    if (is_cut) result.rows.resize(call.most_rows);
    // The heading goes in after the cut, so it does not use up one of the rows allowed.
    result.rows.insert(result.rows.begin(), result.columns);
    return text_table(result.rows) + (is_cut ? "\n... wszystkich wierszy: " + str(total) : "");
}

QString tables_command(Call& call) {
    // `next` refuses a blank word, so an empty name can only mean that none was given, which asks
    // for the list of all tables.
    const QString name = call.arguments.empty() ? QString() : call.arguments.next();
    call.arguments.finish();
    const db::Container container = container_of(call.ctx);
    if (!name.isEmpty()) return describe_table(container, name.toLower());

    std::vector<QStringList> lines{{"tabela", "wiersze"}};
    for (const QString& stored : db::table_names(container)) {
        // A definition made of the stored name alone is used for counting, so tables that the
        // program's own definitions do not know are listed too.
        const db::TableDef table{stored};
        lines.push_back({stored, str(container.table(table).count())});
    }
    return text_table(lines);
}

QString import_command(Call& call) {
    const bool replace = call.arguments.flag("--replace");
    const QString name = call.arguments.next();
    const Path file = call.path(call.arguments.next());
    call.arguments.finish();

    const db::AnyQuery table = table_named(call.ctx, name);
    // Clearing and loading share one transaction: should the file prove unreadable halfway, the
    // cleared rows are not lost. The table's name is settled before it begins, so a wrong name
    // never opens one.
    const int rows = call.ctx.write([&](db::Tx& tx) {
        if (replace) tx.clear_table(table);
        return import_file(table, file, call.progress);
    });
    return "Wczytane wiersze: " + str(rows);
}

QString export_command(Call& call) {
    const QString name = call.arguments.next();
    const Path file = call.path(call.arguments.next());
    call.arguments.finish();
    const ExportedRows done = export_file(table_named(call.ctx, name), file, call.progress);
    // Characters that the file could not hold do not stop the export; they are reported on a
    // second line, which is left out when there were none.
    const QString lost = formats::lost_characters_text(done.lost);
    return "Zapisane wiersze: " + str(done.rows) + " (" + file.shown() + ")" + (lost.isEmpty() ? "" : "\n" + lost);
}

}  // namespace vuk::shell
