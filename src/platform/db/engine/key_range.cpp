/*
 * Narrows a stretch of ordered rows and cuts it into pieces made of equalities and one interval.
 * Limits may come in any sequence, as each only moves an end inwards. Every comparison depends on
 * the directions in the order, so that must be set before the first limit.
 */
#include "platform/db/engine/key_range.h"

#include "platform/db/engine/expression.h"

namespace vuk::db {

namespace {

std::size_t common_length(const Bound& a, const Bound& b) {
    return std::ranges::mismatch(a.key, b.key).in1 - a.key.begin();
}

bool precedes(const std::vector<OrderPart>& order, const Bound& a, const Bound& b) {
    const std::size_t i = common_length(a, b);
    // The first differing part decides, the other way round when it is descending.
    if (i < a.key.size() && i < b.key.size()) return (compare_keys(a.key[i], b.key[i]) < 0) != order[i].descending;
    if (a.key.size() == b.key.size()) return !a.after && b.after;
    // The shorter key covers all rows that begin with it, so its own side alone decides.
    return i == a.key.size() ? !a.after : b.after;
}

Segment fixed_to(const Key& key, std::size_t length) {
    Segment segment{length};
    for (std::size_t i = 0; i < length; ++i) segment.tests.push_back({i, Compare::Equal, key[i]});
    return segment;
}

}  // namespace

void KeyRange::start_at(const Bound& bound) {
    if (precedes(order, low, bound)) low = bound;
}

void KeyRange::end_at(const Bound& bound) {
    if (precedes(order, bound, high)) high = bound;
}

std::vector<Segment> KeyRange::segments() const {
    if (!precedes(order, low, high)) return {};
    const auto limit = [&](Segment& segment, const Bound& bound, bool is_low) {
        const std::size_t i = segment.fixed;
        if (i >= bound.key.size()) return;
        // Rows equal to the bound belong here only at its last part; at an earlier part they fall
        // to a segment with more fixed parts.
        const bool included = i + 1 == bound.key.size() && bound.after != is_low;
        const Compare above = included ? Compare::GreaterOrEqual : Compare::Greater;
        const Compare below = included ? Compare::LessOrEqual : Compare::Less;
        segment.tests.push_back({i, is_low != order[i].descending ? above : below, bound.key[i]});
    };

    const std::size_t common = common_length(low, high);
    std::vector<Segment> found;
    // From (1, 2) before to (3) after, both ascending: this loop gives a = 1 AND b >= 2, and the
    // middle gives a > 1 AND a <= 3. Going from the longest prefix down keeps the segments in
    // order.
    for (std::size_t i = low.key.size(); i > common + 1; --i) {
        limit(found.emplace_back(fixed_to(low.key, i - 1)), low, true);
    }
    Segment& middle = found.emplace_back(fixed_to(low.key, common));
    limit(middle, low, true);
    limit(middle, high, false);
    for (std::size_t i = common + 1; i < high.key.size(); ++i) {
        limit(found.emplace_back(fixed_to(high.key, i)), high, false);
    }
    return found;
}

Condition KeyRange::as_condition() const {
    std::optional<Condition> any;
    for (const Segment& segment : segments()) {
        Condition all;
        for (const auto& [part, how, value] : segment.tests) all = all && Column(order[part].part).compare(how, value);
        any = any ? *any || all : all;
    }
    // An empty range has no segments and must match no row, hence the negated empty condition.
    return any.value_or(!Condition());
}

}  // namespace vuk::db
