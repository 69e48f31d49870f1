// The one grid: a list of structs, given as a vector or read lazily from a query of any size.
//
//   ui::Grid<Main> list_{"Grid1"};
//   list_.column("Marka", &Main::marka).sorts_by(Main::by::main1);
//   list_.column("Właściciel", [this](const Main& card) { return owner_of(card); }).stretch();
//   list_.colour([](const Main& card) { return card.wlasny == "T" ? QColor(255, 255, 0) : QColor(); });
//   list_.on_current([this](const Main& card) { show_card(card); });
//   list_.set_query(cards.order_by(Main::by::main7));
#pragma once

#include "platform/ui/grid_view.h"

namespace vuk::ui {

/// Cells and colours are computed when they first come into view, and kept until the next load or `reload()`.
/// A handler takes `const T&`, which stays valid whatever it does to the grid, or nothing.
template <class T>
class Grid : public GridView {
public:
    explicit Grid(const QString& name = {}) : GridView(name, row_type()) {}

    /// Shows a member. A table's field brings its name, width and decimals.
    template <class M, class Owner>
    requires std::is_object_v<M> GridColumn<T>
    &column(const QString& caption, M Owner::*member) {
        GridColumnSpec spec = spec_for<M>(caption, grid_reader<T, Value>(member));
        if constexpr (!std::is_const_v<M>) {
            spec.assign = [member](void* row, const Value& value) { static_cast<T*>(row)->*member = value.as<M>(); };
        }
        if constexpr (db::RowStruct<Owner>) {
            const Owner blank{};
            spec.describe_by(Owner::definition(),
                             reinterpret_cast<const char*>(&(blank.*member)) -
                                 reinterpret_cast<const char*>(static_cast<const db::Row*>(&blank)));
        }
        return add(std::move(spec));
    }
    /// Shows `read(row)`: text, a number, a date or a time stamp. A bool is shown as a tick box.
    template <class F>
    requires(!std::is_member_object_pointer_v<F>) GridColumn<T>
    &column(const QString& caption, F read) {
        using Result = std::remove_cvref_t<std::invoke_result_t<const F&, const T&>>;
        return add(spec_for<Result>(caption, grid_reader<T, Value>(read)));
    }
    GridColumn<T>& column_at(int index) { return static_cast<GridColumn<T>&>(column_base(index)); }
    GridColumn<T>& column_named(const QString& name) { return column_at(column_index(name)); }

    /// `read(row)` gives the whole row's QColor; `QColor()` is none.
    template <class F>
    void colour(F read) {
        colour_rows(grid_reader<T, QColor>(read));
    }
    template <class F>
    void text_colour(F read) {
        colour_text(grid_reader<T, QColor>(read));
    }
    template <class F>
    void bold_when(F read) {
        embolden(grid_reader<T, bool>(read));
    }
    /// How a row of a vector is found again: by this member or function. By default it is `recno`, else `==`.
    template <class F>
    void identify_by(F key) {
        identify([key](const void* a, const void* b) { return std::invoke(key, of(a)) == std::invoke(key, of(b)); });
    }

    /// The current row stays, or else its position does. The first rows given start on the first.
    void set_rows(std::vector<T> rows) { show_rows(share(std::move(rows))); }
    /// As `set_rows(read())`, now and at every `reload()`.
    template <class F>
    void set_source(F read) {
        show_source([read] { return share(read()); });
    }
    /// Stands on the query's first row. The query has no limit, and an index should serve its order.
    template <db::RowStruct R>
    requires std::same_as<R, T>
    void set_query(const db::Query<R>& query) { show_query(query.any(), false); }
    /// As `set_query`, but stays on the current row, or next to where it would be.
    template <db::RowStruct R>
    requires std::same_as<R, T>
    void change_query(const db::Query<R>& query) { show_query(query.any(), true); }
    /// The query in its present order.
    auto query() const requires db::RowStruct<T> { return db::Query<T>(any_query()); }

    /// Every row in the order shown; a query is read whole.
    std::vector<T> rows() const {
        if constexpr (db::RowStruct<T>) {
            if (any_query().has_table()) return query().all();
        }
        std::vector<T> all;
        for (int row = 0; row < row_count(); ++row) all.push_back(row_at(row));
        return all;
    }
    T row_at(int row) const { return of(row_any(row).get()); }
    std::optional<T> current() const {
        const GridRow row = current_any();
        return row ? std::optional<T>(of(row.get())) : std::nullopt;
    }

    /// False, and nothing moves, when the row is not among the grid's.
    bool select(const T& row) { return select_any(&row); }
    /// For the result of a seek: without a hit the grid has no current row.
    bool select(const std::optional<T>& row) {
        if (row && select(*row)) return true;
        select_none();
        return false;
    }
    /// The first row that is `wanted`; false, and nothing moves, when none is. It reads a query from its top, so
    /// prefer a seek and `select` there.
    template <class F>
    bool select_where(F wanted) {
        return select_matching(grid_reader<T, bool>(wanted));
    }

    /// The user has moved to another row.
    template <class F>
    void on_current(F handler) {
        events_.current = grid_handler<T>(handler);
    }
    /// A click on a row, the current one too.
    template <class F>
    void on_click(F handler) {
        events_.click = grid_handler<T>(handler);
    }
    /// Enter, and a double click unless that has its own handler.
    template <class F>
    void on_activate(F handler) {
        events_.activate = grid_handler<T>(handler);
    }
    template <class F>
    void on_double_click(F handler) {
        events_.double_click = grid_handler<T>(handler);
    }
    /// The clicked row has become the current one. The keyboard's menu key does the same.
    template <class F>
    void on_right_click(F handler) {
        events_.right_click = grid_handler<T>(handler);
    }
    /// `Qt::Key_Delete`, `Qt::CTRL | Qt::Key_P`. The key then loses its usual meaning in the grid.
    template <class F>
    void on_key(QKeyCombination key, F handler) {
        events_.keys.emplace_back(key, grid_handler<T>(handler));
    }

private:
    static const T& of(const void* row) { return *static_cast<const T*>(row); }

    static std::vector<GridRow> share(std::vector<T> rows) {
        const auto owner = std::make_shared<const std::vector<T>>(std::move(rows));
        std::vector<GridRow> shared;
        for (const T& row : *owner) shared.push_back(GridRow(owner, &row));
        return shared;
    }

    static GridRowType row_type() {
        GridRowType type;
        type.copy = [](const void* row) -> std::shared_ptr<void> { return std::make_shared<T>(of(row)); };
        if constexpr (db::RowStruct<T>) {
            type.stored = [](const void* row) -> const db::Row& { return of(row); };
            type.make = [](GridRow& holder) -> db::Row& {
                const auto row = std::make_shared<T>();
                holder = row;
                return *row;
            };
        }
        if constexpr (requires(const T& row) { row.recno != 0; }) {
            type.same = [](const void* a, const void* b) { return of(a).recno != 0 && of(a).recno == of(b).recno; };
        } else if constexpr (std::equality_comparable<T>) {
            type.same = [](const void* a, const void* b) { return of(a) == of(b); };
        }
        return type;
    }

    template <class Shown>
    static GridColumnSpec spec_for(const QString& caption, std::function<Value(const void*)> value) {
        GridColumnSpec spec;
        spec.caption = caption;
        spec.value = std::move(value);
        if constexpr (std::same_as<Shown, Decimal>) {
            spec.decimals = 2;
            spec.grouped = true;
        } else if constexpr (std::integral<Shown>) {
            spec.decimals = 0;
        }
        if constexpr (!std::same_as<Shown, Value> && std::is_default_constructible_v<Shown>) {
            spec.kind = Value(Shown{}).kind();
        }
        return spec;
    }

    GridColumn<T>& add(GridColumnSpec spec) {
        return static_cast<GridColumn<T>&>(add_column(std::make_unique<GridColumn<T>>(*this, std::move(spec))));
    }
};

}  // namespace vuk::ui
