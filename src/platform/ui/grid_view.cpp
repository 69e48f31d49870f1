// Which rows a grid shows, and how it scrolls through them.
#include "platform/ui/grid_view.h"

#include <QCollator>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>

#include "platform/ui/grid_rows.h"

namespace vuk::ui {

// The rows must exist before set_up_view, because the model and the view ask the grid for its
// counts.
GridView::GridView(const QString& name, GridRowType type) : rows_(std::make_unique<GridRows>(std::move(type))) {
    setObjectName(name);
    set_up_view();

    QHeaderView* header = horizontalHeader();
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) { header_clicked(column); });
    header->setContextMenuPolicy(Qt::PreventContextMenu);

    // The bar spans the loaded rows only, so its very ends stand for the ends of the whole list.
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, [this] {
        const QScrollBar* bar = verticalScrollBar();
        // load_ahead does nothing while the slider is held, so releasing it catches up: at an end
        // with more rows beyond, the list jumps to its real start or finish.
        if (bar->sliderPosition() == bar->maximum() && rows_->more_after()) return scroll_to_end(true);
        if (bar->sliderPosition() == bar->minimum() && rows_->more_before()) return scroll_to_end(false);
        load_ahead();
    });
}

GridView::~GridView() {
    close_editor();
    // The base class may still lay itself out, and must find nothing that leads back here.
    horizontalHeader()->disconnect(this);
    setModel(nullptr);
}

// columns_ and states_ run in parallel and must grow together. The returned reference survives
// later additions, since each column has its own allocation.
GridColumnBase& GridView::add_column(std::unique_ptr<GridColumnBase> column) {
    columns_.push_back(std::move(column));
    states_.emplace_back();
    columns_changed();
    return *columns_.back();
}

GridColumnBase& GridView::column_base(int column) {
    if (column < 0 || column >= column_count()) {
        throw Failure(Fault::Internal, "Lista " + objectName() + " nie ma takiej kolumny.");
    }
    return *columns_[column];
}

void GridView::clear_columns() {
    // Closed first, while the column being edited still exists.
    close_editor();
    columns_.clear();
    states_.clear();
    current_column_ = 0;
    order_column_ = -1;
    columns_changed();
}

QStringList GridView::captions() const {
    QStringList texts;
    for (const auto& column : columns_) texts << column->spec().caption;
    return texts;
}

// Names are searched before captions, so a name wins over an equal caption of another column.
// Gives -1 when neither matches.
int GridView::column_index(const QString& name) const {
    for (int column = 0; column < column_count(); ++column) {
        if (spec(column).name == name) return column;
    }
    return static_cast<int>(captions().indexOf(name));
}

void GridView::identify(std::function<bool(const void*, const void*)> same) { rows_->type.same = std::move(same); }

int GridView::row_count() const { return rows_->size(); }
int GridView::current_row() const { return rows_->current_index(); }
GridRow GridView::current_any() const { return rows_->current(); }
GridRow GridView::row_any(int row) const { return rows_->at(row).row; }
const db::AnyQuery& GridView::any_query() const { return rows_->query(); }

// Clamped because the bar may still reflect an earlier row count. An empty grid gives 0.
int GridView::top_row() const { return std::clamp(verticalScrollBar()->value(), 0, std::max(0, row_count() - 1)); }

int GridView::page_rows() const {
    // At least 1, so that a tiny viewport still has a line to scroll by, and at most one page of
    // loading.
    return std::clamp(viewport()->height() / verticalHeader()->defaultSectionSize(), 1, GridRows::page);
}

bool GridView::in_view(int row) const { return row >= top_row() && row < top_row() + page_rows(); }

/// Runs something that loads other rows or picks another one, and then shows the current row: where it already is
/// when it is in view, on its old line when the rows have moved around it, else in the middle.
void GridView::change_rows(const std::function<void()>& change) {
    close_editor();
    const int old_top = top_row();
    const int old_line = in_view(current_row()) ? current_row() - old_top : page_rows() / 2;
    const GridRow old_current = current_any();
    // The handle keeps the top row recognisable after the change. Rows of a vector are simply
    // shown from the same number again.
    const GridRow top = empty() || !rows_->lazy() ? nullptr : row_any(old_top);
    change();

    const int new_top = rows_->lazy() ? rows_->index_of(top.get()) : old_top;
    const int row = current_row();
    const bool stays = new_top >= 0 && row >= new_top && row < new_top + page_rows();
    const int line = rows_->index_of(old_current.get()) == row ? old_line : page_rows() / 2;
    // With 20 rows to a page and a new current row 57 out of view, the top becomes 57 - 10 = 47. A
    // negative top is raised to 0 by the scroll bar.
    show_from(row < 0 || stays ? new_top : row - line);
    show_order();
    measure_columns(true);
}

void GridView::show_from(int top) {
    {
        // Keeps scrollContentsBy from loading rows while the model and the bar are being brought
        // into line. It is released before load_ahead, which would otherwise return at once.
        const QScopedValueRollback busy(scrolling_, true);
        sync_model();
        verticalScrollBar()->setValue(top);
    }
    load_ahead();
    viewport()->update();
}

/// Scrolls no further than it must.
void GridView::show_current() {
    const int row = current_row();
    const int top = verticalScrollBar()->value();
    // With 20 rows to a page and the top at 0, row 25 moves the top to 6; from a top of 10, row 3
    // moves it to 3.
    show_from(row < 0 ? top : std::clamp(top, row - page_rows() + 1, row));
    measure_columns(false);
}

void GridView::load_ahead() {
    if (scrolling_ || verticalScrollBar()->isSliderDown()) return;
    // Loading starts 40 rows before an end of the window is reached, so ordinary scrolling does
    // not run into it.
    const int margin = GridRows::page / 3;
    const int top = top_row();
    const bool forwards = rows_->more_after() && top + page_rows() + margin >= row_count();
    if (!forwards && !(rows_->more_before() && top <= margin)) return;
    int shift = 0;
    guarded([&] { shift = rows_->extend(forwards); });
    // Adding the shift keeps the same row on top: after 120 rows are loaded before it, top 10
    // becomes 130. show_from calls back here until the margin is filled or nothing more can be
    // read.
    show_from(top + shift);
}

void GridView::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    if (dy == 0 || scrolling_) return;
    load_ahead();
    measure_columns(false);
}

void GridView::scroll_to_end(bool last) {
    guarded([&] { last ? rows_->load_end() : rows_->load_start(); });
    // The row count lies past the last possible top, and the scroll bar limits it to its maximum.
    // The current row does not change.
    show_from(last ? row_count() : 0);
    measure_columns(false);
}

QRect GridView::reveal(int row, int column) {
    // Scrolling may load rows and shift the indexes, so the row is found again by its handle.
    const GridRow wanted = row_any(row);
    scrollTo(model()->index(row, column));
    return cell_rect(rows_->index_of(wanted.get()), column);
}

void GridView::show_rows(std::vector<GridRow> rows) {
    sort_rows(rows);
    source_ = nullptr;
    forgive_failures();
    change_rows([&] { rows_->set_rows(rows); });
}

void GridView::show_source(std::function<std::vector<GridRow>()> source) {
    // The source is called before anything changes, and it is stored only afterwards because
    // show_rows clears source_.
    show_rows(source());
    source_ = std::move(source);
}

void GridView::show_query(const db::AnyQuery& query, bool keep_current) {
    source_ = nullptr;
    forgive_failures();
    change_rows([&] { rows_->set_query(query, keep_current); });
}

void GridView::clear() { show_rows({}); }

void GridView::reload() {
    const int top = top_row();
    // Someone who has scrolled away from the current row is not pulled back by a refresh.
    const bool following = in_view(current_row());
    if (source_) {
        show_source(source_);
        if (!following) show_from(top);
        return;
    }
    forgive_failures();
    // While the current row is in view it anchors the new read. Otherwise the row on top does, and
    // rows of a vector are just computed again.
    if (rows_->lazy() && following) return change_rows([&] { rows_->set_query(any_query(), true); });
    close_editor();
    rows_->forget_cells();
    show_from(rows_->lazy() ? rows_->reload_at(top) : top);
    measure_columns(true);
}

void GridView::forgive_failures() {
    look_failed_ = false;
    for (ColumnState& state : states_) state.failed = false;
}

void GridView::order_by(db::Tag tag) {
    if (rows_->lazy()) show_query(any_query().order_by(tag), true);
}

std::optional<db::Tag> GridView::order() const { return rows_->lazy() ? any_query().tag() : std::nullopt; }

void GridView::sortable() { sortable_ = true; }

void GridView::sort_rows(std::vector<GridRow>& rows) const {
    if (!sortable_ || order_column_ < 0) return;
    // Each value is computed once per row instead of at every comparison.
    std::vector<std::pair<Value, GridRow>> keyed;
    for (const GridRow& row : rows) keyed.emplace_back(spec(order_column_).value(row.get()), row);

    const QCollator polish{QLocale(QLocale::Polish)};
    const auto less = [&](const Value& a, const Value& b) {
        const bool texts = a.kind() == Value::Kind::Text && b.kind() == Value::Kind::Text;
        // Texts follow the Polish alphabet; pairs with any other kind use the order of Value
        // itself.
        return texts ? polish.compare(a.text(), b.text()) < 0 : a < b;
    };
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        // Descending swaps the arguments rather than reversing the result, so rows with equal
        // values keep their order either way.
        return order_direction_ == Qt::AscendingOrder ? less(a.first, b.first) : less(b.first, a.first);
    });
    for (size_t index = 0; index < rows.size(); ++index) rows[index] = keyed[index].second;
}

void GridView::sort_by_header(int column) {
    if (const auto tag = spec(column).tag; tag && rows_->lazy()) {
        // Marked before the query changes, so that show_order finds the clicked column already
        // marked and leaves it when another has the same tag.
        mark_order(column);
        order_by(*tag);
    } else if (sortable_ && !rows_->lazy()) {
        // A second click on an ascending column turns it round; any other click starts ascending.
        const bool again = column == order_column_ && order_direction_ == Qt::AscendingOrder;
        mark_order(column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
        std::vector<GridRow> rows = rows_->loaded();
        sort_rows(rows);
        change_rows([&] { rows_->set_rows(rows); });
    }
}

void GridView::mark_order(int column, Qt::SortOrder direction) {
    order_column_ = column < column_count() ? column : -1;
    order_direction_ = direction;
    horizontalHeader()->viewport()->update();
}

/// Follows the query's tag, however it was set. Of two columns with one tag, the clicked one keeps the mark.
void GridView::show_order() {
    const std::optional<db::Tag> tag = order();
    if (order_column_ >= 0 && (!spec(order_column_).tag || spec(order_column_).tag == tag)) return;
    // Without the test of tag, an absent tag would match the first column that has none. When
    // nothing is found the index equals the column count, which mark_order turns into -1.
    const auto found = std::ranges::find_if(columns_, [&](const auto& one) { return tag && one->spec().tag == tag; });
    mark_order(static_cast<int>(found - columns_.begin()));
}

void GridView::select_first() {
    change_rows([&] {
        // Loading comes first, as index 0 otherwise means the first loaded row and not the first
        // of the list.
        rows_->load_start();
        rows_->set_current(0);
    });
}

void GridView::select_last() {
    change_rows([&] {
        rows_->load_end();
        rows_->set_current(row_count() - 1);
    });
}

void GridView::select_none() { select_index(-1); }

void GridView::select_index(int row) {
    close_editor();
    rows_->set_current(row);
    show_current();
}

void GridView::move_by(int rows) {
    if (!has_current()) return select_index(top_row());
    close_editor();
    const GridRow top = row_any(top_row());
    const int line = in_view(current_row()) ? current_row() - top_row() : page_rows() / 2;
    rows_->move_by(rows);
    const int row = current_row();
    const int new_top = rows_->index_of(top.get());
    // A step scrolls only at the edge; a leap keeps the mark on its line.
    const bool leap = new_top < 0 || std::abs(rows) >= std::max(2, page_rows() - 1);
    show_from(leap ? row - line : std::clamp(new_top, row - page_rows() + 1, row));
    measure_columns(false);
}

bool GridView::select_any(const void* row) {
    bool found = false;
    // When the row is not found, the current row stays as it was.
    change_rows([&] { found = rows_->select(row); });
    return found;
}

bool GridView::select_matching(const std::function<bool(const void*)>& wanted) {
    bool found = false;
    change_rows([&] { found = rows_->select_matching(wanted); });
    return found;
}

}  // namespace vuk::ui
