// The one connection behind a Database: it picks the driver and nests transactions.
#pragma once

#include <map>

#include "platform/base/failure.h"
#include "platform/db/engine/driver.h"

namespace vuk::db {

class Connection : public std::enable_shared_from_this<Connection> {
public:
    /// Checks the file's kind, and that it can share a transaction with the containers opened before.
    void open(const Path& file);
    /// These open the container when it came from another connection.
    const ContainerFile& container(const Path& file);
    QString schema(const Path& file);
    QString table(const Path& file, const QString& name) { return schema(file) + u'.' + quoted(name); }

    /// There is a driver once a container has been opened.
    Driver& driver() { return *driver_; }
    Sql sql(QString text = {}) const { return Sql(driver_->dialect(), std::move(text)); }
    int run(const Sql& sql, const RowReader& reader = {});
    int run(const QString& text) { return run(sql(text)); }
    /// The first column of a result.
    QStringList texts(const Sql& sql);

    void transact(const std::function<void()>& work);
    bool transact_if_free(const std::function<void()>& work);
    std::unique_ptr<Lock> try_lock(const Path& file, const QString& name, bool shared);
    void set_patience(std::chrono::milliseconds patience);

    /// Sees every statement before it runs, and the outermost transaction's start and end as the texts "BEGIN" and
    /// "COMMIT", so that a measurement can replay the same work on the bare engine.
    std::function<void(const Sql&)> watcher;

private:
    void start_driver(const ContainerFile& container);
    void enter(int level);
    void undo(int level) noexcept;

    std::shared_ptr<Driver> driver_;
    std::map<Path, ContainerFile> containers_;
    std::optional<std::chrono::milliseconds> patience_;
    int depth_ = 0;
    /// A statement failed inside the transaction. Nothing more runs until the write that held it has been undone.
    std::optional<Failure> spoilt_;
};

/// A table in a container, as one workstation reaches it.
struct Place {
    std::shared_ptr<Connection> connection;
    Path file;
    const TableDef* definition = nullptr;

    QString sql_name() const { return connection->table(file, definition->name); }
};

}  // namespace vuk::db
