// Stored rows as the file readers and writers see them: `formats::write_excel(path, file_table(rows))`.
#pragma once

#include "platform/db/definition.h"
#include "platform/formats/table.h"

namespace vuk {

/// One column for each field, in the table's order.
formats::Columns file_columns(const db::TableDef& table);
formats::Record file_record(const db::TableDef& table, const db::Row& row);

template <db::RowStruct R>
formats::Table file_table(const std::vector<R>& rows) {
    formats::Table table{file_columns(R::definition())};
    for (const R& row : rows) table.rows.push_back(file_record(R::definition(), row));
    return table;
}

/// Carries a file's records over into rows by field name. Fields that the file lacks keep their values.
class RowFiller {
public:
    RowFiller(const db::TableDef& table, const formats::Columns& columns);

    void fill(db::Row& row, const formats::Record& record) const;

private:
    /// A field and the position of its column.
    std::vector<std::pair<const db::FieldDef*, int>> matches_;
};

template <db::RowStruct R>
std::vector<R> rows_from_file(const formats::Table& table) {
    const RowFiller filler(R::definition(), table.columns);
    std::vector<R> rows;
    for (const formats::Record& record : table.rows) filler.fill(rows.emplace_back(), record);
    return rows;
}

}  // namespace vuk
