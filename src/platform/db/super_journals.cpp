// The super-journals that SQLite leaves beside a container when a commit to several files is cut off, and which no
// journal needs any more.
#include <QFile>
#include <QFileInfo>

#include "platform/base/failure.h"
#include "platform/db/engine/sqlite_file.h"
#include "platform/db/maintenance.h"

namespace vuk::db {

namespace {

constexpr QLatin1String journal_ending("-journal");

/// The journals of the commit, each name ended by a zero byte. Nothing when the file cannot be read.
std::optional<QStringList> listed_journals(const Path& super_journal) {
    try {
        QStringList names;
        for (const QByteArray& name : super_journal.read().split('\0')) {
            if (!name.isEmpty()) names << QString::fromUtf8(name);
        }
        return names;
    } catch (const Failure&) {
        return std::nullopt;
    }
}

/// Reading a database rolls its journal back, as any reader would, and SQLite then erases the super-journal that the
/// journal named unless another journal still names it too.
void roll_back(const QString& journal) {
    if (!journal.endsWith(journal_ending)) return;
    const Path database(journal.chopped(journal_ending.size()));
    if (!database.is_file()) return;
    try {
        SqliteFile(database).run_script("SELECT count(*) FROM sqlite_master");
    } catch (const Failure&) {
        // The journal stays, and keeps its super-journal.
    }
}

}  // namespace

std::vector<Path> remove_spent_super_journals(const Path& folder) {
    std::vector<Path> removed;
    const auto exists = [](const QString& file) { return QFileInfo::exists(file); };
    for (const Path& super_journal : folder.files("*-mj*")) {
        const std::optional<QStringList> journals = listed_journals(super_journal);
        if (!journals) continue;
        for (const QString& journal : *journals) {
            if (exists(journal)) roll_back(journal);
        }
        if (std::ranges::any_of(*journals, exists)) continue;
        if (!super_journal.is_file() || QFile::remove(super_journal.native())) removed.push_back(super_journal);
    }
    return removed;
}

}  // namespace vuk::db
