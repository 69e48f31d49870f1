/*
 * Applies a control's declared conditions, colours, fonts and tool tip to its widget, and turns
 * the widget's mouse, key and focus events into actions. refresh asks the stored functions afresh
 * and sets the widget accordingly, leaving the value itself to show_value in the derived class. In
 * the other direction eventFilter finds the action for an event and passes it to run, which hands
 * it to run_action. Since that brings the window up to date afterwards, an action needs to change
 * data only, not widgets.
 */
#include "platform/ui/control.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "platform/ui/focus.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"

namespace vuk::ui {

namespace {

// An empty list holds, so a control without conditions is enabled and editable.
bool all_hold(const std::vector<Predicate>& conditions) {
    return std::ranges::all_of(conditions, [](const Predicate& holds) { return holds(); });
}

// Enter on the number pad counts as Return, and the keypad modifier is dropped, so one declared
// key serves both. The first combination of a key sequence is the one compared.
bool is_pressed(const QKeySequence& key, const QKeyEvent& event) {
    const auto pressed = event.key() == Qt::Key_Enter ? Qt::Key_Return : static_cast<Qt::Key>(event.key());
    return key[0] == QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, pressed);
}

}  // namespace

Control::Control(Panel& panel, QWidget* widget, const QString& name) : panel_(panel), widget_(widget) {
    if (!name.isEmpty()) widget->setObjectName(name);
    if (!widget->parent()) widget->setParent(&panel);
    widget->installEventFilter(this);
    // In a scroll area the mouse events arrive at the viewport, not at the area itself.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) area->viewport()->installEventFilter(this);
}

void Control::set_label(QLabel* label) {
    label->setBuddy(widget_);
    companions_.push_back(label);
}

void Control::refresh() {
    if (!visible_.empty()) {
        const bool visible = all_hold(visible_);
        widget_->setVisible(visible);
        for (QWidget* companion : companions_) {
            // A companion that is in no layout yet has no parent, and showing it would open it as
            // a window of its own.
            if (companion->parent()) companion->setVisible(visible);
        }
        // While hidden, the control's value, colours and tool tip are not asked for at all.
        if (!visible) return;
    }
    show_state(all_hold(enabled_), all_hold(editable_));
    show_value();
    if (colour_) show_colour(Part::Text, colour_());
    if (background_) show_colour(Part::Background, background_());
    if (font_when_) {
        // The usual font is remembered at the first refresh that gets here, so fonts set while the
        // form is built are kept. A font set on the widget later would be undone by the next
        // refresh.
        if (!font_when_->usual) font_when_->usual = widget_->font();
        QFont font = *font_when_->usual;
        if (font_when_->holds()) {
            if (font_when_->pixels > 0) font.setPixelSize(font_when_->pixels);
            font.setBold(font_when_->bold);
        }
        if (widget_->font() != font) widget_->setFont(font);
    }
    if (tooltip_) {
        const QString text = (*tooltip_)();
        // As rich text a long tip is wrapped, while pre-wrap keeps its own line breaks; escaping
        // shows a "<" in the data as it is. An empty text stays empty, so that no tip appears.
        widget_->setToolTip(text.isEmpty() ? text : "<p style='white-space:pre-wrap'>" + text.toHtmlEscaped() + "</p>");
    }
}

void Control::show_state(bool enabled, bool editable) { widget_->setEnabled(enabled && editable); }

void Control::show_colour(Part part, const QColor& colour) {
    const auto role = part == Part::Text ? widget_->foregroundRole() : widget_->backgroundRole();
    // Plain widgets show a background colour only when they fill it themselves; buttons paint
    // their own face.
    if (part == Part::Background && !qobject_cast<QAbstractButton*>(widget_)) {
        widget_->setAutoFillBackground(colour.isValid());
    }
    set_colour(widget_, role, colour.isValid() ? colour : QApplication::palette().color(role));
}

Predicate Control::editing(bool wanted) const {
    return [&panel = panel_, wanted] { return panel.editing() == wanted; };
}

void Control::set_font(int pixels, bool bold) {
    QFont font = widget_->font();
    if (pixels > 0) font.setPixelSize(pixels);
    font.setBold(bold);
    widget_->setFont(font);
}

// Returning true keeps the event from the widget. An action declared for an event uses it up even
// when the widget is hidden and the action is not run.
bool Control::eventFilter(QObject*, QEvent* event) {
    const auto button = [&] { return static_cast<QMouseEvent*>(event)->button(); };
    const auto handle = [&](const Action& action) {
        if (action && widget_->isVisible()) run(action);
        return action != nullptr;
    };
    switch (event->type()) {
        case QEvent::MouseButtonDblClick: return button() == Qt::LeftButton && handle(on_double_click_);
        // The press and the context menu are held back so that the widget's own menu does not
        // open; the action itself runs on release.
        case QEvent::MouseButtonPress: return button() == Qt::RightButton && on_right_click_;
        case QEvent::ContextMenu: return on_right_click_ != nullptr;
        case QEvent::MouseButtonRelease:
            // A right click also reaches a disabled control: it is often how the control is unlocked.
            if (button() == Qt::RightButton) return handle(on_right_click_);
            if (button() == Qt::LeftButton && on_click_ && widget_->isEnabled()) {
                // The action waits until the widget has dealt with the release. With this as the
                // timer's context, it is dropped if the control is destroyed first.
                QTimer::singleShot(0, this, [this] { run(on_click_); });
            }
            return false;
        case QEvent::FocusIn:
            if (on_focus_ && is_users_move(*static_cast<QFocusEvent*>(event))) {
                QTimer::singleShot(0, this, [this] { run(on_focus_); });
            }
            return false;
        case QEvent::KeyPress:
            for (const auto& [key, action] : keys_) {
                // The first declared match decides; a later entry for the same key is not reached.
                if (is_pressed(key, *static_cast<QKeyEvent*>(event))) return handle(action);
            }
            return false;
        default: return false;
    }
}

Box::Box(Panel& panel, const QString& name, const Item& content)
    : ControlOf(panel, content.to_widget(), name), across_(content.across), down_(content.down) {}

// The content was turned into one widget by the constructor, so how it stretches has to be carried
// over separately.
Item Box::item() {
    Item item(*widget_);
    item.across = across_;
    item.down = down_;
    return item;
}

}  // namespace vuk::ui
