/*
 * Runs statements, nested transactions and locks for a set of containers that share one driver.
 * The first container opened chooses the driver, and later ones must be of the same kind and be
 * accepted by it. The outermost transaction is a real one, and those inside it are savepoints. A
 * statement that fails inside a transaction is remembered in spoilt_, and later statements throw
 * that failure again until undo() clears it.
 */
#include "platform/db/engine/connection.h"

#include <QScopeGuard>

namespace vuk::db {

namespace {

// Transactions open on every connection. The program reaches its data from one thread only, so this is a plain
// counter: a thread-local one put the programs at the mercy of a linker (mold 1.10) that can place a thread-local
// block outside the loaded segments, after which they fail to start.
int open_transactions = 0;

class HeldLock : public Lock {
public:
    HeldLock(std::shared_ptr<Driver> driver, Path file, QString name, bool shared)
        : driver_(std::move(driver)), file_(std::move(file)), name_(std::move(name)), shared_(shared) {}
    // Unlocks with the same file, name and mode that were locked. The shared driver pointer keeps
    // the driver alive for this, even if the connection goes first.
    ~HeldLock() override { driver_->unlock(file_, name_, shared_); }

private:
    std::shared_ptr<Driver> driver_;
    Path file_;
    QString name_;
    bool shared_;
};

}  // namespace

bool in_transaction() { return open_transactions > 0; }

void Connection::open(const Path& file) {
    const ContainerFile container = inspect_container(file);
    if (container.kind == ContainerKind::Missing) throw Failure(Fault::FileMissing, "Brak pliku: " + file.shown());
    if (container.kind == ContainerKind::Unknown) {
        throw Failure(Fault::Structure, "Plik " + file.shown() + " nie jest bazą danych tego programu.");
    }
    if (!driver_) {
        start_driver(container);
    } else if (const ContainerFile& other = containers_.begin()->second;
               container.kind != other.kind || !driver_->add(container)) {
        throw Failure(Fault::Structure, "Bazy " + file.shown() + " i " + other.file.shown() +
                                            " nie mogą pracować razem: obie muszą być plikami SQLite albo leżeć w tej "
                                            "samej bazie PostgreSQL.");
    }
    containers_[file] = container;
}

void Connection::start_driver(const ContainerFile& container) {
    driver_ = container.kind == ContainerKind::Sqlite ? make_sqlite_driver()
                                                      : make_postgres_driver(container.address.conninfo);
    try {
        if (patience_) driver_->patience = *patience_;
        driver_->add(container);
        // The first container may be opened inside a write, which had no engine to begin on until now.
        for (int level = 0; level < depth_; ++level) enter(level);
    } catch (...) {
        // Without a driver, the next open() starts afresh instead of joining a half-started one.
        driver_.reset();
        throw;
    }
}

const ContainerFile& Connection::container(const Path& file) {
    if (!containers_.contains(file)) open(file);
    return containers_.at(file);
}

QString Connection::schema(const Path& file) {
    if (spoilt_) throw *spoilt_;
    const Path& known = container(file).file;
    return driver_->schema(known);
}

int Connection::run(const Sql& sql, const RowReader& reader) {
    if (spoilt_) throw *spoilt_;
    if (watcher) watcher(sql);
    try {
        return driver_->run(sql, reader);
    } catch (const Failure& failure) {
        // Kept so that `work` cannot swallow the failure and go on to commit: transact() throws it
        // again.
        if (depth_ > 0) spoilt_ = failure;
        throw;
    }
}

QStringList Connection::texts(const Sql& sql) {
    QStringList found;
    run(sql, [&](Cells cells) { found << from_cell(Storage::Text, cells[0]).text(); });
    return found;
}

void Connection::enter(int level) {
    if (level == 0) {
        if (watcher) watcher(sql("BEGIN"));
        return driver_->begin();
    }
    // All levels share one name. The engine takes the newest savepoint of that name, which belongs
    // to the innermost level.
    run("SAVEPOINT nested");
}

void Connection::undo(int level) noexcept {
    // Cleared first, because run() would otherwise throw the old failure instead of rolling back.
    const std::optional<Failure> cause = std::exchange(spoilt_, std::nullopt);
    if (!driver_) return;
    if (level == 0) return driver_->rollback();
    try {
        run("ROLLBACK TO SAVEPOINT nested");
        // Rolling back to a savepoint leaves it in place, so it has to be released as well.
        run("RELEASE SAVEPOINT nested");
    } catch (const Failure& failure) {
        spoilt_ = cause.value_or(failure);  // the engine has given up the whole transaction
    }
}

void Connection::transact(const std::function<void()>& work) {
    const int level = depth_;
    // Comes before the counters go up and outside the try block, so a BEGIN that fails leaves
    // nothing to count down or roll back.
    if (driver_) enter(level);
    ++depth_;
    ++open_transactions;
    const auto leave = qScopeGuard([&] {
        --depth_;
        --open_transactions;
    });
    try {
        work();
        if (spoilt_) throw *spoilt_;
        // The driver is looked at again, since `work` may have opened the first container and so
        // started it.
        if (driver_ && level == 0) {
            if (watcher) watcher(sql("COMMIT"));
            driver_->commit();
        }
        if (driver_ && level > 0) run("RELEASE SAVEPOINT nested");
    } catch (...) {
        undo(level);
        throw;
    }
}

bool Connection::transact_if_free(const std::function<void()>& work) {
    // Inside a write the turn is already held, and without a driver there is nothing to hurry, so
    // both run as ordinary transactions.
    if (depth_ > 0 || !driver_) {
        transact(work);
        return true;
    }
    driver_->hurried = true;
    const auto calm_down = qScopeGuard([&] { driver_->hurried = false; });
    try {
        transact(work);
        return true;
    } catch (const Failure& failure) {
        // Only Busy becomes false, after transact() has undone the work. Other failures go on to
        // the caller.
        if (failure.fault != Fault::Busy) throw;
        return false;
    }
}

std::unique_ptr<Lock> Connection::try_lock(const Path& file, const QString& name, bool shared) {
    const Path known = container(file).file;
    if (!driver_->try_lock(known, name, shared)) return nullptr;
    return std::make_unique<HeldLock>(driver_, known, name, shared);
}

void Connection::set_patience(std::chrono::milliseconds patience) {
    // Remembered as well as passed on, because start_driver() needs it when no container is open
    // yet.
    patience_ = patience;
    if (driver_) driver_->patience = patience;
}

}  // namespace vuk::db
