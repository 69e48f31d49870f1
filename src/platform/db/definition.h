// What a table is made of. The build generates one TableDef and one row struct from each definition file.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/base/value.h"

namespace vuk::db {

using RecNo = int;

struct Place;

/// What every row struct begins with.
struct Row {
    /// The record number; 0 until the row is stored.
    RecNo recno = 0;
    bool deleted = false;
    /// The container and table that the row was read from, so that a change finds its way back.
    std::shared_ptr<const Place> origin;
};

/// The type of a row struct's member. A number without decimals is an int up to 9 digits and a qint64 beyond.
enum class Storage { Text, Memo, Int, Int64, Decimal, Date, DateTime };

struct FieldDef {
    QString name;
    Storage storage = Storage::Text;
    /// Characters; a number's width includes its sign and point.
    int width = 0;
    int decimals = 0;
    /// Where the member stands, in bytes from the row's Row part.
    std::ptrdiff_t offset = 0;

    bool is_text() const { return storage == Storage::Text || storage == Storage::Memo; }
    bool is_number() const {
        return storage == Storage::Int || storage == Storage::Int64 || storage == Storage::Decimal;
    }

    Value get(const Row& row) const;
    void set(Row& row, const Value& value) const;
    /// The value as it would be stored: text cut and right-trimmed, a number rounded. Fails when a number does not fit.
    Value fit(const Value& value) const;
};

/// A field, or a stretch of a text field, possibly in capitals.
struct KeyPart {
    QString field;
    /// The 1-based start and the length of the stretch; a length of 0 means the whole field.
    int from = 1;
    int length = 0;
    bool upper = false;
};

enum class Compare { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

struct TagFilter {
    QString field;
    Compare compare = Compare::Equal;
    Value value;
};

/// An order of a table, backed by an index.
struct TagDef {
    QString name;
    std::vector<KeyPart> key;
    /// The tag lists only the rows that meet all of these.
    std::vector<TagFilter> filter;
    /// The tag lists only the first row of each key. It refuses no row.
    bool unique = false;
};

struct TableDef {
    QString name;
    std::vector<FieldDef> fields;
    std::vector<TagDef> tags;
    /// A blank row of the table's struct, for code that knows the table only at run time.
    std::shared_ptr<Row> (*make_row)() = nullptr;

    /// Null when the table has no such field.
    const FieldDef* find_field(QStringView field_name) const;
    const FieldDef& field_at(std::ptrdiff_t offset) const;
};

/// A tag as the row structs name it: `Main::by::main7`.
struct Tag {
    const TableDef& (*table)() = nullptr;
    int index = 0;

    const TagDef& definition() const { return table().tags.at(index); }
    bool operator==(const Tag&) const = default;
};

template <class R>
concept RowStruct = std::derived_from<R, Row> && requires {
    R::definition();
};

/// The definition of the field behind a member: `field_of(&Main::nr_rej_pl).width`.
template <RowStruct R, class T>
const FieldDef& field_of(T R::*member) {
    static const R blank{};
    return R::definition().field_at(reinterpret_cast<const char*>(&(blank.*member)) -
                                    reinterpret_cast<const char*>(static_cast<const Row*>(&blank)));
}

/// Copies the fields that have the same name in both tables. The record number and the origin of `to` stay.
void copy_fields(const TableDef& from_table, const Row& from, const TableDef& to_table, Row& to);

template <RowStruct From, RowStruct To>
void copy_fields(const From& from, To& to) {
    copy_fields(From::definition(), from, To::definition(), to);
}

}  // namespace vuk::db
