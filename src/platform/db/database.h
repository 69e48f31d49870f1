// A workstation's connection to its containers, and the transactions in which it writes to them.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/base/path.h"
#include "platform/db/query.h"

namespace vuk::db {

class Connection;

/// One .DBC file: an SQLite database, or a few lines that name a PostgreSQL database and a schema in it.
class Container {
public:
    const Path& file() const { return file_; }
    bool has_table(const QString& name) const;

    template <RowStruct R>
    Table<R> table() const {
        return Table<R>(table(R::definition()));
    }
    /// A table that is laid out like R, read as R: `table_as<Odbiorcy, Dostawcy>()` lists the suppliers.
    template <RowStruct R, std::derived_from<R> Like>
    Table<R> table_as() const {
        static_assert(sizeof(Like) == sizeof(R), "the table has fields that R lacks");
        return Table<R>(table(Like::definition()));
    }
    AnyQuery table(const TableDef& definition) const;

    const std::shared_ptr<Connection>& connection() const { return connection_; }

private:
    friend class Database;
    Container(std::shared_ptr<Connection> connection, Path file)
        : connection_(std::move(connection)), file_(std::move(file)) {}

    std::shared_ptr<Connection> connection_;
    Path file_;
};

/// The right to write, for as long as Database::write runs. No other workstation writes meanwhile, so what is read
/// inside it stays true until its end. Every operation returns the row as it was stored.
class Tx {
public:
    Tx(const Tx&) = delete;
    Tx& operator=(const Tx&) = delete;

    /// Appends `row` under the next record number.
    template <RowStruct R>
    R insert(const Table<R>& table, std::type_identity_t<R> row) {
        insert_row(table.any(), row);
        return row;
    }

    /// Reads `row` afresh, lets `edit` change it and writes the fields that it changed.
    template <RowStruct R, class Edit>
    R change(const R& row, Edit&& edit) {
        R stored;
        reread(row, stored);
        R edited = stored;
        edit(edited);
        write_changes(stored, edited);
        return edited;
    }

    /// Writes the fields in which `edited` differs from `loaded`. What others changed in other fields survives.
    template <RowStruct R>
    R save(const R& loaded, R edited) {
        write_changes(loaded, edited);
        reread(loaded, edited);
        return edited;
    }

    /// Changes each row of `rows`, and says how many there were.
    template <RowStruct R, class Edit>
    int change_all(const Query<R>& rows, Edit&& edit) {
        const std::vector<R> found = rows.all();
        for (const R& stored : found) {
            R edited = stored;
            edit(edited);
            write_changes(stored, edited);
        }
        return static_cast<int>(found.size());
    }

    /// The row as it is now, deleted or not.
    template <RowStruct R>
    R fresh(const R& row) {
        R stored;
        reread(row, stored);
        return stored;
    }

    /// Marks a row as deleted, or takes the mark off.
    void remove(const Row& row);
    void restore(const Row& row);
    template <RowStruct R>
    int remove_all(const Query<R>& rows) {
        return remove_rows(rows.any());
    }
    /// Empties the table for good; record numbers start from 1 again.
    template <RowStruct R>
    void clear(const Table<R>& table) {
        clear_table(table.any());
    }

    // The same for code that knows the table only at run time.
    void insert_row(const AnyQuery& table, Row& row);
    /// Stores `row` with its own record number and deleted mark, as an import must.
    void insert_numbered(const AnyQuery& table, Row& row);
    void write_changes(const Row& before, Row& after);
    void reread(const Row& row, Row& into);
    int remove_rows(const AnyQuery& rows);
    void clear_table(const AnyQuery& table);

private:
    friend class Database;
    explicit Tx(Connection& connection) : connection_(connection) {}

    Connection& connection_;
};

/// A named lock, held until this is destroyed or its process dies.
class Lock {
public:
    virtual ~Lock() = default;
};

class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Cheap: the file is attached when a table of it is first used. Fails when the file is missing, is of an unknown
    /// kind, or cannot share a transaction with the containers opened before.
    Container open(const Path& file);
    /// As `open`, but nothing when there is no such file.
    std::optional<Container> find(const Path& file);

    /// Runs `work(tx)` as one transaction and returns what it returns. An exception undoes it. Called inside another
    /// write, it is a part of that one. It waits a few seconds for its turn, then fails with Fault::Busy.
    /// Keep it short: no dialog, printer, network or outside program.
    template <class Work>
    auto write(Work&& work) {
        using Result = std::invoke_result_t<Work&, Tx&>;
        if constexpr (std::is_void_v<Result>) {
            transact(work);
        } else {
            std::optional<Result> result;
            transact([&](Tx& tx) { result.emplace(work(tx)); });
            return std::move(*result);
        }
    }

    /// For housekeeping that must never make the user wait: false at once when another workstation is writing.
    bool write_if_free(const std::function<void(Tx&)>& work);

    /// Null when another workstation holds the lock.
    std::unique_ptr<Lock> try_lock(const Container& container, const QString& name);
    /// Many may hold a shared lock; while any does, `try_lock` of that name fails for the other workstations.
    std::unique_ptr<Lock> try_lock_shared(const Container& container, const QString& name);

    /// How long a writer waits for its turn.
    void set_patience(std::chrono::milliseconds patience);

private:
    void transact(const std::function<void(Tx&)>& work);

    std::shared_ptr<Connection> connection_;
};

/// True while this thread is inside Database::write. The form kit opens no window then.
bool in_transaction();

}  // namespace vuk::db
