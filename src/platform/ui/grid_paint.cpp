// How a grid looks: its cells, their colours and the widths of its columns.
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "platform/ui/grid_rows.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/tints.h"

namespace vuk::ui {
namespace {

// Text is drawn in a rectangle 11 pixels narrower than its cell, 6 on the left and 5 on the right,
// while text_width adds 13. A column sized for a text thus has 2 pixels to spare and shows no
// ellipsis.
constexpr int padding = 6;
// natural_width adds this beside the caption and paintSection takes it off the caption's room, so
// the arrow does not cut a caption short.
constexpr int order_mark_width = 10;
/// Text widens a column up to so many characters.
constexpr int widest_text = 36;
// Counted in characters. natural_width uses it for a stretching column that sets no chars of its
// own.
constexpr int narrowest_stretch = 14;

QFont with_weight(QFont font, bool bold) {
    if (bold) font.setBold(true);
    return font;
}

// The tick's points are relative to the top left of the 13 by 13 box. Pen, brush and antialiasing
// stay changed afterwards, so the caller has to save and restore the painter. A cell that is
// neither ticked nor editable gets nothing drawn.
void draw_tick_box(QPainter& painter, const QRect& cell, bool ticked, bool editable, const QColor& ink) {
    QRectF box(0, 0, 13, 13);
    box.moveCenter(QRectF(cell).center());
    painter.setRenderHint(QPainter::Antialiasing);
    if (editable) {
        painter.setPen(tint::faint_ink);
        painter.setBrush(tint::paper);
        painter.drawRoundedRect(box, 2, 2);
    }
    if (!ticked) return;
    // An editable tick lies on the paper-coloured box and takes the accent. Without the box it
    // lies straight on the cell's ground, so it needs the ink picked for that ground.
    painter.setPen(QPen(editable ? tint::accent : ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({{3, 7}, {5.5, 9.5}, {10, 3.5}}).translated(box.topLeft()));
}

}  // namespace

/// Tells Qt how many rows and columns there are, and screen readers what is in them.
class GridView::Model : public QAbstractTableModel {
public:
    explicit Model(GridView& grid) : QAbstractTableModel(&grid), grid_(grid) {}

    // These are the counts last announced to Qt. They may lag behind the grid's own until
    // sync_model hands the new ones to resize.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : columns_; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !holds(index)) return {};
        return grid_.cell_text(index.row(), index.column());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= grid_.column_count()) return {};
        if (role == Qt::DisplayRole) return grid_.spec(section).caption;
        if (role == Qt::ToolTipRole) return tint::plain_tip(grid_.spec(section).header_tip);
        return {};
    }

    // Compares with the grid's counts, not the announced ones. When the grid has gone from 120
    // rows to 5 and sync_model has not run yet, Qt may still ask about row 50, which must not
    // reach the grid.
    bool holds(const QModelIndex& index) const {
        return index.isValid() && index.row() < grid_.row_count() && index.column() < grid_.column_count();
    }

    /// Unlike a reset, this leaves the columns' widths and the scroll position alone.
    void resize(int rows, int columns) {
        // Qt needs the count to change between the begin and end calls, and the range includes
        // both ends: going from 3 to 5 columns announces 3 to 4. Columns are added and removed at
        // the end, whichever one really changed.
        if (columns > columns_) {
            beginInsertColumns({}, columns_, columns - 1);
            columns_ = columns;
            endInsertColumns();
        } else if (columns < columns_) {
            beginRemoveColumns({}, columns, columns_ - 1);
            columns_ = columns;
            endRemoveColumns();
        }
        // Rows with new contents but an unchanged count are not announced here. They show up
        // because show_from repaints the viewport.
        if (rows > rows_) {
            beginInsertRows({}, rows_, rows - 1);
            rows_ = rows;
            endInsertRows();
        } else if (rows < rows_) {
            beginRemoveRows({}, rows, rows_ - 1);
            rows_ = rows;
            endRemoveRows();
        }
    }

private:
    GridView& grid_;
    int rows_ = 0;
    int columns_ = 0;
};

class GridView::Painter : public QStyledItemDelegate {
public:
    explicit Painter(GridView& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    // Draws the whole cell without the base class, so Qt's own selection and focus marks do not
    // appear. The first cell_value call computes the cell, and the colours read later come from
    // the same stored entry.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!grid_.model_->holds(index)) return;
        const int row = index.row();
        const int column = index.column();
        const GridColumnSpec& spec = grid_.spec(column);
        const Value value = grid_.cell_value(row, column);

        painter->save();
        // The ground must be filled before the text goes on top, and only then is it known which
        // ink can be read on it.
        const QColor ink = paint_ground(*painter, option.rect, row, column);
        if (value.kind() == Value::Kind::Flag) {
            draw_tick_box(*painter, option.rect, value.flag(), spec.commit != nullptr, ink);
        } else {
            const QRect room = option.rect.adjusted(padding, 0, -padding + 1, 0);
            // The row's look can be dereferenced because cell_value above went through
            // compute_look. Bold from the column or from the row is enough.
            painter->setFont(with_weight(grid_.font(), spec.bold || grid_.rows_->at(row).look->bold));
            painter->setPen(ink);
            painter->drawText(room, spec.alignment_of(value.kind()) | Qt::AlignVCenter,
                              painter->fontMetrics().elidedText(spec.text_of(value), Qt::ElideRight, room.width()));
        }
        painter->restore();
    }

private:
    /// Returns the colour for the text.
    QColor paint_ground(QPainter& painter, const QRect& cell, int row, int column) const {
        // A row's colour is already included here, since compute_cell falls back to it when the
        // column gives none.
        const QColor given = grid_.cell_colour(row, column);
        QColor ink = grid_.cell_text_colour(row, column);
        // Light text, above 200 on Qt's lightness scale of 0 to 255, was chosen for the given
        // background, so that background is then used as it is instead of softened.
        const bool light_ink = ink.isValid() && ink.lightness() > 200;
        QColor ground = !given.isValid()                    ? tint::paper
                        : light_ink || grid_.exact_colours_ ? given
                                                            : tint::soften(given);

        const bool current = row == grid_.current_row();
        if (current) {
            // An open editor takes the keyboard focus from the grid, so it is tested too.
            // Otherwise the mark would turn to its resting colour as soon as editing began.
            const QColor mark = grid_.hasFocus() || grid_.editor_ ? tint::accent : tint::resting_accent;
            painter.fillRect(cell, mark);
            // What the colour says must not be lost under the mark.
            if (given.isValid()) painter.fillRect(cell.adjusted(0, cell.height() - 4, 0, -1), ground);
            // The dotted frame shows which cell of the current row the keyboard would edit, so it
            // needs a column that can be committed. Its right and bottom edges end two pixels
            // before the cell's last ones, clear of the dividing lines.
            if (column == grid_.current_column_ && grid_.spec(column).commit && grid_.hasFocus()) {
                painter.setPen(QPen(tint::paper, 1, Qt::DotLine));
                painter.drawRect(cell.adjusted(1, 1, -3, -3));
            }
            // From here on the mark counts as the ground, so the dividing lines and the ink are
            // matched to what is really behind them.
            ground = mark;
        } else {
            painter.fillRect(cell, ground);
        }
        const QColor line = tint::blend(ground, tint::ink, 0.09F);
        painter.fillRect(cell.adjusted(0, cell.height() - 1, 0, 0), line);
        painter.fillRect(cell.adjusted(cell.width() - 1, 0, 0, 0), line);

        // A text colour chosen for the cell's own background may be unreadable on the mark, so the
        // current row ignores it.
        if (current || !ink.isValid()) ink = tint::ink_on(ground);
        return grid_.isEnabled() ? ink : tint::blend(ink, ground, 0.4F);
    }

    GridView& grid_;
};

class GridView::Header : public QHeaderView {
public:
    // A header made by hand does not react to clicks by default, and sorting depends on its
    // sectionClicked signal.
    explicit Header(GridView& grid) : QHeaderView(Qt::Horizontal, &grid), grid_(grid) { setSectionsClickable(true); }

    QSize sizeHint() const override { return {0, grid_.fontMetrics().height() + 9}; }

protected:
    // The same lag as in Model::holds applies: Qt may ask for a section whose column the grid no
    // longer has.
    void paintSection(QPainter* painter, const QRect& rect, int column) const override {
        if (column >= grid_.column_count()) return;
        const GridColumnSpec& spec = grid_.spec(column);
        const bool ordering = column == grid_.order_column_;
        painter->fillRect(rect,
                          tint::blend(tint::stripe, ordering ? tint::accent : tint::rule, ordering ? 0.14F : 0.3F));
        painter->fillRect(rect.adjusted(0, rect.height() - 1, 0, 0), tint::rule);
        painter->fillRect(rect.adjusted(rect.width() - 1, 0, 0, 0), tint::rule);

        QRect room = rect.adjusted(padding, 0, -padding + 1, 0);
        if (ordering) {
            // Half the arrow's height, with its sign giving the direction. Ascending gives -2, so
            // the base lies at y = 2 and the point at y = -2, which is upwards because y grows
            // downwards.
            const qreal tip = grid_.order_direction_ == Qt::AscendingOrder ? -2 : 2;
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(tint::accent);
            painter->drawPolygon(
                QPolygonF({{-4, -tip}, {4, -tip}, {0, tip}}).translated(room.right() - 2, QRectF(rect).center().y()));
            room.setRight(room.right() - order_mark_width);
        }
        painter->setFont(grid_.font());
        painter->setPen(ordering ? tint::accent : tint::blend(tint::ink, tint::faint_ink, 0.4F));
        // The caption is aligned by the column's declared kind, while each cell is aligned by the
        // kind of its actual value.
        painter->drawText(room, spec.alignment_of(spec.kind) | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(spec.caption, Qt::ElideRight, room.width()));
    }

private:
    GridView& grid_;
};

// Runs once from the constructor, before there are any columns. The header, model and delegate get
// the grid as their parent, which deletes them.
void GridView::set_up_view() {
    setHorizontalHeader(new Header(*this));
    setModel(model_ = new Model(*this));
    setItemDelegate(new Painter(*this));
    // The grid keeps its own current row, because Qt's cannot outlive the loaded rows.
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setAutoScroll(false);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setHorizontalScrollMode(ScrollPerPixel);
    // With this mode the scroll bar's value is a row number. top_row, show_from and load_ahead all
    // rely on that.
    setVerticalScrollMode(ScrollPerItem);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFocusPolicy(Qt::StrongFocus);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    // All rows share this height. page_rows divides by it and height_for multiplies by it, so a
    // row of another height would upset both.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setMinimumSectionSize(2 * padding);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        // Only a width dragged by the user is remembered. fitting_ is set while the grid resizes
        // columns itself; without that test the first automatic fit would freeze every visible
        // column at its width.
        if (!fitting_ && column < column_count()) states_[column].user_width = width;
    });
}

void GridView::sync_model() {
    if (model_->rowCount({}) == row_count() && model_->columnCount({}) == column_count()) return;
    model_->resize(row_count(), column_count());
    // Recomputes the scroll bar's range at once. show_from sets the bar right afterwards, and a
    // range still based on the old count would cut the new position off.
    updateGeometries();
}

void GridView::columns_changed() {
    {
        // Hiding or showing a section also emits sectionResized, which must not be stored as a
        // width chosen by the user.
        const QScopedValueRollback busy(fitting_, true);
        // Stored cells are held by column number, so they are worthless once the columns change.
        rows_->forget_cells();
        sync_model();
        for (int column = 0; column < column_count(); ++column) setColumnHidden(column, !spec(column).visible);
    }
    show_order();
    // Later, because a column that is being declared is not ready to be computed yet.
    if (isVisible())
        QMetaObject::invokeMethod(
            this, [this] { measure_columns(true); }, Qt::QueuedConnection);
    updateGeometry();
    horizontalHeader()->viewport()->update();
    viewport()->update();
}

// The looks already computed came from the former function, and columns_changed drops them. An
// empty function removes the colouring. The two setters below work the same way.
void GridView::colour_rows(std::function<QColor(const void*)> background) {
    row_colour_ = std::move(background);
    columns_changed();
}

void GridView::colour_text(std::function<QColor(const void*)> text) {
    row_text_colour_ = std::move(text);
    columns_changed();
}

void GridView::embolden(std::function<bool(const void*)> bold) {
    row_bold_ = std::move(bold);
    columns_changed();
}

// Computed once per row and kept until forget_cells. The handle in held keeps the row alive while
// the callbacks run.
void GridView::compute_look(int row) const {
    if (rows_->at(row).look) return;
    const GridRow held = row_any(row);
    GridRows::Look look;
    // After one failure the callbacks are skipped for all further rows until forgive_failures, so
    // a broken one does not fail again at every repaint. The row still gets a look, holding what
    // was set before the failure.
    look_failed_ = look_failed_ || !guarded([&] {
                       if (row_colour_) look.colour = row_colour_(held.get());
                       if (row_text_colour_) look.text_colour = row_text_colour_(held.get());
                       if (row_bold_) look.bold = row_bold_(held.get());
                   });
    rows_->at(row).look = look;
}

void GridView::compute_cell(int row, int column) const {
    compute_look(row);
    GridRows::Entry& entry = rows_->at(row);
    entry.cells.resize(columns_.size());
    if (entry.cells.at(column)) return;

    const GridColumnSpec& shown = spec(column);
    // The question mark stays when the value cannot be computed. If only a colour fails, the value
    // is already in place and is kept.
    GridRows::Cell cell{"?"};
    bool& failed = states_[column].failed;
    // The flag belongs to the column: once it is set, other cells not yet computed show the
    // question mark without a call, while the other columns go on working.
    failed = failed || !guarded([&] {
                 cell.value = shown.value(entry.row.get());
                 if (shown.colour) cell.colour = shown.colour(entry.row.get());
                 if (shown.text_colour) cell.text_colour = shown.text_colour(entry.row.get());
             });
    // The column's colours win over the row's. Background and text are settled separately, so one
    // may come from each.
    if (!cell.colour.isValid()) cell.colour = entry.look->colour;
    if (!cell.text_colour.isValid()) cell.text_colour = entry.look->text_colour;
    entry.cells[column] = cell;
}

Value GridView::cell_value(int row, int column) const {
    compute_cell(row, column);
    return rows_->at(row).cells[column]->value;
}

QString GridView::cell_text(int row, int column) const { return spec(column).text_of(cell_value(row, column)); }

// The column's own tip comes first. When it is empty or fails, the full value is offered, but only
// if the cell cuts it short.
QString GridView::cell_tooltip(int row, int column) const {
    QString tip;
    if (spec(column).tooltip) guarded([&] { tip = spec(column).tooltip(row_any(row).get()); });
    return tip.isEmpty() && is_cut_short(row, column) ? cell_value(row, column).text() : tip;
}

bool GridView::is_cut_short(int row, int column) const {
    return text_width(cell_text(row, column), spec(column).bold) > columnWidth(column);
}

QColor GridView::row_colour(int row) const {
    compute_look(row);
    return rows_->at(row).look->colour;
}

QColor GridView::cell_colour(int row, int column) const {
    compute_cell(row, column);
    return rows_->at(row).cells[column]->colour;
}

QColor GridView::cell_text_colour(int row, int column) const {
    compute_cell(row, column);
    return rows_->at(row).cells[column]->text_colour;
}

QRect GridView::cell_rect(int row, int column) const { return visualRect(model_->index(row, column)); }

// The x position already includes horizontal scrolling, which the header shares with the cells.
QRect GridView::header_rect(int column) const {
    return {columnViewportPosition(column), 0, columnWidth(column), horizontalHeader()->height()};
}

int GridView::text_width(const QString& text, bool bold) const {
    // A text 50 pixels wide needs a column of 63.
    return QFontMetrics(with_weight(font(), bold)).horizontalAdvance(text) + 2 * padding + 1;
}

// The first rule that applies wins: hidden, dragged by the user, fixed in pixels. Otherwise the
// largest of the expected characters, the widest content measured so far and the caption decides.
int GridView::natural_width(int column) const {
    const GridColumnSpec& shown = spec(column);
    if (!shown.visible) return 0;
    if (states_[column].user_width > 0) return states_[column].user_width;
    // A column of a fixed width that must show its texts whole widens past it only for a text it cannot hold.
    if (shown.pixels > 0) return shown.whole ? std::max(shown.pixels, states_[column].content_width) : shown.pixels;

    // A field starts out modest, since few values fill it, and grows with what is seen in it.
    int chars = shown.field ? std::min(shown.field->width, shown.field->is_text() ? 10 : 6) : 1;
    // Later rules override earlier ones: a stretching date column gets 14 characters rather than
    // 9, and an explicit chars beats them all.
    if (shown.kind == Value::Kind::Date) chars = 9;
    if (shown.stretch) chars = narrowest_stretch;
    if (shown.chars > 0) chars = shown.chars;
    // Space for the arrow is kept even while another column is ordering, so a click on the header
    // does not change the widths.
    const bool orders = shown.tag || shown.header_click || sortable_;
    return std::max({text_width(QString(chars, u'0'), shown.bold), states_[column].content_width,
                     text_width(shown.caption, false) + (orders ? order_mark_width : 0)});
}

/// Widens the columns for the rows in view. They never shrink, and scrolling leaves texts alone, so they stay calm.
void GridView::measure_columns(bool texts_too) {
    // fit_columns resizes sections, which can lead back here through a resize event, so a fit in
    // progress is not started again.
    if (!isVisible() || fitting_) return;
    const int widest = text_width(QString(widest_text, u'0'), false);
    // One row more than fits whole, for the one cut off at the bottom: from row 10 with 20 rows to
    // a page, rows 10 to 30 are measured.
    const int end = std::min(row_count(), top_row() + page_rows() + 1);
    for (int column = 0; column < column_count(); ++column) {
        const GridColumnSpec& shown = spec(column);
        const bool fits_text = shown.whole || (texts_too && shown.chars == 0 && !shown.stretch);
        // Skipping text columns here spares computing their cells on every scroll.
        if (!shown.visible || (shown.kind == Value::Kind::Text && !fits_text)) continue;
        for (int row = top_row(); row < end; ++row) {
            const Value value = cell_value(row, column);
            // A column declared as another kind may still give a text for some row, and that text
            // must not widen it while scrolling.
            if (value.kind() == Value::Kind::Text && !fits_text) continue;
            const int width = text_width(shown.text_of(value), shown.bold || rows_->at(row).look->bold);
            // A column that must show its texts whole is not held to the limit of 36 characters.
            states_[column].content_width =
                std::max(states_[column].content_width, shown.whole ? width : std::min(width, widest));
        }
    }
    fit_columns();
}

void GridView::fit_columns() {
    const QScopedValueRollback busy(fitting_, true);
    std::vector<int> widths;
    for (int column = 0; column < column_count(); ++column) widths.push_back(natural_width(column));

    // The spare width goes to the stretching columns, else to the texts, else to all.
    const auto claim = [&](int column) {
        const GridColumnSpec& shown = spec(column);
        // Widths set by the user or fixed in pixels take no share, which -1 expresses because it
        // is below every real claim.
        if (!shown.visible || states_[column].user_width > 0 || shown.pixels > 0) return -1;
        return shown.stretch ? 2 : shown.kind == Value::Kind::Text && shown.chars == 0 ? 1 : 0;
    };
    // Starting at 0 means that when all claims are -1 no column matches, so the division by shares
    // is never reached with a zero.
    int best = 0;
    int shares = 0;
    for (int column = 0; column < column_count(); ++column) best = std::max(best, claim(column));
    for (int column = 0; column < column_count(); ++column) shares += claim(column) == best ? widths[column] : 0;

    // When the columns are wider than the viewport they keep their natural widths and the grid
    // scrolls sideways.
    int spare = std::max(0, viewport()->width() - std::accumulate(widths.begin(), widths.end(), 0));
    for (int column = 0; column < column_count(); ++column) {
        // Dividing what is left by the shares left loses no pixel to rounding: 10 spare over three
        // columns of 50 gives 3, then 7 * 50 / 100 = 3, then 4.
        const int extra = claim(column) == best ? spare * widths[column] / shares : 0;
        if (claim(column) == best) shares -= widths[column];
        spare -= extra;
        if (spec(column).visible) setColumnWidth(column, widths[column] + extra);
    }
    // The editor lies over its cell and has to follow when the columns move.
    if (editor_) editor_->setGeometry(cell_rect(current_row(), current_column_));
}

void GridView::resizeEvent(QResizeEvent* event) {
    // The old height tells whether the current row was in view before the change. A first resize
    // has an old height of -1, which divides to 0 rows, so nothing is followed.
    const int rows_before = event->oldSize().height() / verticalHeader()->defaultSectionSize();
    const bool followed = current_row() >= top_row() && current_row() < top_row() + rows_before;
    QTableView::resizeEvent(event);
    if (followed && !scrolling_ && !fitting_) show_current();
    measure_columns(true);
}

void GridView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (!empty()) return;
    // Opened after the base class has finished, because a viewport takes one active painter at a
    // time.
    QPainter painter(viewport());
    painter.setPen(tint::faint_ink);
    painter.drawText(viewport()->rect(), Qt::AlignCenter, empty_text_);
}

void GridView::min_rows(int rows) {
    min_rows_ = rows;
    updateGeometry();
}

void GridView::empty_text(const QString& text) {
    empty_text_ = text;
    viewport()->update();
}

int GridView::height_for(int rows) const {
    return horizontalHeader()->sizeHint().height() + rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth();
}

QSize GridView::sizeHint() const {
    int width = verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    for (int column = 0; column < column_count(); ++column) {
        const GridColumnSpec& shown = spec(column);
        // Texts may turn out longer than what has been measured, so the preferred width allows for
        // a likely length: 30 characters when stretching, up to 20 for a field, else 12.
        const bool open_ended = shown.visible && shown.chars == 0 && shown.kind == Value::Kind::Text;
        const int likely_chars = shown.stretch ? 30 : shown.field ? std::min(shown.field->width, 20) : 12;
        width += std::max(natural_width(column), open_ended ? text_width(QString(likely_chars, u'0'), false) : 0);
    }
    return {std::clamp(width, 200, 1000), height_for(std::max(min_rows_, 10))};
}

// Narrower than the columns may need, since the rest can be reached by scrolling.
QSize GridView::minimumSizeHint() const { return {120, height_for(min_rows_)}; }

}  // namespace vuk::ui
