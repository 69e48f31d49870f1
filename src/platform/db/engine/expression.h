// Columns and conditions as SQL, and the same keys worked out in the program.
#pragma once

#include "platform/db/condition.h"
#include "platform/db/engine/dialect.h"

namespace vuk::db {

struct Condition::Node {
    enum class Kind { All, Any, Not, CompareValue, CompareColumn, In, StartsWith, Contains };

    Kind kind;
    std::vector<Condition> operands;
    KeyPart part;
    Compare how = Compare::Equal;
    std::vector<Value> values;
    KeyPart other;
};

/// A key part together with its field.
class Operand {
public:
    Operand(const TableDef& table, KeyPart part);

    const FieldDef& field() const { return *field_; }
    bool is_recno() const { return part_.field == u"recno"; }
    /// The characters of a text part.
    int width() const { return part_.length > 0 ? part_.length : field_->width; }

    /// `prefix` is a table's alias with its point. An index is used only where its expression is spelt the same.
    QString sql(const Dialect& dialect, const QString& prefix = {}) const;
    /// `value` in the part's type and letter case.
    Value comparable(const Value& value) const;
    /// The last value that `value` stands for: a date's last second when the part is a time stamp.
    Value last_comparable(const Value& value) const;
    /// The range of the texts that begin with `prefix` when padded with blanks; the second end lies outside it.
    std::pair<QString, QString> prefix_range(const QString& prefix) const;
    Value of(const Row& row) const;

private:
    QString cased(QString text) const;

    KeyPart part_;
    const FieldDef* field_;
};

/// Orders two values of one kind as the engines do: text by code point.
std::strong_ordering compare_keys(const Value& a, const Value& b);

/// The SQL operator, with a blank on each side.
QString symbol(Compare how);

void write_condition(Sql& sql, const TableDef& table, const Condition& condition);
/// A tag's filter, spelt the same in its index and in queries.
void write_filter(Sql& sql, const TableDef& table, const TagDef& tag);

inline QString index_name(const QString& table, const QString& tag) { return table + "__" + tag; }

}  // namespace vuk::db
