// What SQLite's journals leave behind when a commit of several files is cut off, and how readers meet them.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "fixture.h"

namespace vuk::db::sample {
namespace {

/// The files of this machine, except that a commit can be cut off at its last step, and a journal that another process
/// is deleting can be made to vanish as SQLite opens it.
struct CuttingFiles {
    CuttingFiles() {
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "cutting";
        vfs.xOpen = open;
        vfs.xDelete = erase;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~CuttingFiles() {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(real, 1);
    }

    static bool is_super_journal(const char* name) { return name && std::strstr(name, "-mj"); }
    /// The last step of a commit of several files is the erasing of its super-journal.
    static int erase(sqlite3_vfs*, const char* name, int sync) {
        if (is_super_journal(name) && cut_commit) _exit(0);
        return real->xDelete(real, name, sync);
    }
    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out) {
        if ((flags & SQLITE_OPEN_SUPER_JOURNAL) && vanishing > 0) {
            --vanishing;
            file->pMethods = nullptr;
            return SQLITE_CANTOPEN;
        }
        return real->xOpen(real, name, file, flags, out);
    }

    static inline sqlite3_vfs* real = nullptr;
    static inline bool cut_commit = false;
    static inline int vanishing = 0;
    sqlite3_vfs vfs{};
};

class Journals : public OnEngine {};
INSTANTIATE_TEST_SUITE_P(, Journals, testing::Values(ContainerKind::Sqlite), [](const auto&) { return "sqlite"; });

/// Leaves a commit of a row to `first` and `second` cut off after both files were written.
void cut_commit(const Path& first, const Path& second) {
    if (const pid_t child = fork(); child == 0) {
        Database own;
        CuttingFiles::cut_commit = true;
        own.write([&](Tx& tx) {
            tx.insert(own.open(first).table<Item>(), item("b"));
            tx.insert(own.open(second).table<Item>(), item("b"));
        });
        _exit(1);
    } else {
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the commit was not cut off";
    }
}

// Another workstation has rolled the journal back and erased the super-journal just as this one opens it: the reader
// or writer that comes first after the cut waits for that moment as for a lock.
TEST_P(Journals, TheFirstAfterACutCommitWaitsWhileAnotherRollsItBack) {
    const CuttingFiles files;
    for (const bool writes : {false, true}) {
        const Path first = create(QString("%1/VUK.DBC").arg(writes)),
                   second = create(QString("%1/HOX.DBC").arg(writes));
        Database database;
        database.write([&](Tx& tx) { tx.insert(database.open(first).table<Item>(), item("a")); });
        cut_commit(first, second);
        ASSERT_EQ(first.parent().files("VUK.DBC-mj*").size(), 1u);

        CuttingFiles::vanishing = 1;
        Database next;
        if (writes) next.write([&](Tx& tx) { tx.insert(next.open(first).table<Item>(), item("c")); });
        EXPECT_EQ(next.open(first).table<Item>().count(), writes ? 2 : 1) << writes;
        EXPECT_EQ(next.open(second).table<Item>().count(), 0) << writes;
        EXPECT_EQ(CuttingFiles::vanishing, 0) << writes;
        EXPECT_EQ(check_integrity(next.open(first)), QStringList()) << writes;
    }
}

// A super-journal serves a cut-off commit only while a journal that it lists is there. The maintenance first rolls back
// what such a commit left, as the next reader would, and then erases the lists that no journal needs.
TEST_P(Journals, TheMaintenanceErasesTheSuperJournalsThatNoJournalNeeds) {
    const CuttingFiles files;
    const Path store = create("HOX/HOX.DBC");
    add(item("a"));
    cut_commit(file(), store);
    ASSERT_EQ(folder.path().files("MAIN.DBC-mj*").size(), 1u);
    // Cut off before any journal had named it: nothing would ever erase it.
    const Path unread = folder / "MAIN.DBC-mj0A1B2C3D4";
    unread.write((folder / "GONE.DBC-journal").native().toUtf8() + '\0');
    // Its journal is still there, though the maintenance cannot roll it back.
    const Path kept = folder / "MAIN.DBC-mj0FFFFFF99";
    const Path stuck = folder / "MOVED.DBC-journal";
    stuck.write("the journal of a file that was moved away");
    kept.write(stuck.native().toUtf8() + '\0');

    EXPECT_EQ(remove_spent_super_journals(folder.path()).size(), 2u);
    EXPECT_EQ(folder.path().files("*-mj*"), std::vector{kept});
    Database reader;
    EXPECT_EQ(reader.open(file()).table<Item>().count(), 1);
    EXPECT_EQ(reader.open(store).table<Item>().count(), 0);
}

}  // namespace
}  // namespace vuk::db::sample
