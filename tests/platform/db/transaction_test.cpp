/*
 * Checks what a write promises: it is kept or undone as a whole across containers, one runs at a
 * time, and fields changed elsewhere survive a save. Work is passed as a callback that receives a
 * Tx; returning from it commits and an exception undoes it. Several tests open a second Database
 * on the same file to play another workstation. Counts, record numbers and faults read afterwards
 * show what has stayed.
 */
#include "fixture.h"

namespace vuk::db::sample {
namespace {

using test::fault_of;

ON_BOTH_ENGINES(Writing);

TEST_P(Writing, AChangeKeepsWhatAnotherWorkstationChangedInOtherFields) {
    const Item loaded = add(item("a", "old"));
    Database other;
    // The price is kept with two decimals, so 1.005 is stored and returned as 1.01.
    const Item theirs = other.write([&](Tx& tx) { return tx.change(loaded, [](Item& row) { row.price = 1.005_d; }); });
    EXPECT_EQ(theirs.price, 1.01_d);

    // The edit starts from the row as loaded, which lacks the new price. Saving takes both
    // versions so that only fields differing between them are written; writing the whole row would
    // bring the old price back.
    Item edited = loaded;
    edited.name = "new  ";
    const Item saved = database.write([&](Tx& tx) { return tx.save(loaded, edited); });
    EXPECT_EQ(std::tie(saved.name, saved.price), std::tuple("new", 1.01_d));
}

TEST_P(Writing, RecordNumbersGoOnPastDeletedRowsUntilTheTableIsCleared) {
    Item imported = item("a");
    imported.recno = 7;
    imported.deleted = true;
    database.write([&](Tx& tx) { tx.insert_numbered(items.any(), imported); });
    // Only one row exists, but the count follows the highest record number, 7, and includes
    // deleted records.
    EXPECT_EQ(items.record_count(), 7);
    // A plain insert ignores the recno 7 carried by the row and gives out the next number.
    EXPECT_EQ(add(imported).recno, 8);
    database.write([&](Tx& tx) {
        tx.restore(imported);
        // Row 7 has just been restored and row 8 was never deleted, so both match and the result
        // is 2.
        EXPECT_EQ(tx.remove_all(items.match(by_code, {"a"})), 2);
        tx.clear(items);
    });
    EXPECT_EQ(fault_of([&] { database.write([&](Tx& tx) { tx.remove(imported); }); }), Fault::RowChanged);
    // Clearing, unlike removing, starts the numbering again.
    EXPECT_EQ(add(item("b")).recno, 1);
}

TEST_P(Writing, ANestedWriteIsUndoneAloneAndAnOuterOneUndoesAll) {
    const Path second = create("SECOND.DBC");
    const TableDef absent{"absent"};
    const auto work = [&](Tx& tx) {
        tx.insert(items, item("kept"));
        const auto nested = [&](Tx& inner) {
            inner.insert(items, item("lost"));
            inner.insert(database.open(second).table<Item>(), item("lost"));
            container().table(absent).count();
        };
        // The failing statement belongs to the nested write, and undoing that write also clears
        // the failure, so the outer one can go on and commit.
        EXPECT_EQ(fault_of([&] { database.write(nested); }), Fault::Structure);
        tx.insert(database.open(second).table<Item>(), item("kept"));
        EXPECT_TRUE(in_transaction());
    };
    database.write(work);
    // A failed statement dooms the write even when its failure is swallowed.
    const auto swallowing = [&](Tx& tx) {
        work(tx);
        // Here the statement fails directly in the outer write, with no nested one to undo, so the
        // commit itself has to report Structure.
        fault_of([&] { container().table(absent).count(); });
    };
    EXPECT_EQ(fault_of([&] { database.write(swallowing); }), Fault::Structure);
    EXPECT_FALSE(in_transaction());
    for (const Table<Item>& table : {items, database.open(second).table<Item>()}) {
        // The first run of the work left one row in each container; a second would mean that part
        // of the doomed write was kept.
        EXPECT_EQ(table.count(), 1);
        EXPECT_EQ(table.require().code, "kept");
    }
}

TEST_P(Writing, OneWritesAtATimeAndTheOthersStillRead) {
    Database other;
    other.set_patience(30ms);
    const Table<Item> theirs = other.open(file()).table<Item>();
    const auto their_write = [&](Tx& tx) { tx.insert(theirs, item("b")); };
    database.write([&](Tx& tx) {
        // Refused before the first insert: a write claims its container when it begins, not at its
        // first change.
        EXPECT_FALSE(other.write_if_free(their_write));
        tx.insert(items, item("a"));
        EXPECT_EQ(fault_of([&] { other.write(their_write); }), Fault::Busy);
        // The reader is not held up and does not see the uncommitted row "a".
        EXPECT_EQ(theirs.count(), 0);
    });
    items.each([&](const Item&) { EXPECT_TRUE(other.write_if_free(their_write)); });
    // One row was read and one inserted meanwhile. Had the running read picked up the new row, its
    // callback would have inserted a third.
    EXPECT_EQ(items.count(), 2);
}

TEST_P(Writing, MoreContainersThanSqliteAttachesAreUsedInTurn) {
    std::vector<Path> files;
    // With the fixture's own container this makes 15, more than the ten that SQLite attaches by
    // default, so earlier ones have to give way.
    for (int i = 0; i < 14; ++i) files.push_back(create(QString("MAG_%1/HOX.DBC").arg(i)));
    Database other;
    // The other workstation uses just the last container, which most rounds below only read.
    other.open(files.back());
    for (const Path& store : files) EXPECT_EQ(database.open(store).table<Item>().count(), 0);
    for (std::size_t i = 0; i < files.size(); ++i) {
        database.write([&](Tx& tx) {
            tx.insert(items, item("a"));
            tx.insert(database.open(files[i]).table<Item>(), item("a"));
            // Merely reading a container makes it a part of the write.
            database.open(files.back()).table<Item>().count();
            EXPECT_FALSE(other.write_if_free([](Tx&) {}));
        });
    }
    for (const Path& store : files) EXPECT_EQ(database.open(store).table<Item>().count(), 1);
}

TEST_P(Writing, NamedLocksKeepOtherWorkstationsOut) {
    Database other;
    const Container theirs = other.open(file());
    auto shared = database.try_lock_shared(container(), "in use");
    auto their_shared = other.try_lock_shared(theirs, "in use");
    ASSERT_TRUE(shared && their_shared);
    // Refused because of the other workstation's shared lock.
    EXPECT_FALSE(database.try_lock(container(), "in use"));
    EXPECT_TRUE(database.try_lock(container(), "../another"));
    their_shared.reset();
    // A workstation's own shared lock does not stand in the way of its exclusive one.
    auto exclusive = database.try_lock(container(), "in use");
    ASSERT_TRUE(exclusive);
    EXPECT_FALSE(other.try_lock_shared(theirs, "in use"));
    exclusive.reset();
    // The first shared lock outlived the exclusive one, so others may share again but not exclude.
    EXPECT_TRUE(other.try_lock_shared(theirs, "in use"));
    EXPECT_FALSE(other.try_lock(theirs, "in use"));
    shared.reset();
    EXPECT_TRUE(other.try_lock(theirs, "in use"));
}

TEST_P(Writing, ContainersThatCannotJoinAreRefused) {
    EXPECT_EQ(fault_of([&] { database.open(folder / "NONE.DBC"); }), Fault::FileMissing);
    EXPECT_FALSE(database.find(folder / "NONE.DBC"));
    (folder / "OLD.DBC").write("\x30 some other program's");
    point_to_postgres(folder / "FAR.DBC", {"host=elsewhere dbname=vuk", "vuk"});
    for (const char* name : {"OLD.DBC", "FAR.DBC"})
        EXPECT_EQ(fault_of([&] { database.open(folder / name); }), Fault::Structure);
    EXPECT_EQ(fault_of([&] { create_container(folder / "OLD.DBC", {}); }), Fault::WriteFailed);
    // The refused creation must leave the other program's bytes untouched.
    EXPECT_EQ((folder / "OLD.DBC").read(), "\x30 some other program's");
    EXPECT_EQ(fault_of([&] {
                  create_container(folder / "NEW.DBC", {}, {"password=secret", "vuk"});
              }),
              Fault::Structure);
    // A refusal must not leave a half-made container behind.
    EXPECT_TRUE(folder.path().files("NEW*").empty());
}

}  // namespace
}  // namespace vuk::db::sample
