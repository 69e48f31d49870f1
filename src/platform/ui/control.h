// What all controls have in common. A control is declared once, with the conditions under which it is shown and usable,
// and the kit keeps it true after every action: no form switches a control on or off by hand.
#pragma once

#include <QColor>
#include <QFont>
#include <QKeySequence>
#include <QObject>
#include <vector>

#include "platform/ui/action.h"
#include "platform/ui/binding.h"
#include "platform/ui/layout.h"

class QLabel;

namespace vuk::ui {

class Panel;

class Control : public QObject {
public:
    Control(Panel& panel, QWidget* widget, const QString& name);

    QWidget* widget() const { return widget_; }
    /// What the control puts into a layout.
    virtual Item item() { return *widget_; }
    void set_label(QLabel* label);
    /// Shows the present state of what the control is bound to.
    void refresh();

protected:
    enum class Part { Text, Background };

    virtual void show_value() {}
    /// A control that is not editable is disabled, unless it has a gentler way to say so.
    virtual void show_state(bool enabled, bool editable);
    virtual void show_colour(Part part, const QColor& colour);
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool run(const Action& action) { return run_action(widget_, action); }
    Predicate editing(bool wanted) const;
    void set_font(int pixels, bool bold);

    struct ConditionalFont {
        Predicate holds;
        int pixels = 0;
        bool bold = false;
        std::optional<QFont> usual;
    };

    Panel& panel_;
    QWidget* widget_;
    /// Widgets that are shown and hidden with this one.
    std::vector<QWidget*> companions_;
    std::vector<Predicate> visible_, enabled_, editable_;
    std::function<QColor()> colour_, background_;
    std::optional<ConditionalFont> font_when_;
    std::optional<Text> tooltip_;
    Action on_click_, on_double_click_, on_right_click_, on_focus_;
    std::vector<std::pair<QKeySequence, Action>> keys_;
};

/// The settings that every kind of control takes. Each returns the control, so that they can be chained.
template <class Self>
class ControlOf : public Control {
public:
    using Control::Control;

    /// Conditions add up: all of them must hold.
    Self& visible_when(Predicate condition) { return add(visible_, std::move(condition)); }
    Self& enabled_when(Predicate condition) { return add(enabled_, std::move(condition)); }
    Self& editable_when(Predicate condition) { return add(editable_, std::move(condition)); }
    Self& read_only() {
        return editable_when([] { return false; });
    }
    /// Usable only while the panel is entering or correcting a record, or only while it is not.
    Self& in_edit() { return editable_when(editing(true)); }
    Self& in_browse() { return editable_when(editing(false)); }

    /// `colours::usual` leaves the colour alone.
    Self& colour(std::function<QColor()> colour) { return set(colour_, std::move(colour)); }
    Self& colour(QColor fixed) {
        return colour([fixed] { return fixed; });
    }
    Self& background(std::function<QColor()> colour) { return set(background_, std::move(colour)); }
    Self& tooltip(Text text) { return set(tooltip_, std::move(text)); }
    Self& bold() { return font(0, true); }
    /// The usual height is 13 pixels; 0 keeps it.
    Self& font(int pixels, bool bold = false) {
        set_font(pixels, bold);
        return self();
    }
    /// This font while `condition` holds, and the control's usual one otherwise.
    Self& font_when(Predicate condition, int pixels, bool bold = false) {
        return set(font_when_, ConditionalFont{std::move(condition), pixels, bold});
    }

    Self& on_click(Action action) { return set(on_click_, std::move(action)); }
    Self& on_double_click(Action action) { return set(on_double_click_, std::move(action)); }
    Self& on_right_click(Action action) { return set(on_right_click_, std::move(action)); }
    /// When the user comes to the control; not when the window merely becomes active again.
    Self& on_focus(Action action) { return set(on_focus_, std::move(action)); }
    Self& on_key(const QKeySequence& key, Action action) { return add(keys_, std::pair(key, std::move(action))); }

protected:
    Self& self() { return static_cast<Self&>(*this); }

    template <class Member, class T>
    Self& set(Member& member, T&& value) {
        member = std::forward<T>(value);
        return self();
    }
    template <class List, class T>
    Self& add(List& list, T&& value) {
        list.push_back(std::forward<T>(value));
        return self();
    }
};

/// Any widget or piece of a layout, given a name and the common settings.
class Box : public ControlOf<Box> {
public:
    Box(Panel& panel, const QString& name, const Item& content);
    Item item() override;

private:
    int across_, down_;
};

}  // namespace vuk::ui
