/*
 * Holds the loaded rows of a grid in a deque and tracks the current row both as a handle and as an
 * index, so that the handle survives when its row is no longer loaded. Rows come from a plain
 * vector or, when query_ has a table, in pages read before or after a known row. Full loads end in
 * fill, which replaces the entries and looks up the current index again; extend grows one end
 * instead and trims the other. Indexes hold only until the next load, so callers must take the new
 * ones from what these methods return.
 */
#include "platform/ui/grid_rows.h"

namespace vuk::ui {

std::vector<GridRow> GridRows::loaded() const {
    std::vector<GridRow> rows;
    for (const Entry& entry : entries_) rows.push_back(entry.row);
    return rows;
}

void GridRows::set_current(int index) {
    current_index_ = index >= 0 && index < size() ? index : -1;
    current_ = current_index_ < 0 ? nullptr : at(index).row;
}

// Needs a current row that is loaded, as at throws for index -1. Both the entry and current_ get
// the new handle, so they do not drift apart.
void GridRows::replace_current(GridRow row) {
    at(current_index_).row = current_ = std::move(row);
    forget_cells();
}

bool GridRows::same(const void* a, const void* b) const {
    // Every read makes new objects, so rows of a query are recognised by record number and not by
    // address.
    if (lazy()) return type.stored(a).recno == type.stored(b).recno;
    return a == b || (type.same && type.same(a, b));
}

int GridRows::index_of(const void* row) const {
    if (!row) return -1;
    // Of rows that look alike, the very one asked for comes first, then the one at the current position.
    for (int index = 0; index < size(); ++index) {
        if (entries_[index].row.get() == row) return index;
    }
    // fill calls this with an index from the former contents, hence the range check.
    if (current_index_ >= 0 && current_index_ < size() && same(entries_[current_index_].row.get(), row)) {
        return current_index_;
    }
    for (int index = 0; index < size(); ++index) {
        if (same(entries_[index].row.get(), row)) return index;
    }
    return -1;
}

void GridRows::fill(const std::vector<GridRow>& rows, bool more_before, bool more_after) {
    entries_.clear();
    for (const GridRow& row : rows) entries_.push_back({row});
    more_before_ = more_before;
    more_after_ = more_after;
    // current_index_ still holds the old position here, which lets index_of prefer it among rows
    // that look alike.
    current_index_ = index_of(current_.get());
    // Takes the newly loaded object in place of the old one. A row that was not found stays in
    // current_ with index -1.
    if (current_index_ >= 0) current_ = at(current_index_).row;
}

void GridRows::forget_cells() {
    for (Entry& entry : entries_) entry = {entry.row};
}

void GridRows::set_rows(const std::vector<GridRow>& rows) {
    const int position = entries_.empty() || lazy() ? 0 : current_index_;
    // Must come before fill: it ends lazy mode, so rows are compared by address or type.same
    // instead of by record number.
    query_ = {};
    fill(rows, false, false);
    // If the current row is gone, its position is taken over: position 4 in a list now 4 long
    // gives 3. An empty list gives -1.
    if (current_index_ < 0) set_current(std::min(position, size() - 1));
}

std::vector<GridRow> GridRows::read(const db::AnyQuery& query, int limit) const {
    std::vector<GridRow> rows;
    query.limit(limit).read([&]() -> db::Row& { return type.make(rows.emplace_back()); });
    return rows;
}

GridRow GridRows::find(const db::AnyQuery& query, const void* row) const {
    const auto found = read(query.where(db::Column::recno() == Value(type.stored(row).recno)), 1);
    return found.empty() ? nullptr : found.front();
}

GridRow GridRows::find_or_neighbour(const db::AnyQuery& query, const void* row) const {
    if (GridRow found = find(query, row)) return found;
    // The next row in the query's order stands in for a missing one, else the last row. Null means
    // that the query has no rows.
    auto beside = read(query.after(type.stored(row)), 1);
    if (beside.empty()) beside = read(query.reversed(), 1);
    return beside.empty() ? nullptr : beside.front();
}

void GridRows::load_from_start(const db::AnyQuery& query) {
    const auto rows = read(query, 2 * page);
    query_ = query;
    // A full double page of 240 is taken to mean that more follows. If it does not, the next
    // extend reads nothing and clears the flag.
    fill(rows, false, std::ssize(rows) == 2 * page);
}

int GridRows::load_around(const db::AnyQuery& query, const GridRow& anchor) {
    if (!anchor) {
        load_from_start(query);
        return 0;
    }
    // Rows before the anchor arrive nearest first and are turned round below. With 50 of them the
    // anchor lands at index 50, and since 50 is less than a page nothing more is expected before
    // it.
    auto rows = read(query.reversed().after(type.stored(anchor.get())), page);
    const auto following = read(query.after(type.stored(anchor.get())), page);
    const int index = static_cast<int>(rows.size());
    std::ranges::reverse(rows);
    rows.push_back(anchor);
    rows.insert(rows.end(), following.begin(), following.end());
    query_ = query;
    fill(rows, index == page, std::ssize(following) == page);
    return index;
}

void GridRows::set_query(const db::AnyQuery& query, bool keep_current) {
    if (!query.has_table()) return set_rows({});
    if (keep_current && current_) return set_current(load_around(query, find_or_neighbour(query, current_.get())));
    // Noted before loading replaces the entries: a filled grid that had no current row stays
    // without one.
    const bool without_current = keep_current && !entries_.empty();
    load_from_start(query);
    set_current(without_current ? -1 : 0);
}

int GridRows::reload_at(int index) {
    if (entries_.empty()) {
        set_query(query_, false);
        return 0;
    }
    const GridRow current = current_ ? find_or_neighbour(query_, current_.get()) : nullptr;
    // At the very start no anchor is used, so rows newly added before the first one come into
    // view.
    const bool at_start = index == 0 && !more_before_;
    const int moved = load_around(query_, at_start ? nullptr : find_or_neighbour(query_, at(index).row.get()));
    // Set after load_around, whose fill still worked with the former current row. The new one may
    // lie outside the window and then gets index -1.
    current_ = current;
    current_index_ = index_of(current.get());
    return moved;
}

void GridRows::load_start() {
    if (lazy()) load_from_start(query_);
}

void GridRows::load_end() {
    if (!lazy()) return;
    auto rows = read(query_.reversed(), 2 * page);
    std::ranges::reverse(rows);
    fill(rows, std::ssize(rows) == 2 * page, false);
}

void GridRows::load_current() {
    if (current_ && current_index_ < 0) set_query(query_, true);
}

int GridRows::extend(bool forwards) {
    bool& more = forwards ? more_after_ : more_before_;
    if (!more) return 0;
    // Cleared first: a read that fails is not tried again at every step of the scroll bar.
    more = false;
    const db::Row& edge = type.stored((forwards ? entries_.back() : entries_.front()).row.get());
    const auto rows = read((forwards ? query_ : query_.reversed()).after(edge), page);
    more = std::ssize(rows) == page;

    // Backward rows come nearest first, so pushing each to the front restores the query's order.
    for (const GridRow& row : rows) forwards ? entries_.push_back({row}) : entries_.push_front({row});
    // At 600 loaded rows a further 120 forwards drops 120 at the front and returns -120. The
    // dropped rows still exist, so the flag for that side is set.
    const int surplus = std::max(0, size() - most_loaded);
    for (int dropped = 0; dropped < surplus; ++dropped) forwards ? entries_.pop_front() : entries_.pop_back();
    if (surplus > 0) (forwards ? more_before_ : more_after_) = true;
    current_index_ = index_of(current_.get());
    return forwards ? -surplus : static_cast<int>(rows.size());
}

bool GridRows::select(const void* row) {
    if (lazy()) {
        const GridRow found = find(query_, row);
        if (found) set_current(load_around(query_, found));
        return found != nullptr;
    }
    const int index = index_of(row);
    if (index >= 0) set_current(index);
    return index >= 0;
}

bool GridRows::select_matching(const std::function<bool(const void*)>& wanted) {
    // A query is searched in batches of 600 that leave the loaded window alone until a match is
    // selected.
    std::vector<GridRow> batch = lazy() ? read(query_, most_loaded) : loaded();
    while (!batch.empty()) {
        for (const GridRow& row : batch) {
            if (wanted(row.get())) return select(row.get());
        }
        if (!lazy()) break;
        batch = read(query_.after(type.stored(batch.back().get())), most_loaded);
    }
    return false;
}

void GridRows::move_by(int rows) {
    load_current();
    while (current_index_ >= 0 && rows != 0) {
        const int step = std::clamp(rows, -page, page);
        // Extending may shift current_index_, so the target is worked out afterwards. A move by
        // 300 goes in steps of 120, 120 and 60, and stops at the end of the list.
        if (current_index_ + step < 0 || current_index_ + step >= size()) extend(step > 0);
        const int target = std::clamp(current_index_ + step, 0, size() - 1);
        if (target == current_index_) return;
        set_current(target);
        rows -= step;
    }
}

}  // namespace vuk::ui
