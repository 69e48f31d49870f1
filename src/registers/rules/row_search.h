// The two searches of the pickers: by a key while the user types, and for a text anywhere in a row.
#pragma once

#include "platform/db/query.h"

namespace vuk::registers {

enum class SearchKey { None, Code, SecondCode, ShortName, CardCode, TaxNumber, Regon };

struct SearchStep {
    SearchKey key;
    db::Tag tag;
};

/// What the typed text is as a key of that kind; nothing when it cannot be one.
std::optional<Value> key_value(SearchKey key, const QString& typed);

template <class R>
struct KeyHit {
    std::optional<R> row;
    SearchKey key = SearchKey::None;
    /// The last tag that was tried.
    std::optional<db::Tag> order;
};

/// Tries the steps in turn, up to the first whose key begins with the typed text.
template <class R>
KeyHit<R> search_by_keys(const db::Query<R>& rows, const std::vector<SearchStep>& steps, const QString& typed) {
    KeyHit<R> hit;
    for (const SearchStep& step : steps) {
        const auto value = key_value(step.key, typed);
        if (!value) continue;
        hit.order = step.tag;
        hit.row = rows.seek(step.tag, {*value}).first();
        if (hit.row) return {hit.row, step.key, step.tag};
    }
    return hit;
}

/// The code that the text's first six characters spell, when they are all digits; otherwise 0.
int typed_code(const QString& typed);

/// One of the columns holds the text, in any letter case.
db::Condition holds_text(const std::vector<db::Column>& columns, const QString& typed);

/// Goes through the rows that meet a condition, one at each call.
class RowWalk {
public:
    void restart() { from_top_ = true; }

    /// After the last hit there is none; one more call finds none either, and the next begins again.
    template <class R>
    std::optional<R> next(const db::Query<R>& rows, const db::Condition& wanted, const std::optional<R>& current) {
        if (std::exchange(from_top_, false)) return rows.where(wanted).first();
        if (current) return rows.where(wanted).after(*current).first();
        restart();
        return std::nullopt;
    }

private:
    bool from_top_ = true;
};

}  // namespace vuk::registers
