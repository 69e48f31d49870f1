/*
 * Runs SQL over one SQLite handle and turns engine errors into failures that name the blamed file.
 * `run` gets a statement from the cache through `prepared`, binds the parameters and leaves the
 * stepping to `step_through`, which feeds the reader and counts changes; `run_script` shares that
 * last step but keeps its statements out of the cache. The dialect names a collation and a sum
 * that exist only on handles where the constructor has registered them. Below SQL, `raw` and
 * `read_bytes` reach the open file itself.
 */
#include "platform/db/engine/sqlite_file.h"

#include <QScopeGuard>
#include <cerrno>

#include "platform/db/engine/faults.h"

namespace vuk::db {

namespace {

// When the cache holds this many statements, the next new text empties it as a whole, so no order
// of use has to be kept.
constexpr std::size_t most_statements = 500;

// SQLite has no exact fractions, so they are kept as text. The collation and the sum carry the names that the
// `sqlite3` shell gives to its own, which lets it read, compare and change these columns too.
QString column_type(const FieldDef& field) {
    // SQLite derives a column's affinity from words inside its type. `TEXT` in `DECIMAL_TEXT`
    // keeps the digits as written, where a plain `DECIMAL` would be numeric and turn "0.10" into
    // the floating number 0.1.
    switch (field.storage) {
        case Storage::Text: return QString("VARCHAR(%1)").arg(field.width);
        case Storage::Memo: return "TEXT";
        case Storage::Date: return "DATE";
        case Storage::DateTime: return "TIMESTAMP";
        case Storage::Decimal:
            return QString("DECIMAL_TEXT(%1,%2) COLLATE decimal").arg(field.width).arg(field.decimals);
        default: return QString("INT(%1)").arg(field.width);
    }
}

/// upper() leaves the letters beyond ASCII as they are, so each of ours is replaced by its capital, the first letter
/// innermost. Every query that compares in any case asks for this text, so it is built in one buffer.
QString upper(const QString& expression) {
    const qsizetype letters = small_letters.size();
    QString sql;
    // Each letter adds 17 characters, 8 of them for `replace(`, and `upper()` adds 7, so the
    // buffer need not grow on the way.
    sql.reserve(expression.size() + letters * 18 + 8);
    for (qsizetype i = 0; i < letters; ++i) sql += QLatin1String("replace(");
    sql += QLatin1String("upper(");
    sql += expression;
    sql += u')';
    // The two alphabets are paired by position. For ą and ć the result is
    // replace(replace(upper(x),'ą','Ą'),'ć','Ć').
    for (qsizetype i = 0; i < letters; ++i) {
        sql += QLatin1String(",'");
        sql += small_letters[i];
        sql += QLatin1String("','");
        sql += capital_letters[i];
        sql += QLatin1String("')");
    }
    return sql;
}

Decimal decimal_of(const void* text, int size) {
    return from_cell(Storage::Decimal, {static_cast<const char*>(text), std::size_t(size)}).number();
}

int compare_decimals(void*, int size_a, const void* a, int size_b, const void* b) {
    // The order is by value, not by characters: "9" comes before "10", which a plain text
    // comparison would turn round.
    const auto order = decimal_of(a, size_a) <=> decimal_of(b, size_b);
    return order < 0 ? -1 : order > 0;
}

// SQLite hands out zeroed memory for the total, and all bits zero is a decimal128 zero too.
void add_decimal(sqlite3_context* context, int, sqlite3_value** values) {
    // The text is asked for before its size, because the first call may convert the value and the
    // second then counts the bytes of that form.
    const unsigned char* text = sqlite3_value_text(values[0]);
    if (auto* total = static_cast<Decimal*>(sqlite3_aggregate_context(context, sizeof(Decimal)))) {
        *total = (total->is_zero() ? Decimal() : *total) + decimal_of(text, sqlite3_value_bytes(values[0]));
    }
}

void give_decimal_sum(sqlite3_context* context) {
    // With size 0 nothing is allocated, so the pointer is null when no row was added, and the sum
    // of no rows is "0" rather than NULL. The text is a temporary, hence the copy that
    // SQLITE_TRANSIENT asks for.
    const auto* total = static_cast<Decimal*>(sqlite3_aggregate_context(context, 0));
    sqlite3_result_text(context, total ? total->text().toUtf8().constData() : "0", -1, SQLITE_TRANSIENT);
}

Fault fault_of(sqlite3* handle) {
    const QByteArray message = sqlite3_errmsg(handle);
    switch (sqlite3_errcode(handle)) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Fault::Busy;
        case SQLITE_FULL: return Fault::DiskFull;
        case SQLITE_READONLY: return Fault::ReadOnly;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Fault::Damaged;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return Fault::AccessDenied;
        case SQLITE_IOERR: {
            // The error code says only that input or output failed; the system's own error number
            // tells a full disk from other causes.
            const int cause = sqlite3_system_errno(handle);
            return cause == ENOSPC || cause == EFBIG ? Fault::DiskFull : Fault::WriteFailed;
        }
        default:
            // SQLite reports a missing table, column or index under its general error code, so
            // only the message tells them apart. `run` tries again on Structure alone.
            return message.startsWith("no such ") || message.contains("has no column") ? Fault::Structure
                                                                                       : Fault::Internal;
    }
}

}  // namespace

const Dialect& sqlite_dialect() {
    // In `create_index` the schema stands before the index name, since SQLite takes a bare table
    // name after ON.
    static const Dialect dialect{.numbered_parameters = false,
                                 .column_type = column_type,
                                 .upper = upper,
                                 .empty_date = "",
                                 .date_as_time_stamp = "coalesce(datetime(%1), '')",
                                 .position_function = "instr",
                                 .sum_function = "decimal_sum",
                                 .tag_recno = "recno",
                                 .create_index = "CREATE INDEX %1.%2 ON %3 (%4)",
                                 .indexed_by = " INDEXED BY %1"};
    return dialect;
}

SqliteFile::SqliteFile(const Path& file, int flags) : blamed(file) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.native().toUtf8().constData(), &opened, flags, nullptr);
    // A failed open usually leaves a handle too. It is owned before the status is looked at, so
    // that `fail` can read its message and it is closed afterwards.
    handle_.reset(opened);
    if (status != SQLITE_OK) fail();
    // Otherwise the quoted name of a missing column would be taken for a text.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_create_collation(opened, "decimal", SQLITE_UTF8, nullptr, compare_decimals);
    sqlite3_create_function(opened, "decimal_sum", 1, SQLITE_UTF8, nullptr, nullptr, add_decimal, give_decimal_sum);
}

// Reads the error of the latest call on the handle, so nothing else may be called on it between
// the error and this.
void SqliteFile::fail() const { throw engine_failure(fault_of(handle()), sqlite3_errmsg(handle()), blamed.native()); }

sqlite3_stmt* SqliteFile::prepared(const Sql& sql) {
    // The cache owns what is returned; the pointer lasts until its entry is replaced, erased or
    // cleared.
    if (const auto found = statements_.find(sql.text); found != statements_.end()) return found->second.get();
    if (statements_.size() >= most_statements) statements_.clear();
    sqlite3_stmt* statement = nullptr;
    const auto prepare = [&](const QString& text) {
        return sqlite3_prepare_v2(handle(), text.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK;
    };
    if (prepare(sql.text)) return statements_.try_emplace(sql.text, statement, sqlite3_finalize).first->second.get();
    // A tag whose index is missing makes reading slow, not impossible. This plan is kept only for the one use.
    if (sql.index.isEmpty() || sqlite3_errcode(handle()) != SQLITE_ERROR ||
        !prepare(QString(sql.text).remove(sql.dialect.indexed_by.arg(quoted(sql.index))))) {
        fail();
    }
    // The empty key holds the one statement prepared without its index. The next such statement
    // replaces it, and as the original text is not cached, the index is tried again at the next
    // use.
    return statements_.insert_or_assign(QString(), Statement(statement, sqlite3_finalize)).first->second.get();
}

int SqliteFile::step_through(sqlite3_stmt* statement, const RowReader& reader) {
    // Also runs when the reader throws. A statement left in the middle would refuse new parameters
    // and keep its read open.
    const auto reset = qScopeGuard([&] { sqlite3_reset(statement); });
    // A difference of totals gives 0 for a SELECT, where sqlite3_changes() would repeat the number
    // of an earlier statement.
    const sqlite3_int64 changed_before = sqlite3_total_changes64(handle());
    std::vector<std::string_view> cells;
    for (int status = sqlite3_step(statement); status != SQLITE_DONE; status = sqlite3_step(statement)) {
        if (status != SQLITE_ROW) fail();
        // Without a reader the rows are still stepped over, so that the statement runs to its end.
        if (!reader) continue;
        cells.resize(sqlite3_column_count(statement));
        for (int i = 0; i < int(cells.size()); ++i) {
            // A NULL comes as a null pointer of size 0, so a reader can tell it from an empty text
            // by `data()`. The views point into SQLite's memory and end with the next step.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            cells[i] = {text, std::size_t(sqlite3_column_bytes(statement, i))};
        }
        reader(cells);
    }
    return int(sqlite3_total_changes64(handle()) - changed_before);
}

int SqliteFile::run(const Sql& sql, const RowReader& reader) {
    const auto attempt = [&] {
        sqlite3_stmt* statement = prepared(sql);
        int position = 0;
        for (const QByteArray& parameter : sql.parameters) {
            // Positions start at 1. SQLite keeps a copy, so the statement does not depend on `sql`
            // living on.
            sqlite3_bind_text(statement, ++position, parameter.constData(), int(parameter.size()), SQLITE_TRANSIENT);
        }
        return step_through(statement, reader);
    };
    try {
        return attempt();
    } catch (const Failure& failure) {
        // The index may have been dropped since the statement was prepared.
        if (failure.fault != Fault::Structure || statements_.erase(sql.text) == 0) throw;
        return attempt();
    }
}

SqlResult SqliteFile::run_script(const QString& script) {
    SqlResult result;
    const QByteArray text = script.toUtf8();
    for (const char* rest = text.constData(); *rest != 0;) {
        sqlite3_stmt* next = nullptr;
        // Moves `rest` past the statement just prepared, so `text` must outlive the loop. A blank
        // or a comment gives no statement and is passed over.
        if (sqlite3_prepare_v2(handle(), rest, -1, &next, &rest) != SQLITE_OK) fail();
        if (!next) continue;
        const Statement statement(next, sqlite3_finalize);
        // Columns and rows are those of the last statement, while `changed` adds up over the whole
        // script.
        result.columns.clear();
        result.rows.clear();
        for (int i = 0; i < sqlite3_column_count(next); ++i) result.columns << sqlite3_column_name(next, i);
        result.changed += step_through(next, [&](Cells cells) {
            QStringList& row = result.rows.emplace_back();
            for (const std::string_view cell : cells) row << from_cell(Storage::Text, cell).text();
        });
    }
    return result;
}

sqlite3_file* SqliteFile::raw() const {
    sqlite3_file* file = nullptr;
    sqlite3_file_control(handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file);
    return file;
}

QByteArray SqliteFile::read_bytes(qint64 from, qint64 most) const {
    sqlite3_file* file = raw();
    sqlite3_int64 size = 0;
    int status = file->pMethods->xFileSize(file, &size);
    // Stops at the end of the file: of 100 bytes, from 90 with at most 50 gives 10, and from 120
    // gives none.
    QByteArray bytes(std::clamp<qint64>(size - from, 0, most), 0);
    if (!bytes.isEmpty()) status = file->pMethods->xRead(file, bytes.data(), int(bytes.size()), from);
    // When nothing was read, this is still the status of the size query.
    if (status != SQLITE_OK) throw engine_failure(Fault::WriteFailed, sqlite3_errstr(status), blamed.native());
    return bytes;
}

}  // namespace vuk::db
