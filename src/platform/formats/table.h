// Columns and rows as files hold them: what every reader here gives and every writer takes.
//
//     formats::Table table{{Column::text("nazwa", 40), Column::number("cena", 10, 2)}};
//     table.rows.push_back({item.nazwa, item.cena});
//     formats::write_excel(folder / "ceny.xls", table);
//
// Writers replace the file in one step and add no extension. schema/file_table.h makes a Table from stored rows.
#pragma once

#include <vector>

#include "platform/base/value.h"

namespace vuk::formats {

struct Column {
    enum class Type { Text, Memo, Number, Date, DateTime, Flag };

    QString name;
    Type type = Type::Text;
    /// Characters in a fixed-width line; a number's width includes its sign and point.
    int width = 0;
    int decimals = 0;

    static Column text(const QString& name, int width) { return {name, Type::Text, width}; }
    static Column memo(const QString& name) { return {name, Type::Memo}; }
    static Column number(const QString& name, int width, int decimals = 0) {
        return {name, Type::Number, width, decimals};
    }
    static Column date(const QString& name) { return {name, Type::Date, 8}; }
    static Column date_time(const QString& name) { return {name, Type::DateTime, 14}; }
    static Column flag(const QString& name) { return {name, Type::Flag, 1}; }

    /// What a piece of a text file means here. Text is cut to the width and right-trimmed; a number is the one that the
    /// text begins with; what is no date is the empty date.
    Value parse(const QString& text) const;
    /// The value in exactly `width` characters, dates without separators. Fails when a number does not fit.
    QString padded(const Value& value) const;

    bool operator==(const Column&) const = default;
};

using Columns = std::vector<Column>;
/// One value for each column.
using Record = std::vector<Value>;

/// The position of the column with that name, in any letter case.
std::optional<int> find_column(const Columns& columns, const QString& name);

struct Table {
    Columns columns;
    std::vector<Record> rows;

    /// The row's value in the named column; empty when there is no such column.
    Value value(const Record& row, const QString& column) const;
    /// Fails unless every row has one value for each column.
    void check_shape() const;
};

/// A text that the file's code page could not hold whole: some of its characters were written without their accents
/// or as "?".
struct LostCharacters {
    /// From 1.
    int row = 0;
    QString column;
    QString text;

    bool operator==(const LostCharacters&) const = default;
};

/// The first of those texts, as a message names them; "" when there are none.
QString lost_characters_text(const std::vector<LostCharacters>& lost);

}  // namespace vuk::formats
