// Inserts rows, many to a statement.
#pragma once

#include "platform/db/engine/connection.h"

namespace vuk::db {

/// For use inside a transaction. Rows are stored for certain only after `flush`.
class RowWriter {
public:
    explicit RowWriter(Place place) : place_(std::move(place)) {}

    /// Takes one value for each field, already fitted. A `recno` of 0 asks for the next one, which is returned.
    RecNo add(RecNo recno, bool deleted, const std::vector<Value>& values);
    /// Leaves `row` as it is stored, with its record number and origin.
    void add(Row& row, RecNo recno, bool deleted);
    void flush();

private:
    Place place_;
    std::optional<RecNo> highest_;
    std::optional<Sql> batch_;
};

/// Copies all rows of a table with their numbers and marks, matching the fields by name. Needs no row struct.
void copy_rows(const AnyQuery& from, const AnyQuery& to);

}  // namespace vuk::db
