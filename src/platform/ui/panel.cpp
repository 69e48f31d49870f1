/*
 * Keeps a panel's controls in step with the data they are bound to. refresh() makes the controls
 * show the present values, and commit_fields() goes the other way and writes what was typed. Both
 * reach into inner panels of the same window; commit_fields() starts from the window's own panel
 * when the window is one. Controls are found by object name, and pages at the back are brought
 * forward before they get the focus.
 */
#include "platform/ui/panel.h"

#include <QLayout>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabWidget>

namespace vuk::ui {

namespace {

/// The page frame that `widget` is a page of, if it is one.
QTabWidget* frame_of(const QWidget* widget) {
    // QTabWidget holds its pages in a QStackedWidget of its own, so the frame is the page's
    // grandparent.
    const auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

void bring_to_front(QWidget* widget) {
    if (!widget || widget->isWindow()) return;
    // The outer frames turn first, so a control on a page within a page comes into view from the
    // outside in. A null widget, as from an unknown name in show_page(), changes nothing.
    bring_to_front(widget->parentWidget());
    if (QTabWidget* frame = frame_of(widget)) frame->setCurrentWidget(widget);
}

/// Shown, or only on a page at the back: neither it nor a box around it has been hidden.
bool is_on_some_page(const QWidget* widget) {
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        // A frame hides its back pages itself, so a hidden page does not count, while any other
        // hidden box on the way up does.
        if (widget->isHidden() && !frame_of(widget)) return false;
    }
    return true;
}

}  // namespace

Panel::Panel(const QString& name) { setObjectName(name); }
Panel::~Panel() = default;

void Panel::layout(const Item& content) {
    setLayout(Column{content}.layout);
    setSizePolicy(content.across ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                  content.down ? QSizePolicy::Expanding : QSizePolicy::Preferred);
}

// Takes ownership. Controls are refreshed and committed in the order in which they were added
// here.
void Panel::keep(Control* control) { controls_.emplace_back(control); }

bool Panel::highlights_focus() const {
    for (const QWidget* widget = this; widget; widget = widget->parentWidget()) {
        if (const auto* panel = dynamic_cast<const Panel*>(widget); panel && panel->highlight_focus_) return true;
    }
    return false;
}

Label& Panel::label(const QString& name, Text text) { return adopt(new Label(*this, name, std::move(text))); }

Button& Panel::button(const QString& name, Text caption, Action action) {
    return adopt(new Button(*this, name, std::move(caption), std::move(action)));
}

Button& Panel::cancel_button(Text caption, const QString& name) {
    return button(name, std::move(caption), [this] { window()->close(); }).cancels();
}

Pages& Panel::pages(const QString& name, std::vector<Page> pages) {
    return adopt(new Pages(*this, name, std::move(pages)));
}

Box& Panel::box(const Item& content, const QString& name) { return adopt(new Box(*this, name, content)); }

void Panel::shortcut(const QKeySequence& key, Action action) {
    new QShortcut(key, this, [this, action = std::move(action)] {
        // The field being typed in is left and entered again, so that its checks run first.
        if (auto* typed_in = qobject_cast<QLineEdit*>(window()->focusWidget())) {
            typed_in->clearFocus();
            typed_in->setFocus();
        }
        // Committing comes first, so that the action works on what was typed; if it throws, the
        // action does not run.
        run_action(this, [&] {
            commit_fields();
            action();
        });
    });
}

Timer& Panel::timer(Action action) { return *new Timer(this, std::move(action)); }

Timer& Panel::every(Timer::Duration interval, Action action) {
    Timer& started = timer(std::move(action));
    started.every(interval);
    return started;
}

void Panel::set_mode(Mode mode) {
    // Set before the fields revert, so that they do so under the new mode. Fields of inner panels
    // are not touched.
    mode_ = mode;
    for (Field* field : fields()) field->revert();
}

QWidget* Panel::find_control(const QString& name) const {
    // The panel's own controls win over the rest of the window, so two panels in one window may
    // use the same name.
    if (auto* own = findChild<QWidget*>(name)) return own;
    return window()->findChild<QWidget*>(name);
}

void Panel::focus(const QString& name) {
    QWidget* widget = find_control(name);
    if (!widget) throw Failure(Fault::Internal, "Formularz " + objectName() + " nie ma kontrolki " + name);
    // The control may be usable only since the action began.
    if (auto* whole = dynamic_cast<Panel*>(window())) whole->refresh();
    // Qt gives the focus to a widget only once it is visible, so its page has to come forward
    // first.
    bring_to_front(widget);
    widget->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
}

QPoint Panel::screen_point(const QString& name) const {
    const QWidget* widget = find_control(name);
    if (!widget) throw Failure(Fault::Internal, "Formularz " + objectName() + " nie ma kontrolki " + name);
    return widget->mapToGlobal(QPoint(0, 0));
}

void Panel::show_page(const QString& name) {
    // While the window is still hidden this can wait, as showEvent() refreshes.
    if (window()->isVisible()) refresh();
    bring_to_front(find_control(name));
}

bool Panel::page_is_shown(const QString& name) const {
    const QWidget* page = find_control(name);
    return page && frame_of(page) && frame_of(page)->currentWidget() == page;
}

void Panel::unlock(const QString& name) {
    for (Field* field : fields()) {
        // Unlocked before focus() is called, because the refresh in there is what lets the control
        // show its new state.
        if (field->widget()->objectName() == name) field->set_unlocked(true);
    }
    focus(name);
}

void Panel::lock_fields() {
    for (Field* field : fields()) field->set_unlocked(false);
}

std::vector<Field*> Panel::fields() const {
    std::vector<Field*> found;
    for (const auto& control : controls_) {
        if (auto* field = dynamic_cast<Field*>(control.get())) found.push_back(field);
    }
    return found;
}

std::vector<Panel*> Panel::with_inner_panels() {
    std::vector<Panel*> panels{this};
    for (QWidget* child : findChildren<QWidget*>()) {
        auto* panel = dynamic_cast<Panel*>(child);
        // A window opened with this one as its parent is found among the children too, but its
        // panels belong to another window.
        if (panel && panel->window() == window()) panels.push_back(panel);
    }
    return panels;
}

void Panel::refresh() {
    if (refreshing_) return;
    // Refreshing a control may lead back here. The flag stops that second round, and it is reset
    // even when a control throws.
    const QScopedValueRollback busy(refreshing_, true);
    for (Panel* panel : with_inner_panels()) {
        // A panel on a page at the back catches up when it is shown.
        if (panel != this && window()->isVisible() && !panel->isVisible()) continue;
        // The inner panels' controls are refreshed directly, since the list already holds panels
        // at every depth. An inner panel's own override of refresh() is therefore not called from
        // here.
        for (const auto& control : panel->controls_) control->refresh();
    }
}

void Panel::commit_fields() {
    auto* whole = dynamic_cast<Panel*>(window());
    // A field on a page at the back counts too: what was typed there must not be dropped without a word.
    for (Panel* panel : (whole ? whole : this)->with_inner_panels()) {
        for (Field* field : panel->fields()) {
            if (is_on_some_page(field->widget())) field->commit();
        }
    }
}

void Panel::showEvent(QShowEvent*) {
    // Qt also sends this when a page comes to the front, which is how a panel skipped by refresh()
    // catches up.
    guarded([this] { refresh(); });
}

}  // namespace vuk::ui
