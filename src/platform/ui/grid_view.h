// The part of the grid that does not depend on the row struct. Forms use Grid<T> from grid.h.
#pragma once

#include <QTableView>
#include <vector>

#include "platform/db/query.h"
#include "platform/ui/grid_column.h"

class QLineEdit;

namespace vuk::ui {

class GridRows;

/// What the grid must be able to do with a row whose struct it does not know.
struct GridRowType {
    std::shared_ptr<void> (*copy)(const void* row) = nullptr;
    /// These two are null unless the rows are a table's.
    const db::Row& (*stored)(const void* row) = nullptr;
    db::Row& (*make)(GridRow& holder) = nullptr;
    /// Whether two rows stand for the same thing. Without it a row is known by its position.
    std::function<bool(const void*, const void*)> same;
};

/// Rows are numbered as they are loaded: all of a vector, or a few hundred of a query around those in view.
/// No function here runs `on_current`, except `navigate` and `notify_current`.
class GridView : public QTableView {
public:
    ~GridView() override;

    /// Reads the rows and computes the cells again. The current row stays; when it is gone, its neighbour takes over.
    void reload();
    /// No rows, no query and no source.
    void clear();
    void clear_columns();
    /// Another order of the query. The current row stays.
    void order_by(db::Tag tag);
    /// The tag that orders the query.
    std::optional<db::Tag> order() const;
    /// Lets a click on any header sort the rows of a vector, and a second click reverse them.
    void sortable();
    /// Marks the header of the column that gives an order of the form's own making; -1 marks none.
    void mark_order(int column, Qt::SortOrder direction = Qt::AscendingOrder);

    bool empty() const { return row_count() == 0; }
    bool has_current() const { return current_any() != nullptr; }
    void select_first();
    void select_last();
    void select_none();
    void select_index(int row);
    /// Stops at the first and the last row.
    void move_by(int rows);
    /// Runs `on_current` as if the user had moved to the current row.
    void notify_current();
    /// Acts on Up, Down, PageUp and PageDown as if they were pressed here; false for any other key.
    bool navigate(int key);
    /// Those keys, pressed in a search field, move in this grid.
    void navigate_from(QWidget* field);
    /// Opens the current row's cell for typing.
    void edit_cell(int column);
    /// Commits what is being typed. False when it was refused.
    bool finish_editing();

    /// The rows that the layout always leaves room for.
    void min_rows(int rows);
    /// Replaces "Brak pozycji".
    void empty_text(const QString& text);
    /// Paints the rows' and cells' colours exactly as given, where a screen's colours are fixed; by default they are
    /// softened toward the paper.
    void exact_colours() { exact_colours_ = true; }

    int row_count() const;
    int column_count() const { return static_cast<int>(columns_.size()); }
    /// -1 when there is no current row, or the user has scrolled far from it.
    int current_row() const;
    /// The column whose header carries the mark of the order, or -1.
    int order_column() const { return order_column_; }
    /// The column last clicked or edited.
    /// Of all columns, the hidden ones too.
    QStringList captions() const;
    /// By name or caption; -1 when there is no such column.
    int column_index(const QString& name) const;
    Value cell_value(int row, int column) const;
    /// A tick box reads "T" or "N".
    QString cell_text(int row, int column) const;
    QString cell_tooltip(int row, int column) const;
    /// Whether the cell's text is wider than its column, so that the grid shows it cut short.
    bool is_cut_short(int row, int column) const;
    /// The colours as the form gave them; invalid where it gave none. A cell without its own has its row's.
    QColor row_colour(int row) const;
    QColor cell_colour(int row, int column) const;
    QColor cell_text_colour(int row, int column) const;
    /// In `viewport()` and in `horizontalHeader()->viewport()`.
    QRect cell_rect(int row, int column) const;
    QRect header_rect(int column) const;
    /// Scrolls to the cell and gives its rectangle. Scrolling may load rows and so renumber them.
    QRect reveal(int row, int column);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    GridView(const QString& name, GridRowType type);

    struct Events {
        GridHandler current, click, activate, double_click, right_click;
        std::vector<std::pair<QKeyCombination, GridHandler>> keys;
    };

    GridColumnBase& add_column(std::unique_ptr<GridColumnBase> column);
    GridColumnBase& column_base(int column);
    void colour_rows(std::function<QColor(const void*)> background);
    void colour_text(std::function<QColor(const void*)> text);
    void embolden(std::function<bool(const void*)> bold);
    void identify(std::function<bool(const void*, const void*)> same);
    void show_rows(std::vector<GridRow> rows);
    void show_source(std::function<std::vector<GridRow>()> source);
    void show_query(const db::AnyQuery& query, bool keep_current);
    const db::AnyQuery& any_query() const;
    GridRow current_any() const;
    GridRow row_any(int row) const;
    bool select_any(const void* row);
    bool select_matching(const std::function<bool(const void*)>& wanted);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    Events events_;

private:
    friend class GridColumnBase;
    class Model;
    class Painter;
    class Header;

    /// What the grid has found out about a column while showing it.
    struct ColumnState {
        int content_width = 0;
        int user_width = 0;
        /// One of its functions has thrown; they are left alone until the next load, so that it is reported once.
        bool failed = false;
    };

    // Rows and scrolling: grid_view.cpp.
    const GridColumnSpec& spec(int column) const { return columns_.at(column)->spec(); }
    int top_row() const;
    int page_rows() const;
    bool in_view(int row) const;
    void change_rows(const std::function<void()>& change);
    void show_from(int top);
    void show_current();
    void load_ahead();
    void scroll_to_end(bool last);
    void sort_rows(std::vector<GridRow>& rows) const;
    void sort_by_header(int column);
    void show_order();
    void forgive_failures();

    // Cells, widths and painting: grid_paint.cpp.
    void set_up_view();
    void sync_model();
    void columns_changed();
    void compute_look(int row) const;
    void compute_cell(int row, int column) const;
    int text_width(const QString& text, bool bold) const;
    int natural_width(int column) const;
    void measure_columns(bool texts_too);
    void fit_columns();
    int height_for(int rows) const;

    // Keys, mouse and editing: grid_input.cpp.
    bool fire(const GridHandler& handler);
    bool user_move(const std::function<void()>& move);
    const GridHandler* key_handler(const QKeyEvent& event) const;
    bool movement_key(const QKeyEvent& event);
    bool editing_key(const QKeyEvent& event);
    bool editor_event(QEvent* event);
    void step_sideways(int step);
    void header_clicked(int column);
    bool is_tick_box(int column) const;
    bool can_edit(int column) const;
    int editable_column(bool tick_box) const;
    bool commit_cell(int column, const std::function<Value()>& value);
    void toggle_cell(int column);
    void close_editor();

    std::unique_ptr<GridRows> rows_;
    std::function<std::vector<GridRow>()> source_;
    std::vector<std::unique_ptr<GridColumnBase>> columns_;
    mutable std::vector<ColumnState> states_;
    std::function<QColor(const void*)> row_colour_, row_text_colour_;
    std::function<bool(const void*)> row_bold_;
    mutable bool look_failed_ = false;
    Model* model_ = nullptr;
    QLineEdit* editor_ = nullptr;
    QString empty_text_ = "Brak pozycji";
    int min_rows_ = 3;
    int current_column_ = 0;
    int order_column_ = -1;
    Qt::SortOrder order_direction_ = Qt::AscendingOrder;
    bool sortable_ = false;
    bool exact_colours_ = false;
    bool pressed_on_row_ = false;
    bool pressed_ = false;
    bool shown_before_ = false;
    /// The grid itself is scrolling or sizing its columns, not the user.
    bool scrolling_ = false;
    bool fitting_ = false;
};

}  // namespace vuk::ui
