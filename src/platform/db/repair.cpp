// The repair of a damaged SQLite container.
#include <QFile>
#include <QSaveFile>
#include <QScopeGuard>

#include "platform/base/failure.h"
#include "platform/base/path.h"
#include "platform/db/engine/sqlite_file.h"
#include "platform/db/maintenance.h"

namespace vuk::db {

namespace {

// How long SQLite goes on retrying while another connection holds a lock. When the five seconds
// are over, BEGIN EXCLUSIVE in repair_container fails before any copy is made.
constexpr int patience_ms = 5000;
/// The search for readable rows behind a bad page goes one record number at a time this far, then in growing steps.
constexpr qint64 careful_steps = 2000;

struct SchemaEntry {
    QString type;
    QString name;
    QString sql;
};

// Copies the raw bytes in pieces of 1 MiB and takes a short write for the end: 2.5 MiB go out as
// two full pieces and a half. A failed open or write ends the loop too; commit then returns false,
// and no partial backup appears under the final name.
void keep_copy(const SqliteFile& damaged, const Path& backup) {
    constexpr qint64 chunk = 1 << 20;
    QSaveFile copy(backup.native());
    copy.open(QIODevice::WriteOnly);
    for (qint64 from = 0; copy.isOpen(); from += chunk) {
        if (copy.write(damaged.read_bytes(from, chunk)) < chunk) break;
    }
    if (!copy.commit()) {
        throw write_failure(backup, copy);
    }
}

std::vector<SchemaEntry> schema_of(SqliteFile& file) {
    std::vector<SchemaEntry> entries;
    // SQLite reserves names that begin with sqlite_ and makes such entries itself, so their
    // statements cannot be run again in the new file.
    file.run("SELECT type, name, sql FROM sqlite_master WHERE name NOT GLOB 'sqlite_*'", [&](Cells cells) {
        const auto text = [&](int i) { return from_cell(Storage::Text, cells[i]).text(); };
        entries.push_back({text(0), text(1), text(2)});
    });
    return entries;
}

/// Copies the rows that can be read; false when some could not.
bool salvage(SqliteFile& damaged, SqliteFile& rebuilt, const QString& table) {
    qint64 next = 0;
    qint64 failures = 0;
    bool whole = true;
    const RowReader copy_row = [&](Cells cells) {
        Sql insert(sqlite_dialect(), "INSERT OR IGNORE INTO " + quoted(table) + " VALUES (");
        // The first cell is the rowid, which marks the position; the cells after it are the
        // table's own columns.
        for (const std::string_view cell : cells.subspan(1)) {
            (insert << (insert.parameters.empty() ? "" : ",")).bind(from_cell(Storage::Text, cell));
        }
        if (rebuilt.run(insert << ")") == 0) whole = false;
        // Moving past each row as it arrives lets the next SELECT resume behind a bad page without
        // reading that row again.
        next = std::max(next, from_cell(Storage::Int64, cells[0]).as<qint64>() + 1);
        failures = 0;
    };
    while (next <= std::numeric_limits<RecNo>::max()) {
        try {
            damaged.run(Sql(sqlite_dialect(), "SELECT rowid, * FROM " + quoted(table) + " WHERE rowid >= ").bind(next),
                        copy_row);
            break;
        } catch (const Failure& failure) {
            if (failure.fault != Fault::Damaged) throw;
            whole = false;
            // The first 1999 failures in a row move on by one; after that the step grows with the
            // position. At 10000 it is 1 + 10000 / 2000 = 6. A row that is read resets the count.
            next += ++failures < careful_steps ? 1 : 1 + next / careful_steps;
        }
    }
    return whole;
}

QStringList rebuild(SqliteFile& damaged, const Path& draft) {
    SqliteFile rebuilt(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const std::vector<SchemaEntry> entries = schema_of(damaged);
    QStringList incomplete;
    rebuilt.run_script("BEGIN; PRAGMA user_version = 1");
    for (const SchemaEntry& entry : entries) {
        if (entry.type != "table") continue;
        rebuilt.run(entry.sql);
        if (!salvage(damaged, rebuilt, entry.name)) incomplete << entry.name;
    }
    // Indexes and triggers wait until the rows are in: they need their tables, and a trigger made
    // earlier would fire on the copied rows.
    for (const SchemaEntry& entry : entries) {
        if (entry.type != "table") rebuilt.run(entry.sql);
    }
    if (rebuilt.run_script("COMMIT; PRAGMA integrity_check").rows != std::vector{QStringList{"ok"}}) {
        throw Failure(Fault::WriteFailed, "Odbudowany plik " + draft.shown() + " nie przeszedł kontroli.");
    }
    return incomplete;
}

}  // namespace

// Returns the names of the tables that lost rows. The damaged file is replaced as the last step,
// after the draft has passed its integrity check.
QStringList repair_container(const Path& file, const Path& backup) {
    const ContainerFile container = inspect_container(file);
    if (container.kind != ContainerKind::Sqlite) {
        throw Failure(Fault::Structure, "Plik " + file.shown() + " nie jest bazą SQLite, więc nie mogę go naprawić.");
    }
    if (backup.exists()) throw Failure(Fault::WriteFailed, "Plik " + backup.shown() + " już istnieje.");
    const Path draft(container.file.native() + ".new");
    // SQLite would open a draft left by an interrupted run with its old tables still in it.
    draft.remove();
    const auto tidy = qScopeGuard([&] { QFile::remove(draft.native()); });

    std::optional<SqliteFile> damaged(std::in_place, container.file);
    sqlite3_busy_timeout(damaged->handle(), patience_ms);
    // The first pragma lets SQLite read a file that was cut short; the second makes it notice garbled pages early.
    damaged->run_script("PRAGMA writable_schema = ON; PRAGMA cell_size_check = ON; BEGIN EXCLUSIVE");
    keep_copy(*damaged, backup);
    const QStringList incomplete = rebuild(*damaged, draft);
    // The handle has to be closed before the move, because Windows does not replace a file that is
    // open.
    damaged.reset();
    QFile::setPermissions(draft.native(), QFile::permissions(container.file.native()));
    draft.move_to(container.file);
    return incomplete;
}

}  // namespace vuk::db
