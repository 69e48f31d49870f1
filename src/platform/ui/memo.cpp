/*
 * Builds the multi-line text field on a plain text editor whose size hint is counted in lines.
 * Text travels both ways through the binding: show_value loads it into the editor, and edited
 * writes each change back. `shown_` holds the text last passed either way, which keeps a value on
 * its way back from disturbing the typing. `changed_` marks typing that eventFilter has yet to
 * commit when the user leaves.
 */
#include <algorithm>

#include <QFocusEvent>
#include <QFontDatabase>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "platform/ui/field.h"
#include "platform/ui/focus.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"

namespace vuk::ui {

namespace {

class LongEdit : public QPlainTextEdit {
public:
    int lines = 3;
    /// So many lines while it has the focus, when that is more; 0 keeps it as it is.
    int focused_lines = 0;
    /// Up to so many lines while its text, wrapped, needs them; 0 keeps it as it is.
    int text_lines = 0;

    QSize sizeHint() const override { return {300, fontMetrics().lineSpacing() * shown_lines() + 12}; }
    QSize minimumSizeHint() const override { return {120, sizeHint().height()}; }

    /// Asks the layout again when the text has come to need another number of lines.
    void refit() {
        if (text_lines == 0) return;
        const int needed = wrapped_lines();
        if (needed == fitted_) return;
        // Stored before the layout is asked, because the resize that may follow calls refit again
        // and must stop at an unchanged count.
        fitted_ = needed;
        updateGeometry();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QPlainTextEdit::resizeEvent(event);
        refit();
    }
    void focusInEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusInEvent(event);
        if (focused_lines > lines) updateGeometry();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusOutEvent(event);
        if (focused_lines > lines) updateGeometry();
    }

private:
    int shown_lines() const {
        const int usual = text_lines > 0 ? std::max(lines, std::min(text_lines, fitted_)) : lines;
        return hasFocus() ? std::max(usual, focused_lines) : usual;
    }
    int wrapped_lines() const {
        auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
        int count = 0;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            // Blocks are laid out lazily; one not yet laid out has no line count and would count
            // as 1 however long it is.
            if (layout) layout->ensureBlockLayout(block);
            count += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
        }
        return count;
    }

    int fitted_ = 0;
};

}  // namespace

Memo::Memo(Panel& panel, const QString& name, Binding binding)
    : ControlOf(panel, new LongEdit, name), edit_(static_cast<QPlainTextEdit*>(widget_)), binding_(std::move(binding)) {
    edit_->setTabChangesFocus(true);
    connect(edit_, &QPlainTextEdit::textChanged, this, [this] { edited(); });
}

Memo& Memo::lines(int count, bool fixed) {
    static_cast<LongEdit*>(edit_)->lines = count;
    edit_->setSizePolicy(QSizePolicy::Expanding, fixed ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    return *this;
}

Memo& Memo::taller_for_its_text(int count) {
    auto* edit = static_cast<LongEdit*>(edit_);
    edit->text_lines = count;
    // The constructor connected edited first, so an overlong text is cut before its lines are
    // counted.
    connect(edit_, &QPlainTextEdit::textChanged, this, [edit] { edit->refit(); });
    return *this;
}

Memo& Memo::taller_while_focused(int count) {
    static_cast<LongEdit*>(edit_)->focused_lines = count;
    return *this;
}

Memo& Memo::max_length(int characters) { return set(binding_.width, characters); }

Memo& Memo::monospaced() {
    QFont font("Liberation Mono");
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(edit_->font().pixelSize());
    edit_->setFont(font);
    edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    return *this;
}

Memo& Memo::wrapped() {
    edit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return *this;
}

Memo& Memo::wrapped_at_blanks() {
    wrapped();
    edit_->setWordWrapMode(QTextOption::WordWrap);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return *this;
}

void Memo::show_value() {
    const QString text = binding_.get().text();
    // If the user types "abc " and the binding gives back "abc", the editor is left alone while it
    // has the focus; replacing the text would drop the blank and move the cursor.
    if (text == shown_ || (edit_->hasFocus() && text.trimmed() == shown_.trimmed())) return;
    shown_ = text;
    // Without this, loading a value would run edited and write it back as the user's change.
    const QSignalBlocker quiet(edit_);
    edit_->setPlainText(text);
}

void Memo::show_state(bool enabled, bool editable) {
    editable = editable && binding_.set;
    edit_->setEnabled(enabled);
    if (edit_->isReadOnly() == editable) edit_->setReadOnly(!editable);
    edit_->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
    if (!background_) show_colour(Part::Background, colours::usual);
}

void Memo::show_colour(Part part, const QColor& colour) {
    const QColor usual = part == Part::Text    ? colours::text
                         : edit_->isReadOnly() ? colours::read_only
                                               : QColor(Qt::white);
    QColor shown = colour.isValid() ? colour : usual;
    if (part == Part::Background && edit_->hasFocus() && (highlight_focus_ || panel_.highlights_focus()))
        shown = colours::focused;
    set_colour(edit_, part == Part::Text ? QPalette::Text : QPalette::Base, shown);
}

void Memo::edited() {
    if (!binding_.set) return;
    // What does not fit is taken back from where it was typed, so that the rest of the text is safe.
    const qsizetype excess = binding_.width > 0 ? edit_->toPlainText().size() - binding_.width : 0;
    if (excess > 0) {
        const QSignalBlocker quiet(edit_);
        QTextCursor cursor = edit_->textCursor();
        // At a width of 10, pasting 4 characters into 9 gives 13, so the 3 before the cursor go
        // and the first pasted one stays.
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, static_cast<int>(excess));
        cursor.removeSelectedText();
    }
    // Set before the binding is called, so that a show_value it causes finds the same text and
    // leaves the editor alone.
    shown_ = edit_->toPlainText();
    changed_ = true;
    run([this] {
        binding_.set(shown_);
        if (on_edit_) on_edit_();
    });
}

bool Memo::eventFilter(QObject* watched, QEvent* event) {
    const bool left = event->type() == QEvent::FocusOut && is_users_move(*static_cast<QFocusEvent*>(event));
    // The flag is cleared even when there is no handler. A loss of focus that is not the user's
    // move leaves it set for the next one.
    if (left && std::exchange(changed_, false) && on_commit_) after_leaving(edit_, on_commit_);
    if (left && on_leave_) after_leaving(edit_, on_leave_);
    // Qt has already moved the focus when these events arrive, so show_colour sees the new state.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        (highlight_focus_ || panel_.highlights_focus()))
        show_colour(Part::Background, background_ ? background_() : colours::usual);
    return Control::eventFilter(watched, event);
}

}  // namespace vuk::ui
