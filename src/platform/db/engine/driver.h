// What an engine must provide. Everything above this interface is the same for SQLite and PostgreSQL.
#pragma once

#include <span>

#include "platform/db/engine/dialect.h"
#include "platform/db/maintenance.h"

namespace vuk::db {

/// One row of a result, as text; valid until the reader returns. A reader must not use the connection.
using Cells = std::span<const std::string_view>;
using RowReader = std::function<void(Cells)>;

/// What a .DBC file says about itself.
struct ContainerFile {
    /// With links resolved, so that one file has one name.
    Path file;
    ContainerKind kind = ContainerKind::Missing;
    PostgresAddress address;
};

ContainerFile inspect_container(const Path& file);
QByteArray postgres_container_text(const PostgresAddress& address);

class Driver {
public:
    virtual ~Driver() = default;

    virtual const Dialect& dialect() const = 0;
    /// Makes a container known, anew if its file was replaced. False when it lies on another server.
    virtual bool add(const ContainerFile& container) = 0;
    /// Readies a known container for the next statement, and gives the quoted name of its schema.
    virtual QString schema(const Path& file) = 0;
    /// Runs one statement to its end, and says how many rows it changed.
    virtual int run(const Sql& sql, const RowReader& reader) = 0;
    /// Runs statements that a person typed, on the only container known.
    virtual SqlResult run_script(const QString& script) = 0;

    /// Starts a transaction as the only writer.
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() noexcept = 0;

    virtual bool try_lock(const Path& file, const QString& name, bool shared) = 0;
    virtual void unlock(const Path& file, const QString& name, bool shared) noexcept = 0;

    /// Queries for the names of the tables (all, or the one so named), the names and types of a table's columns,
    /// and the names of its indexes.
    virtual Sql list_tables(const Path& file, const QString& name) = 0;
    virtual Sql list_columns(const Path& file, const QString& table) = 0;
    virtual Sql list_indexes(const Path& file, const QString& table) = 0;

    /// For a message: the server, its port and the database, as the session reached them. Empty for a file.
    virtual QString whereabouts() { return {}; }

    /// How long a statement waits for other workstations.
    std::chrono::milliseconds patience{5000};
    /// While set, the turn to write is not waited for at all.
    bool hurried = false;
};

std::shared_ptr<Driver> make_sqlite_driver();
std::shared_ptr<Driver> make_postgres_driver(const QString& conninfo);

}  // namespace vuk::db
