// What a query describes, and the SELECT statements that read it.
#pragma once

#include "platform/db/engine/connection.h"
#include "platform/db/engine/key_range.h"

namespace vuk::db {

struct AnyQuery::Description {
    enum class Shown { Live, Deleted, All };

    std::shared_ptr<const Place> place;
    Condition condition;
    Shown shown = Shown::Live;
    KeyRange range;
    /// The range's order is read backwards.
    bool reversed = false;
    /// The tag whose filter applies, and whether the order is still just that tag's.
    std::optional<Tag> tag;
    bool in_tag_order = false;
    std::optional<int> limit;

    const TableDef& table() const { return *place->definition; }
};

/// Reads `columns` of the query's rows, in order.
void select(const AnyQuery::Description& query, const QString& columns, const RowReader& reader);
/// Gives one result of an aggregate function for each segment of the query. The limit is not applied.
void aggregate(const AnyQuery::Description& query, const QString& call, const RowReader& reader);
std::vector<RecNo> select_recnos(const AnyQuery::Description& query);

/// "recno", "deleted" and the fields, in the order in which whole rows are read and written.
QString column_list(const std::vector<FieldDef>& fields);

}  // namespace vuk::db
