// The rows behind a grid and which of them is current: a whole vector, or a moving window over a query.
#pragma once

#include <deque>

#include "platform/ui/grid_view.h"

namespace vuk::ui {

/// A query is only ever asked for a page of rows after a known row, so its size does not matter.
/// Whatever fails while reading leaves the rows as they were.
class GridRows {
public:
    /// More than fill any screen.
    static constexpr int page = 120;
    static constexpr int most_loaded = 5 * page;

    struct Cell {
        Value value;
        QColor colour, text_colour;
    };
    struct Look {
        QColor colour, text_colour;
        bool bold = false;
    };
    /// A row with what has been computed for it so far.
    struct Entry {
        GridRow row;
        std::optional<Look> look;
        std::vector<std::optional<Cell>> cells;
    };

    explicit GridRows(GridRowType row_type) : type(std::move(row_type)) {}

    int size() const { return static_cast<int>(entries_.size()); }
    Entry& at(int index) { return entries_.at(index); }
    std::vector<GridRow> loaded() const;
    bool lazy() const { return query_.has_table(); }
    const db::AnyQuery& query() const { return query_; }
    bool more_before() const { return more_before_; }
    bool more_after() const { return more_after_; }

    /// The current row stays current when the window moves away from it; its index is then -1.
    const GridRow& current() const { return current_; }
    int current_index() const { return current_index_; }
    /// An index outside the rows leaves no current row.
    void set_current(int index);
    void replace_current(GridRow row);
    int index_of(const void* row) const;

    void set_rows(const std::vector<GridRow>& rows);
    void set_query(const db::AnyQuery& query, bool keep_current);
    /// Reads the window again around the row at `index` and says where that row, or its neighbour, is now.
    int reload_at(int index);
    void forget_cells();

    /// These make sure that the first rows, the last rows or those around the current one are loaded.
    void load_start();
    void load_end();
    void load_current();
    /// Loads one more page at an end and drops the surplus at the other. Says by how much the indexes grew.
    int extend(bool forwards);

    bool select(const void* row);
    bool select_matching(const std::function<bool(const void*)>& wanted);
    void move_by(int rows);

    GridRowType type;

private:
    std::vector<GridRow> read(const db::AnyQuery& query, int limit) const;
    GridRow find(const db::AnyQuery& query, const void* row) const;
    GridRow find_or_neighbour(const db::AnyQuery& query, const void* row) const;
    void load_from_start(const db::AnyQuery& query);
    int load_around(const db::AnyQuery& query, const GridRow& anchor);
    void fill(const std::vector<GridRow>& rows, bool more_before, bool more_after);
    bool same(const void* a, const void* b) const;

    std::deque<Entry> entries_;
    db::AnyQuery query_;
    bool more_before_ = false;
    bool more_after_ = false;
    GridRow current_;
    int current_index_ = -1;
};

}  // namespace vuk::ui
