// Making, checking, converting and repairing containers: what the structure tools and the command line are built from.
// Each change is all or nothing, and inside Database::write it is a part of that transaction unless it says otherwise.
#pragma once

#include <QStringList>

#include "platform/db/database.h"

namespace vuk::db {

using Tables = std::vector<const TableDef*>;
/// Told the name of each table as work on it begins.
using TableProgress = std::function<void(const QString& table)>;

// Containers

enum class ContainerKind { Missing, Sqlite, Postgres, Unknown };

/// A libpq connection string, which must hold no password, and the schema that is the container.
struct PostgresAddress {
    QString conninfo;
    QString schema;
};

ContainerKind container_kind(const Path& file);
/// Nothing unless the file points to PostgreSQL.
std::optional<PostgresAddress> postgres_address(const Path& file);

/// Makes the file, and its folder, with these tables and their tags. Fails when the file or the schema exists.
void create_container(const Path& file, const Tables& tables);
void create_container(const Path& file, const Tables& tables, const PostgresAddress& address);

/// Copies every table of a container as it is stored into a new schema, with the tags that `tables` define for it.
/// It works on a connection of its own and leaves the source as it is.
void copy_to_postgres(const Container& source, const Tables& tables, const PostgresAddress& address,
                      const TableProgress& progress = {});
/// Replaces `file` with one that names the schema. Move the SQLite file aside first, to keep it.
void point_to_postgres(const Path& file, const PostgresAddress& address);
/// Makes the schema that a PostgreSQL container names and the server lacks, empty, as a missing SQLite file is made
/// anew. False when there was nothing to make.
bool create_missing_schema(const Container& container);
/// Erases a schema with all its tables: the way back from a move that failed on a later container.
void drop_postgres_schema(const PostgresAddress& address);

// Tables

/// By name.
QStringList table_names(const Container& container);
/// The fields as they are stored, without offsets; none when there is no such table.
std::vector<FieldDef> stored_fields(const Container& container, const QString& table);
/// True when the stored table has just the defined fields, by name, type, width and decimals, in their order.
bool has_structure(const Container& container, const TableDef& table);

/// With its tags.
void create_table(const Container& container, const TableDef& table);
void drop_table(const Container& container, const QString& table);
/// Gives a stored table the defined layout and tags. Fields are matched by name: a new one is empty, one that is no
/// longer defined is dropped. Record numbers and deleted marks stay. A number that no longer fits is a failure.
void convert_table(const Container& container, const TableDef& table);
/// The stored text fields, by name, that the definition makes wider; each as the definition has it.
std::vector<FieldDef> narrower_text_fields(const Container& container, const TableDef& table);
/// Gives those fields the defined width where they stand. Every row keeps its record number, its deleted mark and all
/// that it holds, and every other field and every tag stay as stored, also those that the definition lacks. A table
/// whose text fields are all wide enough is left alone.
void widen_text_fields(const Container& container, const TableDef& table);
/// Erases the deleted rows for good. The others keep their numbers, and the last row stays even when it is deleted,
/// so that no record number is given out twice.
void pack_table(const Container& container, const QString& table);

/// Appends the rows that `next` gives until it gives null, much faster than one by one, and says how many there were.
/// A row keeps its deleted mark, and its record number unless that is 0.
int insert_rows(const AnyQuery& table, const std::function<Row*()>& next);

template <RowStruct R>
int insert_rows(const Table<R>& table, std::vector<R> rows) {
    auto row = rows.begin();
    return insert_rows(table.any(), [&]() -> Row* { return row == rows.end() ? nullptr : &*row++; });
}

// Tags

/// The names of the table's tags that have an index.
QStringList stored_tags(const Container& container, const QString& table);
/// Does nothing when the tag is there already.
void create_tag(const Container& container, const TableDef& table, const TagDef& tag);
/// Drops every tag of the table, defined or not.
void drop_tags(const Container& container, const QString& table);
/// Leaves exactly the defined tags, freshly built.
void rebuild_tags(const Container& container, const TableDef& table);

// Health. None of these may be called inside a write.

/// What the engine finds wrong, in its own words; empty for a sound container.
QStringList check_integrity(const Container& container);
/// Gives the room of erased rows back to the disk.
void compact(const Container& container);

struct FileCopy {
    Path source;
    Path target;
};

/// Copies SQLite containers as they all stood at one moment: while the copies are made, no workstation commits to
/// any of them, and those that want to wait for their turn. No target may exist. On failure no copy is left.
void copy_at_once(const std::vector<FileCopy>& copies);

/// Erases the super-journals in `folder` that no journal needs any more, and returns them. Such a file lists the
/// journals of a commit to several SQLite files, and serves while one of them is there. So each listed journal is first
/// rolled back by a read of its file, as the next reader would, and a list whose journals are all gone is erased.
/// Only while no other process writes to these files: a commit under way writes its list before its journals name it.
std::vector<Path> remove_spent_super_journals(const Path& folder);

/// Copies a damaged SQLite file to `backup`, rebuilds what can be read of it into a new file, and puts that in its
/// place once it has passed the integrity check. Returns the tables in which rows may have been lost. On failure the
/// file is as it was. Every Database that had it open must open it again.
QStringList repair_container(const Path& file, const Path& backup);

// The console

struct SqlResult {
    /// Of the last statement.
    QStringList columns;
    std::vector<QStringList> rows;
    /// The rows that the statements inserted, changed or erased.
    int changed = 0;
};

/// Runs SQL that a person typed, as one transaction on a connection of its own. Plain table names mean the
/// container's. A mistake in it is a Refusal with the engine's explanation.
SqlResult run_sql(const Container& container, const QString& script);

}  // namespace vuk::db
