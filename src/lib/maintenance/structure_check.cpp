/*
 * Brings the VUK container in line with the program's table definitions, and also re-indexes it,
 * packs it and removes orders with a repeated number. wer_struc drives the check in passes: each
 * pass tests and compacts the container, then creates or converts tables, and then erases and
 * builds the tags in one transaction. The tags are touched only when no table failed, and a pass
 * with faults is followed by a fresh one. The passes use short-lived connections of their own,
 * because a repair replaces the file underneath.
 */
#include "lib/maintenance/structure_check.h"

#include "lib/maintenance/dbase_folder.h"
#include "lib/program.h"
#include "lib/table_files.h"
#include "platform/base/old_copy.h"
#include "platform/base/settings_file.h"
#include "platform/base/text.h"
#include "platform/db/maintenance.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::maintenance {

namespace {

// Counts whole passes, each starting again with the integrity test. If pass 2 finds no fault, the
// check ends there; only after the fifth failure does wer_struc throw.
constexpr int most_passes = 5;

Path container_file(const Context& ctx) { return ctx.data_folder / "VUK.DBC"; }

/// A connection of the tool's own, which cannot be left over from before a repair.
struct OwnConnection {
    // Opening may throw, in which case no object exists and there is nothing to close.
    explicit OwnConnection(const Context& ctx) : container(database.open(container_file(ctx))) {}

    // Must stay declared before the container: members are initialised in this order, and the
    // container comes from database.open. They are destroyed in the reverse order, so the
    // container goes first.
    db::Database database;
    db::Container container;
};

// The backup name is chosen before the rebuild and handed to it, so the notice can tell the user
// where the damaged file went. A non-empty result lists the tables that may have lost rows; the
// rebuild still counts as done.
void repair(const Context& ctx) {
    const Path backup = old_copy_of(container_file(ctx));
    const QStringList incomplete = db::repair_container(container_file(ctx), backup);
    const QString losses = incomplete.isEmpty()
                               ? "Odczytano wszystkie zapisy."
                               : "Części zapisów może brakować w tabelach: " + incomplete.join(", ").toUpper() + ".";
    ctx.notify({"Baza VUK była uszkodzona i została odbudowana. " + losses + "\nUszkodzony plik zachowano jako " +
                    backup.name() + ".",
                "UWAGA"});
}

void validate(const Context& ctx, const Progress& progress) {
    progress("Kontrola bazy danych - czekaj...");
    // The connection is a temporary that is closed at the end of this statement. No connection of
    // this function is therefore open when repair replaces the file.
    const QStringList findings = db::check_integrity(OwnConnection(ctx).container);
    // The report is written to err.txt before any repair starts, so the findings are on disk even
    // if the repair throws.
    const QString report = findings.isEmpty() ? "Baza VUK jest poprawna." : findings.join("\r\n");
    (ctx.data_folder / "err.txt").write((report + "\r\n").toUtf8());
    if (!findings.isEmpty()) {
        // With a server container the local file only names a schema, so rebuilding that file
        // would mend nothing. The findings are thrown instead, and wer_struc counts them as this
        // pass's fault.
        if (db::postgres_address(container_file(ctx))) throw Failure(Fault::Damaged, findings.join(u'\n'));
        repair(ctx);
    }
    // A second connection, opened after any repair, so that it works on the rebuilt file.
    db::compact(OwnConnection(ctx).container);
}

/// A table that fails does not stop the others. Gives what went wrong.
QStringList test_dbf(const db::Container& container, const Progress& progress) {
    QStringList faults;
    for (const db::TableDef* table : tables_of(Family::Vuk)) {
        progress(table->name.toUpper());
        let_it_be_read();
        try {
            on_table(table->name, [&] { test_dbf2(container, table->name, progress); });
        } catch (const Failure& failure) {
            // These two concern the connection or the whole container, not one table, so going on
            // to the next table would be pointless. They end the pass, and the next one opens a
            // new connection.
            if (failure.fault == Fault::Busy || failure.fault == Fault::ConnectionLost) throw;
            faults << failure.message();
        }
    }
    return faults;
}

QStringList run_pass(Context& ctx, const Progress& progress) {
    validate(ctx, progress);
    OwnConnection own(ctx);
    QStringList faults = test_dbf(own.container, progress);
    // Tags are not built over tables whose structure is still wrong, and the version is not
    // recorded either.
    if (!faults.isEmpty()) return faults;

    // Erasing and creating share one transaction, so an exception on the way does not leave the
    // tables stripped of their tags.
    const std::vector<Message> unbuilt = own.database.write([&](db::Tx&) {
        inde_dbf(own.database, own.container, TagWork::Erase, progress);
        return inde_dbf(own.database, own.container, TagWork::Create, progress);
    });
    // Each tag is told on its own, once the tag work is over: no box may wait inside its transaction.
    for (const Message& tag : unbuilt) {
        ctx.notify(tag);
        // A tag that was not built makes the pass a failed one, so the next pass tries it again.
        faults << tag.text;
    }
    record_version(ctx);
    return faults;
}

QString tag_notice(const db::Container& container, const db::TableDef& table, const db::TagDef& tag, TagWork work) {
    const QString doing = work == TagWork::Create ? "  Testowanie systemu... S O R TO W A N I E... ("
                                                  : "  Testowanie systemu... C Z Y S Z C Z E N I E... (";
    return (table.name + " " + tag.name).toUpper() + doing + container.file().parent().shown() + ")";
}

/// Builds one tag. While it does, ERROR_I.MEM names the tag, so that after a crash it is known where that happened.
bool kontrola(db::Database& database, const db::Container& container, const db::TableDef& table,
              const db::TagDef& tag) {
    const Path marker = container.file().parent() / "ERROR_I.MEM";
    // The marker is written before the transaction that builds the tag; written afterwards, it
    // could not tell where a crash happened.
    SettingsFile::update(marker, [&](SettingsFile& file) { file.set("kli_tmp", tag.name.toUpper()); });
    try {
        database.write([&](db::Tx&) { db::create_tag(container, table, tag); });
    } catch (const Failure&) {
        // The marker stays after a failure too. The next tag overwrites the name in it, and the
        // file goes once a tag is built.
        return false;
    }
    marker.remove();
    return true;
}

}  // namespace

void wer_struc(Context& ctx, const Progress& progress) {
    del_files(ctx.data_folder, "*.idx");
    if (!is_usable_container(container_file(ctx))) {
        build_container(ctx, {container_file(ctx)}, ctx.data_folder, progress);
    }
    // No pass can mend a schema that the server lacks and the role may not make.
    if (db::create_missing_schema(OwnConnection(ctx).container)) {
        ctx.notify({"Na serwerze nie było schematu, który wskazuje plik " + container_file(ctx).shown() +
                        ". Założono go i utworzono w nim puste tabele.",
                    "UWAGA"});
    }
    QStringList faults;
    for (int pass = 1; pass <= most_passes; ++pass) {
        try {
            faults = run_pass(ctx, progress);
        } catch (const Failure& failure) {
            // Every Failure inside a pass is turned into a fault, so that it uses up a pass
            // instead of ending the check. The list is replaced each time, so the final Failure
            // gives only the reasons from the last pass.
            faults = QStringList{failure.message()};
        }
        if (faults.isEmpty()) return;
    }
    throw Failure(Fault::Structure, faults.join(u'\n'));
}

void record_version(Context& ctx) {
    ctx.change_settings(&Settings::version, [](VersionSettings& version) {
        version.ver_nr = ap_ver;
        version.ver_dat = ap_ver_data;
    });
}

void test_dbf2(const db::Container& container, const QString& table, const Progress& progress) {
    const db::TableDef* definition = def_baza(table.toUpper());
    if (!definition) throw MissingDefinition("Nie znalazłem definicji struktury zbioru " + table, {});
    // A table that is there and matches its definition is left alone, so a repeated pass does not
    // convert it again.
    if (!container.has_table(definition->name)) {
        db::create_table(container, *definition);
    } else if (!db::has_structure(container, *definition)) {
        progress(table.toUpper() + "   Konwersja danych");
        db::convert_table(container, *definition);
    }
}

std::vector<Message> inde_dbf(db::Database& database, const db::Container& container, TagWork work,
                              const Progress& progress) {
    progress("Testowanie systemu... C Z E K A J...");
    let_it_be_read(std::chrono::milliseconds(500));
    std::vector<Message> unbuilt;
    const db::TableDef* table = nullptr;
    bool present = false;
    for (const auto& [owner, tag] : inde_dbf_bis()) {
        // The container is asked only when the owner changes, so tags listed table by table cost
        // one question per table. The answer holds for the tags that follow.
        if (owner != table) present = container.has_table((table = owner)->name);
        if (!present) continue;
        progress(tag_notice(container, *table, *tag, work));
        // When erasing, this loop only shows the progress; the tags are dropped below, a whole
        // table at a time.
        if (work == TagWork::Erase) continue;
        let_it_be_read();
        if (kontrola(database, container, *table, *tag)) continue;
        unbuilt.push_back({"VUK - Plik: (" + (table->name + " - " + tag->name).toUpper() +
                               ") nie został przeindeksowany - spróbuj ponownie",
                           "UWAGA"});
    }
    if (work == TagWork::Erase) {
        for (const db::TableDef* each : tables_of(Family::Vuk))
            if (container.has_table(each->name)) on_table(each->name, [&] { db::drop_tags(container, each->name); });
    }
    return unbuilt;
}

void reindex(const Context& ctx, const Progress& progress) {
    const OwnConnection own(ctx);
    int position = 0;
    for (const db::TableDef* table : tables_of(Family::Vuk)) {
        progress(str(++position, 5) + ".  " + table->name.toUpper() + " - reindeksacja pliku");
        on_table(table->name, [&] {
            // The text does not name the table, so it is thrown inside on_table, which is given
            // the name. Unlike pack_tables, a missing table is an error here.
            if (!own.container.has_table(table->name)) throw Failure(Fault::Structure, "nie ma jej w bazie.");
            db::rebuild_tags(own.container, *table);
        });
        let_it_be_read();
    }
}

int remove_duplicate_orders(const Context& ctx) {
    OwnConnection own(ctx);
    return own.database.write([&](db::Tx& tx) {
        int removed = 0;
        std::optional<int> previous;
        own.container.table<Zlecenia>().order_by(Zlecenia::by::zlec2).each([&](const Zlecenia& order) {
            // The walk relies on zlec2 bringing equal numbers next to each other. The exchange
            // stores the current number and yields the one before it: for 101, 101, 102 the first
            // 101 meets an empty value and stays, the second meets 101 and is removed, and 102
            // meets 101 and stays.
            if (std::exchange(previous, order.zlecenie) != order.zlecenie) return;
            tx.remove(order);
            ++removed;
        });
        return removed;
    });
}

void pack_tables(const Context& ctx, const Progress& progress) {
    const OwnConnection own(ctx);
    for (const db::TableDef* table : tables_of(Family::Vuk)) {
        if (!own.container.has_table(table->name)) continue;
        progress(table->name.toUpper());
        on_table(table->name, [&] {
            db::pack_table(own.container, table->name);
            // The tags are rebuilt after the packing, so that they are made from the rows that
            // remain.
            db::rebuild_tags(own.container, *table);
        });
    }
    // Runs once, after all the tables have been packed, and not if one of them failed.
    db::compact(own.container);
}

}  // namespace vuk::maintenance
