// Copies of SQLite containers taken while the workstations go on working.
#include <QFile>

#include "platform/base/failure.h"
#include "platform/db/engine/sqlite_file.h"
#include "platform/db/maintenance.h"

namespace vuk::db {

namespace {

/// A writer keeps its locks for a moment only, so a few short waits are enough; two that wait for each other give way.
constexpr int attempts = 5;
constexpr int patience_ms = 2000;

using Held = std::vector<std::unique_ptr<SqliteFile>>;

/// Opens every source and keeps its writers out: no commit to any of them can fall between two of the copies.
/// Closing a handle rolls its transaction back and lets them in again.
Held hold_still(const std::vector<FileCopy>& copies) {
    for (int attempt = 1;; ++attempt) {
        Held held;
        try {
            for (const FileCopy& copy : copies) {
                SqliteFile& file = *held.emplace_back(std::make_unique<SqliteFile>(copy.source, SQLITE_OPEN_READWRITE));
                sqlite3_busy_timeout(file.handle(), patience_ms);
                try {
                    file.run("BEGIN IMMEDIATE");
                } catch (const Failure& failure) {
                    // Nobody writes to a file that may only be read, and reading it is enough to keep it still.
                    if (failure.fault != Fault::ReadOnly) throw;
                    file.run_script("BEGIN; SELECT count(*) FROM sqlite_master");
                }
            }
            return held;
        } catch (const Failure& failure) {
            if (failure.fault != Fault::Busy || attempt == attempts) throw;
        }
    }
}

/// Reads the source through a handle of its own: SQLite copies nothing from a handle that holds the write lock.
void copy_one(const Path& source, const Path& target) {
    SqliteFile original(source, SQLITE_OPEN_READONLY);
    sqlite3_busy_timeout(original.handle(), patience_ms);
    SqliteFile copy(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_backup* backup = sqlite3_backup_init(copy.handle(), "main", original.handle(), "main");
    const int status = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy.handle());
    if (backup) sqlite3_backup_finish(backup);
    if (status != SQLITE_DONE) {
        const bool full = status == SQLITE_FULL;
        throw Failure(
            full ? Fault::DiskFull : Fault::WriteFailed,
            "Nie mogę zapisać kopii " + target.shown() + ": " +
                (full ? QString("brak miejsca na dysku.") : QString("błąd zapisu (%1).").arg(sqlite3_errstr(status))));
    }
}

}  // namespace

void copy_at_once(const std::vector<FileCopy>& copies) {
    for (const FileCopy& copy : copies) {
        if (copy.target.exists()) throw Failure(Fault::WriteFailed, "Plik " + copy.target.shown() + " już istnieje.");
    }
    const Held held = hold_still(copies);
    std::vector<Path> made;
    try {
        for (std::size_t at = 0; at < copies.size(); ++at) {
            copies[at].target.parent().make_folder();
            made.push_back(copies[at].target);
            copy_one(copies[at].source, copies[at].target);
        }
    } catch (...) {
        for (const Path& file : made) QFile::remove(file.native());
        throw;
    }
}

}  // namespace vuk::db
