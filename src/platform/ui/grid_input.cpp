// What keys and the mouse do in a grid, and typing into its cells.
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QToolTip>

#include "platform/ui/grid_rows.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/tints.h"

namespace vuk::ui {
namespace {

bool is_enter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

Qt::KeyboardModifiers modifiers_of(const QKeyEvent& event) { return event.modifiers() & ~Qt::KeypadModifier; }

}  // namespace

/// False when the handler failed or destroyed the grid, so that nothing more should happen.
bool GridView::fire(const GridHandler& handler) {
    if (!handler) return true;
    // The handler may delete the grid, which turns `alive` null. The captured row is shared, so it
    // stays valid even if the handler reloads the grid. Without a current row the handler gets
    // null.
    const QPointer alive(this);
    return run_action(this, [handler, row = current_any()] { handler(row.get()); }) && alive;
}

void GridView::notify_current() { fire(events_.current); }

bool GridView::user_move(const std::function<void()>& move) {
    // Runs `move` and reports the new row only if it differs. Rows read from a query are compared
    // by `recno` too, because the same record may come back as another object. False means that
    // the move or the handler failed, or that the grid is gone.
    const GridRow before = current_any();
    if (!guarded(move)) return false;
    const GridRow after = current_any();
    const bool same =
        before == after || (before && after && rows_->lazy() &&
                            rows_->type.stored(before.get()).recno == rows_->type.stored(after.get()).recno);
    return same || fire(events_.current);
}

bool GridView::navigate(int key) {
    // One row less than a page, so that a row of the old page stays in view: 20 visible rows give
    // a leap of 19. The lower bound keeps the keys working in a grid only one row high.
    const int leap = std::max(1, page_rows() - 1);
    int rows = 0;
    switch (key) {
        case Qt::Key_Up: rows = -1; break;
        case Qt::Key_Down: rows = 1; break;
        case Qt::Key_PageUp: rows = -leap; break;
        case Qt::Key_PageDown: rows = leap; break;
        default: return false;
    }
    user_move([&] { move_by(rows); });
    return true;
}

// `eventFilter` then lets the arrow and page keys pressed in `field` move the grid's current row,
// while other keys stay with the field.
void GridView::navigate_from(QWidget* field) { field->installEventFilter(this); }

const GridHandler* GridView::key_handler(const QKeyEvent& event) const {
    for (const auto& [key, handler] : events_.keys) {
        // Return and the keypad's Enter count as one key. `modifiers_of` has to drop the keypad
        // flag for that, or the second would not match a handler set for the plain key.
        const bool same_key = key.key() == event.key() || (is_enter(key.key()) && is_enter(event.key()));
        if (same_key && key.keyboardModifiers() == modifiers_of(event)) return &handler;
    }
    return nullptr;
}

bool GridView::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Accepting the override makes Qt send the key here as an ordinary press instead of
            // triggering a shortcut of the window.
            if (!key_handler(*static_cast<QKeyEvent*>(event))) break;
            event->accept();
            return true;
        case QEvent::FocusIn:
        case QEvent::FocusOut: viewport()->update(); break;
        case QEvent::FontChange: verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6); break;
        case QEvent::Show:
            // A row that was chosen before the grid had its size.
            updateGeometries();
            // Only the first showing by the program scrolls; later ones keep the user's position.
            // With 20 rows to a page, row 5 starts the view at 0 and row 50 starts it at 40, which
            // puts it in the middle.
            if (!event->spontaneous() && !std::exchange(shown_before_, true)) {
                show_from(current_row() < page_rows() ? 0 : current_row() - page_rows() / 2);
            }
            measure_columns(true);
            break;
        default: break;
    }
    return QTableView::event(event);
}

void GridView::keyPressEvent(QKeyEvent* event) {
    // Accepted unless nothing below wants the key. An ignored key goes on to the parent, so Enter
    // without an `activate` handler can still reach a dialog's default button.
    event->accept();
    if (const GridHandler* handler = key_handler(*event)) {
        fire(*handler);
    } else if (is_enter(event->key()) && !modifiers_of(*event) && events_.activate && has_current()) {
        fire(events_.activate);
    } else if (event->key() == Qt::Key_Menu && events_.right_click) {
        fire(events_.right_click);
    } else if (!movement_key(*event) && !editing_key(*event)) {
        event->ignore();
    }
}

bool GridView::movement_key(const QKeyEvent& event) {
    const int key = event.key();
    // Tested before the modifiers, so that Ctrl+Home and Ctrl+End work as well.
    if (key == Qt::Key_Home || key == Qt::Key_End) {
        user_move([&] { key == Qt::Key_Home ? select_first() : select_last(); });
        return true;
    }
    if (modifiers_of(event)) return false;
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        step_sideways(key == Qt::Key_Left ? -1 : 1);
        return true;
    }
    return navigate(key);
}

/// To the next cell that can be changed; when there is none, the view scrolls.
void GridView::step_sideways(int step) {
    for (int column = current_column_ + step; column >= 0 && column < column_count(); column += step) {
        if (!can_edit(column)) continue;
        current_column_ = column;
        reveal(current_row(), column);
        return viewport()->update();
    }
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + step * viewport()->width() / 5);
}

bool GridView::editing_key(const QKeyEvent& event) {
    // AltGr, which types the Polish letters, arrives as Ctrl with Alt on Windows.
    if (event.modifiers().testFlag(Qt::ControlModifier) != event.modifiers().testFlag(Qt::AltModifier)) return false;
    if (event.key() == Qt::Key_Space) {
        // Space only ever ticks a box. When no box can be changed it is left unused and does not
        // open an editor.
        const int box = editable_column(true);
        if (box >= 0) toggle_cell(box);
        return box >= 0;
    }
    const bool typing = !event.text().isEmpty() && event.text().front().isPrint();
    if (!typing && event.key() != Qt::Key_F2) return false;
    const int column = editable_column(false);
    if (column < 0) return false;
    edit_cell(column);
    // A typed character replaces the old contents, while F2 leaves them selected. `edit_cell` may
    // return without an editor, hence the test.
    if (typing && editor_) editor_->setText(event.text());
    return true;
}

void GridView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // If the typed text is refused, the editor stays and the click is dropped. `pressed_` is then
    // not set, so the release does nothing either.
    if (!finish_editing()) return;
    pressed_ = true;
    pressed_on_row_ = index.isValid() && index.row() < row_count();
    if (!pressed_on_row_) return;
    // Must come after `finish_editing`, which takes `current_column_` as the column being edited.
    current_column_ = index.column();
    user_move([&] { select_index(index.row()); });
}

void GridView::mouseMoveEvent(QMouseEvent* event) { event->ignore(); }

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    // A click counts when it was pressed in the grid and released inside it; dragging out of the
    // view cancels it.
    if (!std::exchange(pressed_, false) || !viewport()->rect().contains(event->position().toPoint())) return;
    if (event->button() == Qt::RightButton) {
        // Beside the rows the click means no row, so that it cannot remove one that the user did not point at.
        const GridHandler handler = events_.right_click;
        // `fire` passes the current row, so the wrapper replaces it with null. A handler that
        // takes a row then does not run, while one without arguments does.
        if (handler) fire(pressed_on_row_ ? handler : [handler](const void*) { handler(nullptr); });
        return;
    }
    if (event->button() != Qt::LeftButton || !pressed_on_row_ || current_column_ >= column_count()) return;
    // Ticking takes the place of the click handlers. Otherwise the column's own handler runs
    // first, and the grid's follows unless that one failed or destroyed the grid.
    if (is_tick_box(current_column_) && can_edit(current_column_)) return toggle_cell(current_column_);
    if (fire(spec(current_column_).click)) fire(events_.click);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPointer alive(this);
    mousePressEvent(event);
    if (!alive || !pressed_ || event->button() != Qt::LeftButton) return;
    const bool editable = pressed_on_row_ && can_edit(current_column_);
    // On a tick box it is simply a second click.
    if (editable && is_tick_box(current_column_)) return;
    // Keeps the release that follows from counting as another click. For a tick box `pressed_`
    // stays set above, so that its release toggles the box again.
    pressed_ = false;
    if (editable) return edit_cell(current_column_);
    if (pressed_on_row_) fire(events_.double_click ? events_.double_click : events_.activate);
}

void GridView::header_clicked(int column) {
    if (column >= column_count() || !finish_editing()) return;
    // A copy, because the `current` handler run by the sorting may change the columns or destroy
    // the grid.
    const Action action = spec(column).header_click;
    if (!action && !spec(column).tag && !sortable_) return;
    const QPointer alive(this);
    // An order whose tag has a filter may leave the current row out.
    user_move([&] { sort_by_header(column); });
    if (alive && action) run_action(this, action);
}

bool GridView::viewportEvent(QEvent* event) {
    // Scrolling would move the rows away from under the open editor, so the text is committed
    // first; when it is refused the wheel does nothing.
    if (event->type() == QEvent::Wheel && !finish_editing()) return true;
    if (event->type() != QEvent::ToolTip) return QTableView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString tip = index.isValid() ? tint::plain_tip(cell_tooltip(index.row(), index.column())) : QString();
    QToolTip::showText(help->globalPos(), tip.isEmpty() ? toolTip() : tip, viewport(), visualRect(index));
    return true;
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) return editor_event(event);
    // This branch serves the fields given to `navigate_from`; the grid's own child widgets are
    // left to QTableView.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && !isAncestorOf(static_cast<QWidget*>(watched))) {
        return isEnabled() && navigate(static_cast<QKeyEvent*>(event)->key());
    }
    return QTableView::eventFilter(watched, event);
}

bool GridView::is_tick_box(int column) const {
    return current_row() >= 0 && cell_value(current_row(), column).kind() == Value::Kind::Flag;
}

bool GridView::can_edit(int column) const {
    if (current_row() < 0 || column < 0 || column >= column_count()) return false;
    const GridColumnSpec& shown = spec(column);
    bool allowed = shown.commit && shown.visible;
    // A `may_edit` that fails counts as a no.
    if (allowed && shown.may_edit && !guarded([&] { allowed = shown.may_edit(current_any().get()); })) return false;
    return allowed;
}

/// The current column when it will do, else the first that does, else -1.
int GridView::editable_column(bool tick_box) const {
    // `can_edit` goes first because it checks the row and column range before the cell's value is
    // read.
    const auto suits = [&](int column) { return can_edit(column) && is_tick_box(column) == tick_box; };
    if (suits(current_column_)) return current_column_;
    for (int column = 0; column < column_count(); ++column) {
        if (suits(column)) return column;
    }
    return -1;
}

bool GridView::commit_cell(int column, const std::function<Value()>& value) {
    const QPointer alive(this);
    const auto commit = spec(column).commit;
    return run_action(this, [&] {
        // `commit` changes a copy, so a Refusal leaves the shown row as it was. `value()` is
        // called inside the action as well, so that a Refusal from `parse` is reported in the same
        // way.
        const std::shared_ptr<void> row = rows_->type.copy(current_any().get());
        const GridRow before = current_any();
        commit(row.get(), value());
        if (!alive) return;
        // Rows that the form has replaced meanwhile are newer than the copy.
        if (!source_ && !rows_->lazy() && current_any() == before) rows_->replace_current(row);
        reload();
    });
}

void GridView::toggle_cell(int column) {
    const bool ticked = cell_value(current_row(), column).flag();
    commit_cell(column, [ticked] { return Value(!ticked); });
}

void GridView::edit_cell(int column) {
    // Committing the previous cell may reload the rows, so whether this cell can be edited is
    // asked only afterwards.
    if (!finish_editing() || !can_edit(column) || is_tick_box(column)) return;
    current_column_ = column;
    const GridColumnSpec& shown = spec(column);
    const Value value = cell_value(current_row(), column);
    const QRect place = reveal(current_row(), column);

    editor_ = new QLineEdit(viewport());
    editor_->setObjectName("cell_editor");
    if (shown.field && shown.field->storage == db::Storage::Text) editor_->setMaxLength(shown.field->width);
    // A number is edited without its grouping blanks, as "1234.50" for "1 234.50".
    // `finish_editing` compares with this same form, so the two must change together.
    editor_->setText(value.kind() == Value::Kind::Number ? shown.text_of(value).remove(u' ') : value.text());
    editor_->setAlignment(shown.alignment_of(value.kind()));
    editor_->setStyleSheet("QLineEdit { padding: 0 2px; min-height: 0; border-radius: 0; }");
    editor_->setGeometry(place);
    editor_->installEventFilter(this);
    editor_->selectAll();
    editor_->show();
    editor_->setFocus();
}

void GridView::close_editor() {
    // Cleared before anything else, so that the loss of focus caused below cannot commit the text
    // through `finish_editing`. The widget is deleted later because one of its own events may
    // still be running.
    QLineEdit* editor = std::exchange(editor_, nullptr);
    if (!editor) return;
    editor->removeEventFilter(this);
    editor->setObjectName({});
    if (editor->hasFocus()) setFocus();
    editor->hide();
    editor->deleteLater();
}

bool GridView::finish_editing() {
    if (!editor_) return true;
    const QString typed = editor_->text();
    const int column = current_column_;
    close_editor();
    // The cell may have stopped being editable while the editor was open; the typed text is then
    // dropped and the caller goes on.
    if (!can_edit(column)) return true;

    const Value old = cell_value(current_row(), column);
    const bool is_number = old.kind() == Value::Kind::Number;
    // Unchanged text commits nothing, so merely opening and leaving a cell causes no write or
    // reload.
    if (typed == (is_number ? spec(column).text_of(old).remove(u' ') : old.text())) return true;
    const QPointer alive(this);
    const bool taken = commit_cell(column, [&] { return spec(column).parse(typed, old.kind()); });
    if (!alive) return false;
    if (!taken) {
        // After a refusal the editor opens again with what was typed, ready to be corrected. The
        // false result tells the callers to stop what they were about to do.
        edit_cell(column);
        if (editor_) editor_->setText(typed);
    }
    return taken;
}

bool GridView::editor_event(QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening the editor's context menu leaves the editor open;
        // any other loss of focus commits.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) finish_editing();
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    if (!vertical && !is_enter(key) && key != Qt::Key_Escape) return false;
    event->accept();
    // Claims the key ahead of shortcuts, such as Escape closing a dialog. The work is done when it
    // returns as a key press, so it happens once.
    if (event->type() == QEvent::ShortcutOverride) return true;

    if (key == Qt::Key_Escape) {
        close_editor();
    } else if (finish_editing() && vertical) {
        navigate(key);
    }
    return true;
}

}  // namespace vuk::ui
