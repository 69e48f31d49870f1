/*
 * Turns a query description into SELECT statements, one for each segment of its key range, and
 * hands the cells to a reader. Row reads and aggregates share one builder for the table, index and
 * conditions; only row reads add an order and a limit. The index is settled first, since it
 * decides how the record number is spelt in the tests and the order.
 */
#include "platform/db/engine/select.h"

#include "platform/db/engine/expression.h"

namespace vuk::db {

namespace {

using Description = AnyQuery::Description;

// One operand of an All node that pins recno is enough, as in "recno = 5 and x = 1". Other kinds
// of node are not searched, and an empty condition gives false.
bool names_one_row(const Condition& condition) {
    using Kind = Condition::Node::Kind;
    const Condition::Node* node = condition.node();
    if (node && node->kind == Kind::All) return std::ranges::any_of(node->operands, names_one_row);
    return node && node->kind == Kind::CompareValue && node->how == Compare::Equal && node->part.field == u"recno";
}

/// The index to insist on. The planner chooses only where a condition might find the rows faster than the tag.
QString index_for(const Description& query) {
    if (!query.in_tag_order || names_one_row(query.condition)) return {};
    const TagDef& wanted = query.tag->definition();
    if (query.range.is_whole() && !query.limit && wanted.filter.empty()) return {};
    if (&query.tag->table() == &query.table()) return index_name(query.table().name, wanted.name);
    // The tag is of a table with the same layout, and this table may have its twin.
    const auto same_part = [](const KeyPart& a, const KeyPart& b) {
        return std::tie(a.field, a.from, a.length, a.upper) == std::tie(b.field, b.from, b.length, b.upper);
    };
    for (const TagDef& own : query.table().tags) {
        // Tag names may differ, but the key parts must match one for one. The wanted tag may still
        // have a filter, as statement() writes that into the WHERE clause.
        if (own.filter.empty() && std::ranges::equal(own.key, wanted.key, same_part)) {
            return index_name(query.table().name, own.name);
        }
    }
    return {};
}

QString order_expression(const Description& query, const Sql& sql, std::size_t part) {
    const Operand operand(query.table(), query.range.order[part].part);
    return operand.is_recno() && !sql.index.isEmpty() ? sql.dialect.tag_recno : operand.sql(sql.dialect);
}

// Keeps one row per key of a unique tag: the inner SELECT finds the first live row whose key
// equals that of the outer row, "listed". If row 3 comes before row 8 with the same key, only 3 is
// kept; once 3 is deleted, 8 takes its place.
void write_first_of_key(Sql& sql, const Description& query, const QString& table) {
    sql << "recno = (SELECT recno FROM " << table << " WHERE deleted <> 1";
    for (const KeyPart& part : query.tag->definition().key) {
        const Operand operand(query.table(), part);
        sql << " AND " << operand.sql(sql.dialect) << " = " << operand.sql(sql.dialect, "listed.");
    }
    sql << " ORDER BY " << sql.dialect.tag_recno << " LIMIT 1)";
}

Sql statement(const Description& query, const QString& columns, const Segment& segment) {
    const QString table = query.place->sql_name();
    Sql sql = query.place->connection->sql("SELECT " + columns + " FROM " + table + " AS listed");
    sql.index = index_for(query);
    if (!sql.index.isEmpty() && !sql.dialect.indexed_by.isEmpty()) sql << sql.dialect.indexed_by.arg(quoted(sql.index));

    // This has to write something even for an empty condition, since whatever follows begins with
    // AND.
    write_condition(sql << " WHERE ", query.table(), query.condition);
    // Without statistics, PostgreSQL would guess that "deleted = 0" leaves few rows, and rather sort than use an index.
    if (query.shown == Description::Shown::Live) sql << " AND deleted <> 1";
    if (query.shown == Description::Shown::Deleted) sql << " AND deleted = 1";
    for (const auto& [part, how, value] : segment.tests) {
        (sql << " AND " << order_expression(query, sql, part) << symbol(how)).bind(value);
    }
    if (query.tag) {
        const TagDef& tag = query.tag->definition();
        if (!tag.filter.empty()) write_filter(sql << " AND ", query.table(), tag);
        if (tag.unique) write_first_of_key(sql << " AND ", query, table);
    }
    return sql;
}

}  // namespace

void select(const Description& query, const QString& columns, const RowReader& reader) {
    std::vector<Segment> segments = query.range.segments();
    // The segments and the directions inside them must turn together, or the rows would be
    // reversed only in part.
    if (query.reversed) std::ranges::reverse(segments);
    int rows = 0;
    for (const Segment& segment : segments) {
        if (query.limit && rows >= *query.limit) return;
        Sql sql = statement(query, columns, segment);
        // The first `fixed` parts are left out of the order: with three parts and one fixed, only
        // the second and third are sorted.
        for (std::size_t i = segment.fixed; i < query.range.order.size(); ++i) {
            sql << (i == segment.fixed ? " ORDER BY " : ", ") << order_expression(query, sql, i);
            if (query.range.order[i].descending != query.reversed) sql << " DESC";
        }
        // The limit spans all segments: with a limit of 10 and 7 rows already read, this one may
        // give 3.
        if (query.limit) (sql << " LIMIT ").bind(*query.limit - rows);
        query.place->connection->run(sql, [&](Cells cells) {
            ++rows;
            reader(cells);
        });
    }
}

// A count over three segments reaches the reader as three numbers, which the caller has to
// combine.
void aggregate(const Description& query, const QString& call, const RowReader& reader) {
    for (const Segment& segment : query.range.segments()) {
        query.place->connection->run(statement(query, call, segment), reader);
    }
}

std::vector<RecNo> select_recnos(const Description& query) {
    std::vector<RecNo> recnos;
    select(query, "recno", [&](Cells cells) { recnos.push_back(from_cell(Storage::Int, cells[0]).as<RecNo>()); });
    return recnos;
}

// Readers rely on this order: field i is in cell i + 2, and RowWriter::add binds its values the
// same way.
QString column_list(const std::vector<FieldDef>& fields) {
    QString list = "recno, deleted";
    for (const FieldDef& field : fields) list.append(u',').append(quoted(field.name));
    return list;
}

}  // namespace vuk::db
