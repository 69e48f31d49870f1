/*
 * Converts between stored rows and file records through the table's field list. `file_columns` and
 * `file_record` walk the same fields in the same order, so a value's position is also its
 * column's. `RowFiller` goes the other way: it matches names once, then copies each record by
 * position.
 */
#include "schema/file_table.h"

namespace vuk {

namespace {

formats::Column column_of(const db::FieldDef& field) {
    switch (field.storage) {
        case db::Storage::Text: return formats::Column::text(field.name, field.width);
        case db::Storage::Memo: return formats::Column::memo(field.name);
        case db::Storage::Date: return formats::Column::date(field.name);
        case db::Storage::DateTime: return formats::Column::date_time(field.name);
        // Any storage not named above is written as a number.
        default: return formats::Column::number(field.name, field.width, field.decimals);
    }
}

}  // namespace

formats::Columns file_columns(const db::TableDef& table) {
    formats::Columns columns;
    for (const db::FieldDef& field : table.fields) columns.push_back(column_of(field));
    return columns;
}

formats::Record file_record(const db::TableDef& table, const db::Row& row) {
    formats::Record record;
    for (const db::FieldDef& field : table.fields) record.push_back(field.get(row));
    return record;
}

// The matches point into `table.fields`, so the table must outlive the filler.
RowFiller::RowFiller(const db::TableDef& table, const formats::Columns& columns) {
    for (const db::FieldDef& field : table.fields) {
        // Tests whether a column was found, not its position, so position 0 counts too.
        if (const auto at = formats::find_column(columns, field.name)) matches_.emplace_back(&field, *at);
    }
}

void RowFiller::fill(db::Row& row, const formats::Record& record) const {
    for (const auto& [field, at] : matches_) field->set(row, record.at(at));
}

}  // namespace vuk
