// Several processes at once, killed processes, full disks and lost connections.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "fixture.h"
#include "platform/db/engine/connection.h"

namespace vuk::db::sample {
namespace {

using test::fault_of;

ON_BOTH_ENGINES(Survival);

/// Runs `work` in a process of its own. The caller must hold no SQLite lock, which the child would take for its own.
pid_t start(const std::function<void(Database&)>& work) {
    // The parent gets the child's pid and leaves here; the child gets 0 and goes on below, where
    // both paths end in _exit, so it never returns into the test that started it.
    if (const pid_t child = fork()) return child;
    try {
        // The child opens connections of its own, because one inherited through fork would be
        // shared with the parent.
        Database own;
        // Children compete for the same containers; with a short patience one that waits for its
        // turn would fail with Fault::Busy.
        own.set_patience(120s);
        work(own);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        // _exit skips the destructors and exit handlers copied from the parent, which would
        // otherwise act on the parent's connections and test state.
        _exit(1);
    }
    _exit(0);
}

int status_of(pid_t child) {
    int status = 0;
    // This is the raw wait status: 0 stands for a normal exit with code 0, and a death by signal
    // has to be asked for with WIFSIGNALED.
    waitpid(child, &status, 0);
    return status;
}

/// Kills a process some time after it has called the function that it is given.
void kill_when_ready(
    std::chrono::microseconds delay, const std::function<void(Database&, const std::function<void()>&)>& work,
    const std::function<void()>& meanwhile = [] {}) {
    // The pipe must exist before the fork so that both processes hold its ends. One byte through
    // it says that the work has reached the wanted point.
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t child = start([&](Database& own) { work(own, [&] { std::ignore = write(ends[1], "!", 1); }); });
    // Without closing the parent's copy of the write end, a child that died before calling ready
    // would leave the read below blocked for good; now it returns 0 and the expectation fails.
    close(ends[1]);
    char sign = 0;
    EXPECT_EQ(read(ends[0], &sign, 1), 1);
    meanwhile();
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    // False if the child ended by itself, so this also proves that it was still at work when
    // killed.
    EXPECT_TRUE(WIFSIGNALED(status_of(child)));
    // The read end stays open until the child is dead. Closed earlier, a further ready() would
    // raise SIGPIPE and end the child before the SIGKILL, and the check above could not tell the
    // two apart.
    close(ends[0]);
}

TEST_P(Survival, FourProcessesTakeNumbersWithNoDuplicateAndNoGap) {
    constexpr int each = 25;
    const Path documents = create("DOCS.DBC");
    // The counter's order starts at 0, so the first number taken is 1, which is also the recno of
    // the first document.
    add(item("next"));
    std::vector<pid_t> children;
    for (int i = 0; i < 4; ++i) {
        // Capturing i by reference works because fork gives the child a copy of the memory as it
        // is in this round; a thread would see i move on.
        children.push_back(start([&](Database& own) {
            if (i % 2) own.open(documents);  // the order of opening must not matter
            const Table<Item> counter = own.open(file()).table<Item>();
            for (int taken = 0; taken < each; ++taken) {
                // Raising the counter in one container and inserting into the other form one
                // write. Split in two, a number could be taken without its document.
                own.write([&](Tx& tx) {
                    const int number = tx.change(counter.require(), [](Item& row) { ++row.order; }).order;
                    tx.insert(own.open(documents).table<Item>(), item("", "", number));
                });
            }
        }));
    }
    for (const pid_t child : children) EXPECT_EQ(status_of(child), 0);
    const std::vector<Item> written = database.open(documents).table<Item>().all();
    EXPECT_EQ(written.size(), 4u * each);
    // Documents get recno 1 to 100 in the order of insertion, so a number taken twice or skipped
    // would make order and recno differ from that row on.
    for (const Item& row : written) EXPECT_EQ(row.order, row.recno);
}

TEST_P(Survival, AKilledWriterLeavesThreeContainersInAgreement) {
    const std::vector<Path> files{file(), create("HOX/HOX.DBC"), create("HOX/MAG_01/HOX_01.DBC")};
    std::mt19937 random(std::random_device{}());
    for (int round = 1; round <= 30; ++round) {
        // A delay of up to 20 ms lets the kill land at a different point of a write in each round.
        kill_when_ready(std::chrono::microseconds(random() % 20000), [&](Database& own, const auto& ready) {
            // ready() is the loop's step, so it first runs after one write has been completed.
            // Each round therefore adds at least one row to every container.
            for (;; ready()) {
                own.write([&](Tx& tx) {
                    for (const Path& each : files) tx.insert(own.open(each).table<Item>(), item("a"));
                });
            }
        });
        Database survivor;
        survivor.write([&](Tx&) {
            // Rounds 1, 2 and 3 begin with containers 1, 2 and 0, so each takes its turn at being
            // the first opened after a kill.
            const int expected = survivor.open(files[round % 3]).table<Item>().count();
            // Rows pile up over the rounds and are not removed; after round 5, for example, at
            // least 5 must be there.
            ASSERT_GE(expected, round);
            for (const Path& each : files) ASSERT_EQ(survivor.open(each).table<Item>().count(), expected);
        });
    }
    for (const Path& each : files) EXPECT_EQ(check_integrity(database.open(each)), QStringList());
}

TEST_P(Survival, ANamedLockDiesWithItsProcess) {
    const auto hold = [&](Database& own, const auto& ready) {
        const auto lock = own.try_lock(own.open(file()), "editing");
        // The child sleeps inside an open write while holding the named lock, so its death has to
        // release both.
        own.write([&](Tx&) {
            ready();
            pause();
        });
    };
    // No delay is needed: the parent tests the lock between the child's signal and the kill, while
    // the child is surely still holding it.
    kill_when_ready(0ms, hold, [&] { EXPECT_FALSE(database.try_lock(container(), "editing")); });
    // A server takes a moment to notice that its client is gone.
    for (int i = 0; i < 1000 && !database.try_lock(container(), "editing"); ++i) std::this_thread::sleep_for(10ms);
    // The lock taken in the loop was a temporary, released at once. If 1000 tries of 10 ms were
    // not enough, the failure shows here.
    EXPECT_TRUE(database.try_lock(container(), "editing"));
    EXPECT_EQ(add(item("a")).recno, 1);
}

TEST_P(Survival, AFullDiskUndoesTheWholeWrite) {
    Connection& connection = *container().connection();
    const QString schema = connection.schema(file());
    // Neither branch fills a real disk: PostgreSQL raises its disk_full condition for a row with a
    // note, and SQLite gets a limit on the pages of this one container.
    if (on_postgres()) {
        run_sql(
            container(),
            "CREATE FUNCTION no_room() RETURNS trigger AS 'BEGIN RAISE disk_full; END' LANGUAGE plpgsql;"
            "CREATE TRIGGER no_room BEFORE INSERT ON item FOR EACH ROW WHEN (NEW.note <> '') EXECUTE FUNCTION no_room()");
    } else {
        connection.run("PRAGMA " + schema + ".max_page_count = 20");
    }
    Item large = item("big");
    large.note = QString(200000, u'x');
    const auto work = [&](Tx& tx) {
        tx.insert(items, item("a"));
        tx.insert(items, large);
    };
    const Failure full = test::failure_of([&] { database.write(work); });
    EXPECT_EQ(full.fault, Fault::DiskFull);
    EXPECT_THAT(full.message(), test::HasText("Brak miejsca na dysku"));
    EXPECT_THAT(full.message(), testing::Not(testing::AnyOf(test::HasText("full"), test::HasText("disk_full"))));
    // Number 1 shows that the small row inserted before the large one is gone too, and that the
    // connection still writes. This row has no note, so the trigger lets it pass.
    EXPECT_EQ(add(item("b")).recno, 1);
}

TEST_P(Survival, AReadOnlyContainerIsReadButNotWritten) {
    add(item("a"));
    container().connection()->run(on_postgres() ? "SET default_transaction_read_only = on" : "PRAGMA query_only = ON");
    EXPECT_EQ(fault_of([&] { add(item("b")); }), Fault::ReadOnly);
    EXPECT_EQ(items.count(), 1);
}

// These tests end a server session from outside, which has no counterpart in SQLite, hence the
// single engine.
class Server : public OnEngine {};
INSTANTIATE_TEST_SUITE_P(, Server, testing::Values(ContainerKind::Postgres), [](const auto&) { return "postgres"; });

TEST_P(Server, ALostConnectionUndoesTheWriteAndComesBackWithItsLocks) {
    Database other;
    const Container theirs = other.open(file());
    const auto lock = database.try_lock(container(), "editing");
    Connection& connection = *container().connection();
    const QString session = connection.texts(connection.sql("SELECT pg_backend_pid()")).front();
    const auto work = [&](Tx& tx) {
        tx.insert(items, item("a"));
        // The second argument makes the call wait up to 60000 ms for the session to end, so the
        // next statement is sure to meet a dead connection. It must come from the other Database's
        // connection.
        theirs.connection()->run("SELECT pg_terminate_backend(" + session + ", 60000)");
        EXPECT_EQ(fault_of([&] { add(item("b")); }), Fault::ConnectionLost);
        // This insert must fail as well. Had it reconnected quietly, "c" would be stored without
        // "a", and the row "d" below would not get number 1.
        tx.insert(items, item("c"));
    };
    const Failure lost = test::failure_of([&] { database.write(work); });
    EXPECT_EQ(lost.fault, Fault::ConnectionLost);
    EXPECT_THAT(lost.message(),
                test::HasText("Brak połączenia z serwerem bazy danych. Plik: '" + file().native() +
                              "' (połączenie z serwerem PostgreSQL zostało zerwane; serwer PostgreSQL "));
    EXPECT_THAT(lost.message(), testing::Not(test::HasText("terminat")));
    EXPECT_EQ(add(item("d")).recno, 1);
    // The lock belonged to the lost session, so its refusal here shows that it was taken again on
    // the new one.
    EXPECT_FALSE(other.try_lock(theirs, "editing"));
}

TEST_P(Server, AReadAfterALostConnectionPreparesItsStatementsAgainOnTheNewOne) {
    add(item("a"));
    Database other;
    const Container theirs = other.open(file());
    Connection& connection = *container().connection();
    const auto cut = [&] {
        const QString session = connection.texts(connection.sql("SELECT pg_backend_pid()")).front();
        theirs.connection()->run("SELECT pg_terminate_backend(" + session + ", 60000)");
    };
    // Two reads, one in the order of a tag and one in none, so that the session's settings stand either way.
    for (const auto& read : std::vector<std::function<int()>>{[&] { return items.count(); },
                                                              [&] { return items.match(by_code, {"a"}).count(); }}) {
        ASSERT_EQ(read(), 1);
        cut();
        // The loss is reported once and not hidden by a silent retry; the same read then succeeds
        // twice on the new session.
        EXPECT_EQ(fault_of(read), Fault::ConnectionLost);
        EXPECT_EQ(read(), 1);
        EXPECT_EQ(read(), 1);
    }
    // Lost while a write was being given up: the next statement finds a new session.
    EXPECT_EQ(fault_of([&] {
                  database.write([&](Tx& tx) {
                      tx.insert(items, item("x"));
                      cut();
                      // Undoing the write meets the dead connection, yet the caller must receive
                      // this failure and not ConnectionLost.
                      throw Failure(Fault::Busy, "given up");
                  });
              }),
              Fault::Busy);
    EXPECT_EQ(items.count(), 1);
    // The undone row "x" has not used up number 2.
    EXPECT_EQ(add(item("b")).recno, 2);
}

}  // namespace
}  // namespace vuk::db::sample
