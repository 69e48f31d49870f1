// Containers as SQLite files on one handle. The first one opened is the handle's main file, beside which SQLite keeps
// the journal that makes a commit to several files atomic; the others are attached while they are in use.
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QScopedValueRollback>
#include <thread>

#include "platform/db/engine/faults.h"
#include "platform/db/engine/sqlite_file.h"

namespace vuk::db {

namespace {

using SteadyClock = std::chrono::steady_clock;

/// A writer starts by locking this many of the containers that it opened first, all or none. Workstations that have
/// one of those in common take turns, so they cannot deadlock over the containers that they lock later.
constexpr std::size_t gate_size = 3;

/// Short and uneven, so that no waiting workstation is always the late one.
void wait_a_moment() {
    std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(200, 2000)));
}

/// A named lock is SQLite's own lock on an empty file, which works between the handles of one process too.
class LockFile {
public:
    explicit LockFile(const Path& file) : file_(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {}

    bool take(bool shared) {
        // Two workstations that ask at the same instant can refuse each other.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (raise(SQLITE_LOCK_SHARED) &&
                (shared || (raise(SQLITE_LOCK_RESERVED) && raise(SQLITE_LOCK_EXCLUSIVE)))) {
                ++(shared ? sharers_ : owners_);
                return true;
            }
            settle();
            wait_a_moment();
        }
        return false;
    }
    void give_back(bool shared) {
        --(shared ? sharers_ : owners_);
        settle();
    }
    bool held() const { return sharers_ + owners_ > 0; }

private:
    bool raise(int level) { return file_.raw()->pMethods->xLock(file_.raw(), level) == SQLITE_OK; }
    void settle() {
        if (owners_ == 0) file_.raw()->pMethods->xUnlock(file_.raw(), held() ? SQLITE_LOCK_SHARED : SQLITE_LOCK_NONE);
    }

    SqliteFile file_;
    int sharers_ = 0;
    int owners_ = 0;
};

class SqliteDriver : public Driver {
public:
    const Dialect& dialect() const override { return sqlite_dialect(); }

    bool add(const ContainerFile& container) override {
        const Member* known = find(container.file);
        if (!known)
            members_.push_back({container.file, members_.empty() ? "main" : "c" + QString::number(members_.size())});
        if (known && !writing_ && was_replaced(*known)) close();
        return true;
    }

    QString schema(const Path& file) override {
        Member& member = *find(file);
        attach(member);
        if (writing_) lock(member);
        return member.schema;
    }

    /// Outside a write, a statement that failed has changed nothing, so a journal caught in another process's
    /// rollback is waited for like a lock. Inside one, the write around it is undone instead.
    int run(const Sql& sql, const RowReader& reader) override {
        const auto deadline = SteadyClock::now() + (hurried ? 0ms : patience);
        for (;; wait_a_moment()) {
            try {
                return handle().run(sql, reader);
            } catch (const Failure&) {
                if (writing_ || !journal_was_in_use() || SteadyClock::now() >= deadline) throw;
            }
        }
    }
    SqlResult run_script(const QString& script) override { return handle().run_script(script); }

    void begin() override {
        const auto deadline = SteadyClock::now() + (hurried ? 0ms : patience);
        for (;; wait_a_moment()) {
            try {
                return lock_gate();
            } catch (const Failure& failure) {
                const bool in_use = failure.fault == Fault::Busy || journal_was_in_use();
                rollback();
                if (!in_use || SteadyClock::now() >= deadline) throw;
            }
        }
    }

    void commit() override {
        const QScopedValueRollback wait_for_readers(hurried, false);
        handle().run("COMMIT");
        end_transaction();
    }

    void rollback() noexcept override {
        if (handle_) sqlite3_exec(handle_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        end_transaction();
        // SQLite keeps a file that it could open only for reading so. The next write opens it again, so that a file
        // that was made writable meanwhile takes it.
        if (handle_ && std::ranges::any_of(members_, [&](const Member& member) {
                return (member.attached || &member == &members_.front()) &&
                       sqlite3_db_readonly(handle_->handle(), member.schema.toUtf8().constData()) == 1;
            })) {
            close();
        }
    }

    bool try_lock(const Path& file, const QString& name, bool shared) override {
        const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
        const Path folder = (file.parent() / (file.stem() + ".LCK")).make_folder();
        const auto lock = locks_.try_emplace({file, name}, Path(folder.native() + "/" + digest)).first;
        const bool taken = lock->second.take(shared);
        if (!lock->second.held()) locks_.erase(lock);
        return taken;
    }

    void unlock(const Path& file, const QString& name, bool shared) noexcept override {
        const auto lock = locks_.find({file, name});
        lock->second.give_back(shared);
        if (!lock->second.held()) locks_.erase(lock);
    }

    Sql list_tables(const Path& file, const QString& name) override {
        Sql sql(dialect(), "SELECT name FROM " + schema(file) + ".sqlite_master WHERE type = 'table' AND name ");
        if (name.isEmpty()) return sql << "NOT GLOB 'sqlite_*' ORDER BY name";
        return (sql << "= ").bind(name);
    }

    Sql list_columns(const Path& file, const QString& table) override {
        Sql sql(dialect(), "SELECT name, type FROM pragma_table_info(");
        return (sql.bind(table) << ", ").bind(schema(file)) << ") ORDER BY cid";
    }

    Sql list_indexes(const Path& file, const QString& table) override {
        return Sql(dialect(), "SELECT name FROM " + schema(file) +
                                  ".sqlite_master WHERE type = 'index' AND sql IS NOT NULL AND tbl_name = ")
            .bind(table);
    }

private:
    struct Member {
        Path file;
        QString schema;
        bool attached = false;
        bool locked = false;
        qint64 last_use = 0;
    };

    Member* find(const Path& file) {
        const auto found = std::ranges::find(members_, file, &Member::file);
        return found == members_.end() ? nullptr : &*found;
    }

    SqliteFile& handle() {
        if (!handle_) {
            handle_.emplace(members_.front().file);
            sqlite3_busy_handler(handle_->handle(), keep_waiting, this);
        }
        return *handle_;
    }

    /// SQLite fails to open a journal that another process deletes under it, as when two processes roll back the
    /// same killed commit of several files. The moment passes as a lock does, and a retry finds the files as the other
    /// process left them. The handle itself was open, so the failure was not about the container's own file.
    bool journal_was_in_use() const {
        return handle_ && sqlite3_errcode(handle_->handle()) == SQLITE_CANTOPEN && members_.front().file.is_file();
    }

    static int keep_waiting(void* driver, int attempts) {
        auto& self = *static_cast<SqliteDriver*>(driver);
        if (attempts == 0) self.waiting_since_ = SteadyClock::now();
        if (self.hurried || SteadyClock::now() - self.waiting_since_ >= self.patience) return 0;
        wait_a_moment();
        return 1;
    }

    bool was_replaced(const Member& member) {
        int moved = 0;
        if (member.attached) {
            sqlite3_file_control(handle().handle(), member.schema.toUtf8().constData(), SQLITE_FCNTL_HAS_MOVED, &moved);
        }
        return moved != 0;
    }

    void close() {
        handle_.reset();
        for (Member& member : members_) member.attached = false;
    }

    // Files are left with SQLite's defaults, the rollback journal and synchronous=FULL. WAL would not commit several
    // files as one.
    void attach(Member& member) {
        member.last_use = ++uses_;
        if (!member.attached && &member != &members_.front()) {
            make_room();
            handle().blamed = member.file;
            handle().run(Sql(dialect(), "ATTACH ").bind(member.file.native()) << " AS " << member.schema);
        }
        handle().blamed = member.file;
        member.attached = true;
    }

    void make_room() {
        int attached = 0;
        Member* oldest = nullptr;
        for (Member& member : std::span(members_).subspan(1)) {
            attached += member.attached;
            if (member.attached && !member.locked && (!oldest || member.last_use < oldest->last_use)) oldest = &member;
        }
        if (attached < sqlite3_limit(handle().handle(), SQLITE_LIMIT_ATTACHED, -1)) return;
        if (!oldest) throw Failure(Fault::Structure, "Jedna operacja nie może objąć tylu baz danych naraz.");
        handle().run("DETACH " + oldest->schema);
        oldest->attached = false;
    }

    /// Takes one file's write lock. BEGIN IMMEDIATE would take that of every attached file, and none of them could
    /// then make room for another. The pragma changes nothing in a file without auto-vacuum.
    void lock(Member& member) {
        if (member.locked) return;
        try {
            handle().run("PRAGMA " + member.schema + ".incremental_vacuum");
        } catch (const Failure& failure) {
            if (failure.fault != Fault::ReadOnly) throw;  // such a file may still be read
        }
        member.locked = true;
    }

    void lock_gate() {
        const QScopedValueRollback no_waiting(hurried, true);
        const auto gate = std::span(members_).first(std::min(gate_size, members_.size()));
        for (Member& member : gate) {
            try {
                attach(member);
            } catch (const Failure& failure) {
                // A container that is gone or damaged stops only the writes that use it.
                if (failure.fault == Fault::Busy) throw;
            }
        }
        handle().run("BEGIN");
        writing_ = true;
        for (Member& member : gate) {
            if (member.attached) schema(member.file);
        }
    }

    void end_transaction() {
        writing_ = false;
        for (Member& member : members_) member.locked = false;
    }

    std::vector<Member> members_;
    std::optional<SqliteFile> handle_;
    std::map<std::pair<Path, QString>, LockFile> locks_;
    bool writing_ = false;
    qint64 uses_ = 0;
    SteadyClock::time_point waiting_since_;
};

}  // namespace

std::shared_ptr<Driver> make_sqlite_driver() { return std::make_shared<SqliteDriver>(); }

}  // namespace vuk::db
