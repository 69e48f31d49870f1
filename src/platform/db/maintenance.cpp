// The part of maintenance.h that deals with whole containers.
#include "platform/db/maintenance.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUuid>

#include "platform/db/engine/row_writer.h"
#include "platform/db/engine/sqlite_file.h"

namespace vuk::db {

namespace {

void require_absent(const Path& file) {
    if (file.exists()) throw Failure(Fault::WriteFailed, "Plik " + file.shown() + " już istnieje.");
}

/// Has `fill` make the container under another name, so that nobody ever meets it half made.
void create_file(const Path& file, const std::function<void(const Path& draft)>& fill) {
    // Spares the work of `fill` when the name is taken. A file that appears in the meantime is not
    // overwritten either, because QFile::rename refuses an existing target.
    require_absent(file);
    file.parent().make_folder();
    // The draft lies in the target's own folder, so the final rename does not have to copy between
    // file systems.
    const Path draft(file.native() + "." + QUuid::createUuid().toString(QUuid::Id128));
    // Clears the draft away when `fill` throws or the rename fails; after a successful rename
    // nothing is left under this name.
    const auto tidy = qScopeGuard([&] { QFile::remove(draft.native()); });
    fill(draft);
    if (QFile made(draft.native()); !made.rename(file.native())) throw write_failure(file, made);
}

bool has_schema(Connection& connection, const QString& schema) {
    return !connection.texts(connection.sql("SELECT 1 FROM pg_namespace WHERE nspname = ").bind(schema)).isEmpty();
}

/// Inside a write. What the user must go to when the role may not is the server, not the container's file.
void make_schema(const Container& container, const QString& schema, const QString& why_needed = {}) {
    Connection& connection = *container.connection();
    // Role and server are asked for before the attempt: once CREATE SCHEMA fails, PostgreSQL
    // refuses further queries in the same transaction, and the message could not be put together.
    const QString role = connection.texts(connection.sql("SELECT current_user")).value(0);
    const QString server = connection.driver().whereabouts();
    try {
        connection.run("CREATE SCHEMA " + connection.schema(container.file()));
    } catch (const Failure& failure) {
        if (failure.fault != Fault::AccessDenied) throw;
        throw Failure(failure.fault, why_needed + "Nie mogę założyć schematu " + schema + " (" + server + "): rola „" +
                                         role +
                                         "” nie ma prawa zakładania schematów w tej bazie (GRANT CREATE ON DATABASE).");
    }
}

/// Makes the schema and has `fill` fill it in the same transaction, reaching it through `file`, a scratch file that
/// messages call `shown`: the container that the user knows.
void create_schema(const Path& file, const Path& shown, const PostgresAddress& address,
                   const std::function<void(const Container&)>& fill) {
    make_postgres_driver(address.conninfo);  // refuses a password before it can reach the disk
    file.write(postgres_container_text(address));
    // A Database of its own gives the schema its own transaction, apart from any that the caller
    // holds.
    Database database;
    const Container container = database.open(file);
    try {
        database.write([&](Tx&) {
            // Without this question an existing schema would surface as the server's error from
            // CREATE SCHEMA instead of this message.
            if (has_schema(*container.connection(), address.schema)) {
                throw Failure(Fault::WriteFailed, "Na serwerze jest już schemat " + address.schema + ".");
            }
            make_schema(container, address.schema);
            fill(container);
        });
    } catch (const Failure& failure) {
        if (shown == file) throw;
        // The user never chose the scratch name, so each mention of it gives way to the file they
        // know. The kind of failure and its place stay the same.
        throw Failure(failure.fault, failure.message().replace(file.native(), shown.native()), failure.where);
    }
}

void copy_table(const Container& source, const Container& target, const QString& name, const Tables& defined) {
    // The layout comes from what is stored, not from the definition, so fields that the definition
    // lacks are copied too.
    const TableDef table{name, stored_fields(source, name)};
    create_table(target, table);
    // Rows go in before the tags are made, so each index is built once over the full table instead
    // of growing row by row. A table without a definition is copied without tags.
    copy_rows(source.table(table), target.table(table));
    if (const auto found = std::ranges::find(defined, name, &TableDef::name); found != defined.end()) {
        for (const TagDef& tag : (*found)->tags) create_tag(target, table, tag);
    }
    // A freshly filled table has no statistics yet, and PostgreSQL would plan its first queries
    // from guesses.
    target.connection()->run("ANALYZE " + target.connection()->table(target.file(), name));
}

bool is_sqlite(const Container& container) {
    return container.connection()->container(container.file()).kind == ContainerKind::Sqlite;
}

}  // namespace

ContainerKind container_kind(const Path& file) { return inspect_container(file).kind; }

void create_container(const Path& file, const Tables& tables) {
    create_file(file, [&](const Path& draft) {
        // The handle is a temporary, closed at the end of this statement and before the Database
        // opens the draft. Turning `synchronous` off ends with it, as that setting belongs to the
        // connection. A new SQLite file has no bytes until the first write, which setting
        // `user_version` brings about.
        SqliteFile(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
            .run_script("PRAGMA synchronous = OFF; PRAGMA user_version = 1");
        Database database;
        const Container container = database.open(draft);
        database.write([&](Tx&) {
            for (const TableDef* table : tables) create_table(container, *table);
        });
    });
}

void create_container(const Path& file, const Tables& tables, const PostgresAddress& address) {
    create_file(file, [&](const Path& draft) {
        // The schema is committed before the draft gets its final name, so the file appears only
        // once the schema it points to is complete.
        create_schema(draft, file, address, [&](const Container& container) {
            for (const TableDef* table : tables) create_table(container, *table);
        });
    });
}

bool create_missing_schema(const Container& container) {
    const std::optional<PostgresAddress> address = postgres_address(container.file());
    if (!address) return false;
    bool made = false;
    container.connection()->transact([&] {
        // Leaves only the lambda: `made` stays false, and the caller learns that there was nothing
        // to do.
        if (has_schema(*container.connection(), address->schema)) return;
        make_schema(container, address->schema, "Na serwerze nie ma schematu " + address->schema + ". ");
        made = true;
    });
    return made;
}

std::optional<PostgresAddress> postgres_address(const Path& file) {
    const ContainerFile container = inspect_container(file);
    return container.kind == ContainerKind::Postgres ? std::optional(container.address) : std::nullopt;
}

void copy_to_postgres(const Container& source, const Tables& tables, const PostgresAddress& address,
                      const TableProgress& progress) {
    // The pointer file lives here only while the tables are copied and goes with the folder, so
    // the new schema is all that remains.
    const QTemporaryDir scratch;
    // Holding the source's turn to write keeps its tables in agreement while they are read.
    source.connection()->transact([&] {
        // Two transactions are nested, the source's outside and the target's inside. A failure in
        // any table undoes the whole new schema.
        create_schema(Path(scratch.filePath(source.file().name())), source.file(), address,
                      [&](const Container& target) {
                          for (const QString& name : table_names(source)) {
                              if (progress) progress(name);
                              copy_table(source, target, name, tables);
                          }
                      });
    });
}

void point_to_postgres(const Path& file, const PostgresAddress& address) {
    make_postgres_driver(address.conninfo);  // refuses a password
    // Whether the server has the schema is not asked here, so it should be filled before the file
    // is switched to it.
    file.write(postgres_container_text(address));
}

void drop_postgres_schema(const PostgresAddress& address) {
    const auto driver = make_postgres_driver(address.conninfo);
    // Works from the address alone, without a container file, so it also serves while the file
    // still holds SQLite. A schema that is already gone is no failure.
    driver->run(Sql(driver->dialect(), "DROP SCHEMA IF EXISTS " + quoted(address.schema) + " CASCADE"), {});
}

QStringList check_integrity(const Container& container) {
    Connection& connection = *container.connection();
    try {
        if (is_sqlite(container)) {
            const QStringList findings =
                connection.texts(connection.sql("PRAGMA " + connection.schema(container.file()) + ".integrity_check"));
            // SQLite answers a sound file with the single row "ok", which must not be shown as a
            // finding.
            return findings == QStringList{"ok"} ? QStringList() : findings;
        }
        // The server checks each page that it reads.
        for (const QString& table : table_names(container)) {
            // Turning whole rows into text makes the server fetch every column, also long values
            // stored apart from the row, which a count would leave unread. `max` keeps the answer
            // to one row.
            connection.run("SELECT max(length(whole.*::text)) FROM " + connection.table(container.file(), table) +
                           " AS whole");
        }
        return {};
    } catch (const Failure& failure) {
        // Damage that stops the reading is itself the finding, so the list then holds that one
        // message. Other faults, such as a lost connection, say nothing about the container's
        // health.
        if (failure.fault != Fault::Damaged) throw;
        return {failure.message()};
    }
}

void compact(const Container& container) {
    Connection& connection = *container.connection();
    if (is_sqlite(container)) {
        Database alone;  // VACUUM needs room to attach a file of its own
        alone.open(container.file()).connection()->run("VACUUM");
        return;
    }
    for (const QString& table : table_names(container)) {
        // PostgreSQL refuses VACUUM inside a transaction, so each table is handled by a statement
        // of its own.
        connection.run("VACUUM ANALYZE " + connection.table(container.file(), table));
    }
}

SqlResult run_sql(const Container& container, const QString& script) {
    Database database;
    const Container own = database.open(container.file());
    try {
        return database.write([&](Tx&) { return own.connection()->driver().run_script(script); });
    } catch (const Failure& failure) {
        // These faults are put down to the typed text. On SQLite a syntax error arrives as
        // Internal and an unknown table as Structure. A busy or full database is not the typist's
        // mistake and keeps its own fault.
        const bool mistake = failure.fault == Fault::Internal || failure.fault == Fault::Structure ||
                             failure.fault == Fault::NumericOverflow;
        if (!mistake) throw;
        throw Refusal(failure.message());
    }
}

}  // namespace vuk::db
