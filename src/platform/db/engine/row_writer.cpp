/*
 * Gathers rows into one growing INSERT and sends it once enough parameters have piled up or flush
 * is called. The overload for row structs fits the fields and hands them to the one for plain
 * values, which settles the record number. copy_rows feeds the same writer page by page, each page
 * starting after the last number written.
 */
#include "platform/db/engine/row_writer.h"

#include "platform/db/engine/select.h"

namespace vuk::db {

namespace {

constexpr std::size_t batch_parameters = 2000;
constexpr int batch_rows = 1000;

}  // namespace

RecNo RowWriter::add(RecNo recno, bool deleted, const std::vector<Value>& values) {
    // Asked once per writer, because rows waiting in the batch are not in the table yet. From 7,
    // add(0) gives 8, add(20) gives 20 and the next add(0) gives 21.
    if (!highest_) highest_ = AnyQuery(std::make_shared<const Place>(place_)).record_count();
    if (recno == 0) recno = *highest_ + 1;
    highest_ = std::max(*highest_, recno);
    if (batch_) {
        *batch_ << ", ";
    } else {
        const QString table = place_.sql_name();
        batch_.emplace(place_.connection->sql("INSERT INTO " + table + " (" + column_list(place_.definition->fields) +
                                              ") VALUES "));
    }
    (*batch_ << "(").bind(recno);
    (*batch_ << ",").bind(int(deleted));
    for (const Value& value : values) (*batch_ << u","_qs).bind(value);
    *batch_ << ")";
    // Checked after a whole row, so a statement can pass the threshold: with 10 fields a row binds
    // 12 values, and row 167 takes the total from 1992 to 2004.
    if (batch_->parameters.size() >= batch_parameters) flush();
    return recno;
}

void RowWriter::add(Row& row, RecNo recno, bool deleted) {
    const std::vector<FieldDef>& fields = place_.definition->fields;
    std::vector<Value> values;
    values.reserve(fields.size());
    for (const FieldDef& field : fields) values.push_back(field.fit(field.get(row)));
    row.recno = add(recno, deleted, values);
    row.deleted = deleted;
    row.origin = std::make_shared<const Place>(place_);
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i].set(row, values[i]);
}

void RowWriter::flush() {
    if (!batch_) return;
    place_.connection->schema(place_.file);  // the rows' source may have used other containers meanwhile
    place_.connection->run(*batch_);
    batch_.reset();
}

void copy_rows(const AnyQuery& from, const AnyQuery& to) {
    struct Copy {
        RecNo recno;
        bool deleted;
        std::vector<Value> values;
    };
    const TableDef& source = from.definition();
    std::vector<const FieldDef*> origins;
    for (const FieldDef& field : to.definition().fields) origins.push_back(source.find_field(field.name));

    RowWriter writer(*to.description().place);
    for (RecNo last = 0;;) {
        std::vector<Copy> rows;
        const AnyQuery batch = from.with_deleted().where(Column::recno() > last).limit(batch_rows);
        select(batch.description(), column_list(source.fields), [&](Cells cells) {
            Copy& row = rows.emplace_back(Copy{from_cell(Storage::Int, cells[0]).as<RecNo>(), cells[1] == "1"});
            for (const FieldDef* origin : origins) {
                // Cells 0 and 1 are recno and deleted, so source field 2 is in cell 4. A target
                // field without a source starts from an empty Value.
                const Value value =
                    origin ? from_cell(origin->storage, cells[origin - source.fields.data() + 2]) : Value();
                row.values.push_back(to.definition().fields[row.values.size()].fit(value));
            }
        });
        // 2500 rows take pages of 1000, 1000 and 500; the empty fourth one ends the loop and sends
        // what is still batched.
        if (rows.empty()) return writer.flush();
        for (const Copy& row : rows) last = writer.add(row.recno, row.deleted, row.values);
    }
}

}  // namespace vuk::db
