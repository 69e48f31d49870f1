// A stretch of an order, and its division into pieces that an index can seek directly.
#pragma once

#include "platform/db/query.h"

namespace vuk::db {

struct OrderPart {
    KeyPart part;
    bool descending = false;
};

/// A point between rows: just before, or just after, all those whose key begins with `key`.
struct Bound {
    Key key;
    bool after = false;
};

/// Rows that agree in the order's first `fixed` parts and lie in one interval of the next.
struct Segment {
    struct Test {
        std::size_t part;
        Compare how;
        Value value;
    };

    std::size_t fixed = 0;
    std::vector<Test> tests;
};

/// Neither engine seeks reliably by "(a, b, recno) > (x, y, z)", least of all beside other limits on the same key.
/// So all limits are merged here, and the engine is asked only for equalities followed by one interval.
struct KeyRange {
    /// Ends with the record number.
    std::vector<OrderPart> order{{KeyPart{"recno"}}};
    Bound low{{}, false};
    Bound high{{}, true};

    void start_at(const Bound& bound);
    void end_at(const Bound& bound);
    bool is_whole() const { return low.key.empty() && high.key.empty() && !low.after && high.after; }

    /// In order; none when the range is empty.
    std::vector<Segment> segments() const;
    /// The same rows, for use under another order.
    Condition as_condition() const;
};

}  // namespace vuk::db
