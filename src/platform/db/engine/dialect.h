// The few places where the engines' SQL differs, and a statement under construction.
#pragma once

#include <string_view>

#include "platform/db/definition.h"

namespace vuk::db {

/// In the patterns, %1 and %2 stand for SQL expressions or quoted names.
struct Dialect {
    bool numbered_parameters;
    QString (*column_type)(const FieldDef& field);
    QString (*upper)(const QString& expression);
    /// How the empty date and time stamp are stored.
    QByteArray empty_date;
    QString date_as_time_stamp;
    QString position_function;
    QString sum_function;
    /// The record number as the last part of a tag's order.
    QString tag_recno;
    /// From the schema, the index, the table and the key.
    QString create_index;
    /// Follows a table's name to insist on the index %1; empty where the driver sees to that.
    QString indexed_by;
};

/// The letters beyond ASCII that keys are upper-cased in. Stored indexes depend on these two lists.
inline constexpr QStringView small_letters = u"ąćęłńóśźżäöü";
inline constexpr QStringView capital_letters = u"ĄĆĘŁŃÓŚŹŻÄÖÜ";

QString quoted(const QString& identifier);

/// A value as the engine takes it, and a cell of a result as a value.
QByteArray to_cell(const Dialect& dialect, const Value& value);
Value from_cell(Storage storage, std::string_view cell);

/// SQL text with its parameters, built from left to right.
struct Sql {
    explicit Sql(const Dialect& dialect, QString text = {}) : dialect(dialect), text(std::move(text)) {}

    Sql& operator<<(const QString& piece) {
        text += piece;
        return *this;
    }
    Sql& bind(const Value& value);
    /// For the places that take no parameter: defaults, and the filters of indexes.
    Sql& literal(const Value& value);

    const Dialect& dialect;
    QString text;
    std::vector<QByteArray> parameters;
    /// The index whose order the rows must be read in, whatever the engine's planner would guess.
    QString index;
};

}  // namespace vuk::db
