// An open SQLite handle with its prepared statements.
#pragma once

#include <sqlite3.h>

#include <unordered_map>

#include "platform/db/engine/driver.h"

namespace vuk::db {

const Dialect& sqlite_dialect();

class SqliteFile {
public:
    explicit SqliteFile(const Path& file, int flags = SQLITE_OPEN_READWRITE);

    sqlite3* handle() const { return handle_.get(); }
    int run(const Sql& sql, const RowReader& reader = {});
    int run(const QString& text, const RowReader& reader = {}) { return run(Sql(sqlite_dialect(), text), reader); }
    SqlResult run_script(const QString& script);

    /// The file itself, below SQL. Its bytes must be read through here: on POSIX systems, closing any other
    /// descriptor of a file drops all the locks that the process holds on it.
    sqlite3_file* raw() const;
    QByteArray read_bytes(qint64 from, qint64 most) const;

    /// The file that failures name.
    Path blamed;

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    sqlite3_stmt* prepared(const Sql& sql);
    int step_through(sqlite3_stmt* statement, const RowReader& reader);
    [[noreturn]] void fail() const;

    std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> handle_{nullptr, sqlite3_close_v2};
    std::unordered_map<QString, Statement> statements_;
};

}  // namespace vuk::db
