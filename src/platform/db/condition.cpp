/*
 * Builds conditions as trees of immutable, shared nodes for the engine to evaluate later. A
 * condition without a node holds for every row, and the operators fold it away rather than store
 * it, except under a Not. Column methods make the leaves, and the operators join them.
 */
#include "platform/db/condition.h"

#include "platform/db/engine/expression.h"

namespace vuk::db {

namespace {

using Node = Condition::Node;
using Kind = Node::Kind;

Condition made(Node node) { return Condition(std::make_shared<const Node>(std::move(node))); }

/// Chains stay flat, because the engines limit how deep brackets nest.
Condition joined(Kind kind, const Condition& a, const Condition& b) {
    // With a = (x && y) and b = z, the operands x and y are copied beside z, giving one All node
    // of three.
    Node node{kind};
    for (const Condition* side : {&a, &b}) {
        if (side->node()->kind == kind) {
            std::ranges::copy(side->node()->operands, std::back_inserter(node.operands));
        } else {
            node.operands.push_back(*side);
        }
    }
    return made(std::move(node));
}

}  // namespace

Condition operator&&(const Condition& a, const Condition& b) {
    if (!a.node()) return b;
    return b.node() ? joined(Kind::All, a, b) : a;
}

Condition operator||(const Condition& a, const Condition& b) {
    // One side that holds for every row makes the whole alternative hold, so the other side is
    // dropped.
    return a.node() && b.node() ? joined(Kind::Any, a, b) : Condition();
}

Condition operator!(const Condition& condition) { return made({Kind::Not, {condition}}); }

Condition Column::compare(Compare how, const Value& value) const {
    return made({.kind = Kind::CompareValue, .part = part_, .how = how, .values = {value}});
}

Condition Column::compare(Compare how, const Column& other) const {
    return made({.kind = Kind::CompareColumn, .part = part_, .how = how, .other = other.part_});
}

Condition Column::between(const Value& first, const Value& last) const { return *this >= first && *this <= last; }

Condition Column::in(const std::vector<Value>& values) const {
    // Nothing is in an empty list, so this is the negation of "every row". A plain Condition()
    // would select the whole table.
    return values.empty() ? !Condition() : made({.kind = Kind::In, .part = part_, .values = values});
}

Condition Column::starts_with(const QString& text) const {
    // Every text starts with the empty text, so no test is needed.
    return text.isEmpty() ? Condition() : made({.kind = Kind::StartsWith, .part = part_, .values = {text}});
}

Condition Column::contains(const QString& text) const {
    return text.isEmpty() ? Condition() : made({.kind = Kind::Contains, .part = part_, .values = {text}});
}

Condition Column::empty() const { return *this == Value(); }

}  // namespace vuk::db
