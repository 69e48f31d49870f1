// Conditions on rows, which the engine evaluates: `col(&Zlecenia::status) == "N" && col(&Zlecenia::serwis) == 2`.
#pragma once

#include <memory>
#include <vector>

#include "platform/db/definition.h"

namespace vuk::db {

class Condition {
public:
    struct Node;

    /// True for every row.
    Condition() = default;
    explicit Condition(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

    const Node* node() const { return node_.get(); }

private:
    std::shared_ptr<const Node> node_;
};

Condition operator&&(const Condition& a, const Condition& b);
Condition operator||(const Condition& a, const Condition& b);
Condition operator!(const Condition& condition);

/// A field in a condition or an order. Text compares by code point, and blanks on the right do not count.
class Column {
public:
    explicit Column(KeyPart part) : part_(std::move(part)) {}
    template <RowStruct R, class T>
    Column(T R::*member) : part_{field_of(member).name} {}

    /// The record number as a column.
    static Column recno() { return Column(KeyPart{"recno"}); }

    Column upper() const { return Column({part_.field, part_.from, part_.length, true}); }
    /// `from` counts from 1.
    Column substr(int from, int length) const { return Column({part_.field, from, length, part_.upper}); }

    Condition compare(Compare how, const Value& value) const;
    Condition compare(Compare how, const Column& other) const;
    /// Both ends included. A date stands for its whole day when the column is a time stamp.
    Condition between(const Value& first, const Value& last) const;
    Condition in(const std::vector<Value>& values) const;
    /// The text is taken literally: there are no wildcards.
    Condition starts_with(const QString& text) const;
    Condition contains(const QString& text) const;
    /// Blank text, zero or the empty date.
    Condition empty() const;

    Condition operator==(const Value& value) const { return compare(Compare::Equal, value); }
    Condition operator!=(const Value& value) const { return compare(Compare::NotEqual, value); }
    Condition operator<(const Value& value) const { return compare(Compare::Less, value); }
    Condition operator<=(const Value& value) const { return compare(Compare::LessOrEqual, value); }
    Condition operator>(const Value& value) const { return compare(Compare::Greater, value); }
    Condition operator>=(const Value& value) const { return compare(Compare::GreaterOrEqual, value); }

    const KeyPart& part() const { return part_; }

private:
    KeyPart part_;
};

template <RowStruct R, class T>
Column col(T R::*member) {
    return member;
}

}  // namespace vuk::db
