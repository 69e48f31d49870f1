// The part of maintenance.h that deals with tables and tags.
#include <QRegularExpression>

#include "platform/db/engine/expression.h"
#include "platform/db/engine/row_writer.h"
#include "platform/db/engine/select.h"
#include "platform/db/maintenance.h"

namespace vuk::db {

namespace {

/// Reads back what the dialects' `column_type` wrote. A type that neither writes is taken for text of any length.
FieldDef field_from(const QString& name, const QString& type) {
    static const QRegularExpression form(R"(^([a-z_ ]+)(?:\((\d+)(?:,(\d+))?\))?)");
    const auto match = form.match(type.toLower());
    // A type that does not fit the form leaves the kind empty and both numbers 0, and so ends as
    // Memo below.
    const QString kind = match.captured(1);
    const int size = match.captured(2).toInt();
    const int decimals = match.captured(3).toInt();
    // Dates are told apart before the size is looked at, since they may come without one and would
    // otherwise be taken for Memo.
    if (kind == "date") return {name, Storage::Date};
    if (kind.startsWith("timestamp")) return {name, Storage::DateTime};
    if (size == 0) return {name, Storage::Memo};
    if (kind.contains("char")) return {name, Storage::Text, size};
    if (decimals > 0 || kind == "decimal_text") {
        // SQL's numeric counts all digits, while the field's width leaves out the decimals:
        // numeric(10,2) becomes width 8 with 2 decimals. For decimal_text the first number is the
        // width already.
        return {name, Storage::Decimal, kind == "numeric" ? size - decimals : size, decimals};
    }
    // Nine digits fit in 32 bits (999999999 is below 2147483647), but ten may not.
    return {name, size > 9 ? Storage::Int64 : Storage::Int, size};
}

// Numbers are compared by their digits and not by storage, so an Int and a Decimal of width 5
// without decimals are the same layout. Width counts for text too; for the other kinds the storage
// decides.
bool same_layout(const FieldDef& a, const FieldDef& b) {
    if (a.name != b.name) return false;
    if (a.is_number() && b.is_number()) return a.width == b.width && a.decimals == b.decimals;
    return a.storage == b.storage && (a.storage != Storage::Text || a.width == b.width);
}

const Path& known_file(const Container& container) { return container.connection()->container(container.file()).file; }

bool is_sqlite(const Container& container) {
    return container.connection()->container(container.file()).kind == ContainerKind::Sqlite;
}

/// SQLite keeps an index's statement without the schema that it was made in, which another connection may name
/// differently: this puts the container's schema back before the index's name.
QString in_schema(const QString& create_index, const QString& schema) {
    static const QRegularExpression head(R"(^\s*CREATE\s+(UNIQUE\s+)?INDEX\s+(IF\s+NOT\s+EXISTS\s+)?)",
                                         QRegularExpression::CaseInsensitiveOption);
    const auto match = head.match(create_index);
    if (!match.hasMatch()) throw Failure(Fault::Internal, "Nieznana postać indeksu: " + create_index);
    // The match ends where the index's name begins, so with schema s2 the text CREATE INDEX "a" ON
    // "t" becomes CREATE INDEX s2."a" ON "t". SQLite takes no schema after ON; it looks for the
    // table in the index's schema.
    return QString(create_index).insert(match.capturedEnd(), schema + u'.');
}

/// SQLite keeps a column's declared width in its table's statement, so the table is made anew beside the old one
/// and the rows are copied across as they are stored, without passing through any field's width.
void rebuild_wider(const Container& container, const QString& name, const std::vector<FieldDef>& wider) {
    // Runs inside the transaction of widen_text_fields, so the steps below take effect together.
    Connection& connection = *container.connection();
    const QString schema = connection.schema(container.file());
    // The statements are read now because dropping the table removes its indexes. Those with no
    // sql belong to constraints, and SQLite makes them itself.
    const QStringList indexes =
        connection.texts(connection
                             .sql("SELECT sql FROM " + schema +
                                  ".sqlite_master WHERE type = 'index' AND sql IS NOT NULL AND tbl_name = ")
                             .bind(name));
    // The definition has no tags, so create_table makes no indexes here; the old ones are put back
    // at the end.
    TableDef widened{name + "__widened", stored_fields(container, name)};
    QStringList columns{"recno", "deleted"};
    for (FieldDef& field : widened.fields) {
        if (const auto found = std::ranges::find(wider, field.name, &FieldDef::name); found != wider.end()) {
            field.width = found->width;
        }
        columns << quoted(field.name);
    }
    create_table(container, widened);
    connection.run("INSERT INTO " + connection.table(container.file(), widened.name) + " (" + columns.join(", ") +
                   ") SELECT " + columns.join(", ") + " FROM " + connection.table(container.file(), name));
    drop_table(container, name);
    connection.run("ALTER TABLE " + connection.table(container.file(), widened.name) + " RENAME TO " + quoted(name));
    // This comes last: the statements name the table by its final name, and the index names are
    // free once the old table is dropped.
    for (const QString& index : indexes) connection.run(in_schema(index, schema));
}

void create_index(const Container& container, const TableDef& table, const TagDef& tag) {
    Connection& connection = *container.connection();
    Sql sql = connection.sql();
    QStringList key;
    for (const KeyPart& part : tag.key) key << Operand(table, part).sql(sql.dialect);
    sql << sql.dialect.create_index.arg(connection.schema(container.file()), quoted(index_name(table.name, tag.name)),
                                        quoted(table.name), key.join(", "));
    // A tag's filter makes a partial index, which holds just the rows that pass it.
    if (!tag.filter.empty()) write_filter(sql << " WHERE ", table, tag);
    connection.run(sql);
}

}  // namespace

QStringList table_names(const Container& container) {
    Connection& connection = *container.connection();
    return connection.texts(connection.driver().list_tables(known_file(container), {}));
}

std::vector<FieldDef> stored_fields(const Container& container, const QString& table) {
    Connection& connection = *container.connection();
    std::vector<FieldDef> fields;
    connection.run(connection.driver().list_columns(known_file(container), table), [&](Cells cells) {
        // create_table gives every table these two columns itself, so they are no part of a
        // TableDef's fields.
        if (cells[0] == "recno" || cells[0] == "deleted") return;
        fields.push_back(
            field_from(from_cell(Storage::Text, cells[0]).text(), from_cell(Storage::Text, cells[1]).text()));
    });
    return fields;
}

// The fields must agree in number and order as well as in layout. Tags are not compared.
bool has_structure(const Container& container, const TableDef& table) {
    return std::ranges::equal(stored_fields(container, table.name), table.fields, same_layout);
}

void create_table(const Container& container, const TableDef& table) {
    Connection& connection = *container.connection();
    connection.transact([&] {
        Sql sql = connection.sql("CREATE TABLE " + connection.table(container.file(), table.name));
        // In SQLite an INTEGER PRIMARY KEY is the rowid itself, so the rowid by which the repair
        // finds its way is the record number.
        sql << " (\n  recno INTEGER PRIMARY KEY,\n  deleted SMALLINT NOT NULL DEFAULT 0";
        for (const FieldDef& field : table.fields) {
            sql << ",\n  " << quoted(field.name) << " " << sql.dialect.column_type(field) << " NOT NULL DEFAULT ";
            // The default is the field's blank value, which lets a row that leaves the column out
            // satisfy NOT NULL.
            sql.literal(field.fit({}));
        }
        connection.run(sql << "\n)");
        for (const TagDef& tag : table.tags) create_index(container, table, tag);
    });
}

void drop_table(const Container& container, const QString& table) {
    Connection& connection = *container.connection();
    connection.transact([&] { connection.run("DROP TABLE IF EXISTS " + connection.table(container.file(), table)); });
}

void convert_table(const Container& container, const TableDef& table) {
    Connection& connection = *container.connection();
    connection.transact([&] {
        const TableDef old{table.name, stored_fields(container, table.name)};
        // Made without tags, because index names are built from the table's name and these would
        // carry the temporary one after the renaming. rebuild_tags makes them under the right
        // name.
        const TableDef converted{table.name + "__converted", table.fields};
        create_table(container, converted);
        copy_rows(container.table(old), container.table(converted));
        drop_table(container, table.name);
        connection.run("ALTER TABLE " + connection.table(container.file(), converted.name) + " RENAME TO " +
                       quoted(table.name));
        rebuild_tags(container, table);
    });
}

std::vector<FieldDef> narrower_text_fields(const Container& container, const TableDef& table) {
    std::vector<FieldDef> narrower;
    for (const FieldDef& stored : stored_fields(container, table.name)) {
        const FieldDef* defined = table.find_field(stored.name);
        if (stored.storage != Storage::Text || !defined || defined->storage != Storage::Text) continue;
        // The table's definition is returned and not the stored one, so it carries the width to
        // reach: stored 20 and defined 30 gives 30. A column that is already wider is left out and
        // never shortened.
        if (defined->width > stored.width) narrower.push_back(*defined);
    }
    return narrower;
}

void widen_text_fields(const Container& container, const TableDef& table) {
    Connection& connection = *container.connection();
    connection.transact([&] {
        const std::vector<FieldDef> narrower = narrower_text_fields(container, table);
        if (narrower.empty()) return;
        if (is_sqlite(container)) return rebuild_wider(container, table.name, narrower);
        // A longer varchar keeps every value as it is, so the server changes no row for it.
        for (const FieldDef& field : narrower) {
            connection.run("ALTER TABLE " + connection.table(container.file(), table.name) + " ALTER COLUMN " +
                           quoted(field.name) + " TYPE " + connection.driver().dialect().column_type(field));
        }
    });
}

void pack_table(const Container& container, const QString& table) {
    Connection& connection = *container.connection();
    connection.transact([&] {
        // The row with the highest record number stays even when it is deleted, so record_count
        // gives the same answer after packing. Of rows 1 to 5 with 2 and 5 deleted, only 2 goes.
        // In an empty table max is null and nothing matches.
        connection.run(QString("DELETE FROM %1 WHERE deleted = 1 AND recno < (SELECT max(recno) FROM %1)")
                           .arg(connection.table(container.file(), table)));
    });
}

// Takes rows until `next` gives null and returns how many there were. From the query it uses just
// the place, so conditions and order have no effect.
int insert_rows(const AnyQuery& table, const std::function<Row*()>& next) {
    if (!table.has_table()) table.fail_as_missing();
    const Place& place = *table.description().place;
    int count = 0;
    place.connection->transact([&] {
        RowWriter writer(place);
        for (Row* row = next(); row; row = next(), ++count) {
            // The caller may fill the same struct again, and must not find a record number in it that it did not set.
            const RecNo recno = row->recno;
            writer.add(*row, recno, row->deleted);
            row->recno = recno;
        }
        // Rows that the writer still holds have to go out before the transaction ends.
        writer.flush();
    });
    return count;
}

QStringList stored_tags(const Container& container, const QString& table) {
    Connection& connection = *container.connection();
    // With an empty tag name this is the part that all of the table's tag indexes begin with. An
    // index named otherwise is not reported as a tag, and drop_tags therefore leaves it alone.
    const QString prefix = index_name(table, {});
    QStringList tags;
    for (const QString& index : connection.texts(connection.driver().list_indexes(known_file(container), table))) {
        if (index.startsWith(prefix)) tags << index.mid(prefix.size());
    }
    tags.sort();
    return tags;
}

void create_tag(const Container& container, const TableDef& table, const TagDef& tag) {
    container.connection()->transact([&] {
        // The name alone decides: an index that already has it stays, even if the tag's key or
        // filter has changed. rebuild_tags is the way to apply such a change.
        if (!stored_tags(container, table.name).contains(tag.name)) create_index(container, table, tag);
    });
}

void drop_tags(const Container& container, const QString& table) {
    Connection& connection = *container.connection();
    connection.transact([&] {
        for (const QString& tag : stored_tags(container, table)) {
            connection.run("DROP INDEX " + connection.table(container.file(), index_name(table, tag)));
        }
    });
}

// Tags that the definition no longer names disappear as well. One transaction covers the dropping
// and the making, and convert_table calls this after its renaming, when the table has its final
// name.
void rebuild_tags(const Container& container, const TableDef& table) {
    container.connection()->transact([&] {
        drop_tags(container, table.name);
        for (const TagDef& tag : table.tags) create_index(container, table, tag);
    });
}

}  // namespace vuk::db
