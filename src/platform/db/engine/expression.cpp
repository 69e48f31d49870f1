/*
 * Writes conditions and tag filters as SQL, and works out the same keys from rows held in memory.
 * A condition is a tree: inner nodes recurse, and a leaf pairs its key part with a field in an
 * Operand and goes to the writer for its kind. The Operand gives both the column's SQL and the
 * value to compare with it. The two sides must be cut, trimmed and upper-cased alike, so a change
 * to one needs the same change in the other.
 */
#include "platform/db/engine/expression.h"

#include "platform/base/failure.h"
#include "platform/base/text.h"

namespace vuk::db {

namespace {

using Kind = Condition::Node::Kind;

/// A longer list is written out, because the engines limit the parameters of a statement.
constexpr std::size_t most_bound_values = 1000;

// A date set against a time stamp stands for its whole day. Equality with 2026-03-14 becomes a
// BETWEEN that ends at 23:59:59; "<=" and ">" compare with that end, "<" and ">=" with the start.
void write_comparison(Sql& sql, const Operand& operand, Compare how, const Value& value) {
    const Value first = operand.comparable(value);
    const Value last = operand.last_comparable(value);
    sql << operand.sql(sql.dialect);
    if (first != last && (how == Compare::Equal || how == Compare::NotEqual)) {
        sql << (how == Compare::Equal ? " BETWEEN " : " NOT BETWEEN ");
        (sql.bind(first) << " AND ").bind(last);
    } else {
        (sql << symbol(how)).bind(how == Compare::LessOrEqual || how == Compare::Greater ? last : first);
    }
}

void write_column_comparison(Sql& sql, const Operand& left, Compare how, const Operand& right) {
    // Only a date that faces a time stamp is converted; every other pair is compared as it stands.
    const auto side = [&](const Operand& own, const Operand& other) {
        const bool widen = own.field().storage == Storage::Date && other.field().storage == Storage::DateTime;
        return widen ? sql.dialect.date_as_time_stamp.arg(own.sql(sql.dialect)) : own.sql(sql.dialect);
    };
    sql << side(left, right) << symbol(how) << side(right, left);
}

void write_list(Sql& sql, const Operand& operand, const std::vector<Value>& values) {
    sql << operand.sql(sql.dialect) << " IN (";
    for (const Value& value : values) {
        if (&value != &values.front()) sql << ", ";
        // The size of the whole list decides: 1000 values are all bound, 1001 are all written out.
        values.size() > most_bound_values ? sql.literal(operand.comparable(value))
                                          : sql.bind(operand.comparable(value));
    }
    sql << ")";
}

void write_text_search(Sql& sql, const Operand& operand, Kind kind, const QString& text) {
    const QString column = operand.sql(sql.dialect);
    const QString as_text = operand.field().is_text() ? column : "CAST(" + column + " AS TEXT)";
    const auto [first, beyond] = operand.prefix_range(text);
    // A prefix of a text column becomes a range, which an index on the same expression can seek;
    // the rest must search inside the text.
    if (kind == Kind::StartsWith && operand.field().is_text()) {
        (sql << as_text << " >= ").bind(first);
        (sql << " AND " << as_text << " < ").bind(beyond);
    } else {
        // The trimmed search text gets its blanks back, and the column gets as many. Searching for
        // "AB " thus finds a cell "XAB", which is compared as "XAB ".
        const QString blanks(text.size() - first.size(), u' ');
        (sql << sql.dialect.position_function << "(" << as_text << " || ").bind(blanks);
        (sql << ", ").bind(first + blanks) << (kind == Kind::StartsWith ? ") = 1" : ") > 0");
    }
}

}  // namespace

QString symbol(Compare how) {
    // Picked by the enumerator's number, so the list must keep the order of Compare.
    static const std::array<QString, 6> symbols{" = ", " <> ", " < ", " <= ", " > ", " >= "};
    return symbols.at(static_cast<std::size_t>(how));
}

Operand::Operand(const TableDef& table, KeyPart part) : part_(std::move(part)) {
    // The record number is looked up here and not in the table. It is static because the Operand
    // keeps only a pointer to it.
    static const FieldDef recno{"recno", Storage::Int, 9};
    field_ = is_recno() ? &recno : table.find_field(part_.field);
    if (!field_) throw Failure(Fault::Structure, "Tabela " + table.name + " nie ma pola " + part_.field + ".");
}

QString Operand::sql(const Dialect& dialect, const QString& prefix) const {
    QString sql = prefix + quoted(part_.field);
    if (!field_->is_text()) return sql;
    if (part_.length > 0) sql = "substr(" + sql + QString(", %1, %2)").arg(part_.from).arg(part_.length);
    // Cutting can leave blanks at the end, which the compared value never has, so the trim comes
    // after the cut.
    if (part_.length > 0 || field_->storage == Storage::Memo) sql = "rtrim(" + sql + ")";
    return part_.upper ? dialect.upper(sql) : sql;
}

QString Operand::cased(QString text) const {
    // The PostgreSQL driver passes parameters as C strings, which would end at a zero character.
    text.replace(QChar(0), u' ');
    if (!part_.upper) return text;
    for (QChar& letter : text) {
        // Other letters, such as "é", stay as they are. PostgreSQL's upper() under the "C"
        // collation followed by translate() gives the same result.
        if (letter.unicode() < 128 || small_letters.contains(letter)) letter = letter.toUpper();
    }
    return text;
}

Value Operand::comparable(const Value& value) const {
    if (field_->is_text()) return rtrim(cased(value.text()));
    if (field_->is_number()) return value.number();
    return field_->fit(value);
}

Value Operand::last_comparable(const Value& value) const {
    if (field_->storage != Storage::DateTime || value.kind() != Value::Kind::Date) return comparable(value);
    return DateTime(value.date(), 23, 59, 59);
}

std::pair<QString, QString> Operand::prefix_range(const QString& prefix) const {
    constexpr char32_t before_surrogates = 0xD7FF;
    constexpr char32_t after_surrogates = 0xE000;
    // The prefix must not be empty, since its last character is raised by one: "KOW" gives "KOW"
    // up to "KOX". The lower end is trimmed and the upper is not, so "AB " gives "AB" up to "AB!".
    // The step from 0xD7FF skips the surrogates, which are no characters.
    const QString text = cased(prefix);
    std::u32string beyond = text.toStdU32String();
    beyond.back() = beyond.back() == before_surrogates ? after_surrogates : beyond.back() + 1;
    return {rtrim(text), QString::fromStdU32String(beyond)};
}

Value Operand::of(const Row& row) const {
    if (is_recno()) return row.recno;
    const Value value = field_->get(row);
    if (!field_->is_text() || part_.length == 0) return comparable(value);
    // Positions count whole code points, so a letter that takes two QChars counts once.
    const std::u32string letters = value.text().toStdU32String();
    // The part counts from 1. A start beyond the text is held to its length, because substr would
    // throw otherwise: from 5 in "abc" gives an empty text.
    const std::size_t from = std::min<std::size_t>(part_.from - 1, letters.size());
    return comparable(QString::fromStdU32String(letters.substr(from, part_.length)));
}

std::strong_ordering compare_keys(const Value& a, const Value& b) {
    // UTF-8 bytes sort by code point, whereas UTF-16 puts surrogate pairs before U+E000. Only the
    // kind of `a` is looked at, so both must be of one kind.
    if (a.kind() == Value::Kind::Text) return a.text().toUtf8().compare(b.text().toUtf8()) <=> 0;
    return int(b < a) <=> int(a < b);
}

void write_condition(Sql& sql, const TableDef& table, const Condition& condition) {
    const Condition::Node* node = condition.node();
    // Every level has its own parentheses, so an OR inside an AND keeps its grouping.
    sql << "(";
    if (!node) {
        // A condition without a node holds for every row.
        sql << "1 = 1";
    } else if (node->kind == Kind::Not) {
        write_condition(sql << "NOT ", table, node->operands.front());
    } else if (node->kind == Kind::All || node->kind == Kind::Any) {
        for (const Condition& operand : node->operands) {
            if (&operand != &node->operands.front()) sql << (node->kind == Kind::All ? " AND " : " OR ");
            write_condition(sql, table, operand);
        }
    } else {
        const Operand operand(table, node->part);
        switch (node->kind) {
            case Kind::CompareValue: write_comparison(sql, operand, node->how, node->values.front()); break;
            case Kind::CompareColumn: write_column_comparison(sql, operand, node->how, {table, node->other}); break;
            case Kind::In: write_list(sql, operand, node->values); break;
            default: write_text_search(sql, operand, node->kind, node->values.front().text());
        }
    }
    sql << ")";
}

void write_filter(Sql& sql, const TableDef& table, const TagDef& tag) {
    // An empty filter writes nothing at all.
    for (const TagFilter& filter : tag.filter) {
        if (&filter != &tag.filter.front()) sql << " AND ";
        const Operand operand(table, {filter.field});
        (sql << operand.sql(sql.dialect) << symbol(filter.compare)).literal(operand.comparable(filter.value));
    }
}

}  // namespace vuk::db
