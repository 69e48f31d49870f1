// Labels, buttons, tick boxes, lists to choose from, and pages.
#pragma once

#include "platform/ui/control.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;

namespace vuk::ui {

/// A folder's path with a break allowed after each separator, for a wrapped label: a path without blanks then goes on
/// to further lines rather than running past the label's edge or widening its form.
QString breakable_path(const QString& path);

/// Text that is only read, always as plain text.
class Label : public ControlOf<Label> {
public:
    Label(Panel& panel, const QString& name, Text text);

    /// Takes the spare width and breaks into lines, or ends in "…", where it is too long.
    Label& wrapped();
    /// Wrapped, and a word longer than a line breaks where the line ends, so that nothing runs past the edge and the
    /// label is as tall as its lines need at any width.
    Label& breaks_long_words();
    Label& elided();
    Label& centred();
    Label& right();
    /// Keeps room for so many characters, so that a changing text does not move its neighbours.
    Label& width(int characters);

private:
    void show_value() override;

    QLabel* label_;
    Text text_;
};

class Button : public ControlOf<Button> {
public:
    Button(Panel& panel, const QString& name, Text caption, Action action);

    /// The button that the form is there for.
    Button& primary();
    /// No wider than its caption, and passed over by Enter.
    Button& small();
    /// Works whatever is half typed or wrong in the fields, and does not count as leaving one.
    Button& cancels();
    /// While `condition` holds the button is `pixels` larger on every side. The room for it is kept around the
    /// button, so that the rest of the form does not move.
    Button& grown_when(Predicate condition, int pixels);
    /// Paints its background exactly in the colour given, where a screen's colours are fixed; by default the style
    /// lightens it.
    Button& exact_colours();

    Item item() override;

private:
    void show_value() override;
    void show_colour(Part part, const QColor& colour) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPushButton* button_;
    Text caption_;
    bool primary_ = false;
    Predicate grown_;
    int growth_ = 0;
    QWidget* room_ = nullptr;
};

/// A tick box over a bool, a number (1 or 0) or a text ("T" or "N").
class Check : public ControlOf<Check> {
public:
    Check(Panel& panel, const QString& name, Text caption, Binding binding);

    /// What is stored for ticked and unticked. Any other value shows as unticked and stays until the user clicks.
    Check& values(Value ticked, Value unticked);
    /// Any other value shows as a third state, "not asked". A click stores `unknown` for it.
    Check& three_state(Value unknown = "");
    Check& on_change(Action action) { return set(on_change_, std::move(action)); }

private:
    void show_value() override;
    /// A caption's colour carries a meaning, so it holds also while the box cannot be changed.
    void show_colour(Part part, const QColor& colour) override;

    QCheckBox* box_;
    Text caption_;
    Binding binding_;
    Value ticked_, unticked_;
    std::optional<Value> unknown_;
    Action on_change_;
};

/// One of the things to choose from.
struct Option {
    Option(const char* text) : Option(QString::fromUtf8(text)) {}
    Option(const QString& text) : value(text), caption(text) {}
    Option(Value value, QString caption) : value(std::move(value)), caption(std::move(caption)) {}
    template <class Enum>
    requires std::is_enum_v<Enum> Option(Enum value, QString caption)
        : Option(static_cast<int>(value), std::move(caption)) {}

    bool operator==(const Option&) const = default;

    Value value;
    QString caption;
};

/// A drop-down list. A stored text that is not among the options is shown as it is.
class Choice : public ControlOf<Choice> {
public:
    Choice(Panel& panel, const QString& name, Binding binding);

    Choice& options(std::vector<Option> fixed);
    /// For a list that changes; it is asked for after every action.
    Choice& options_from(std::function<std::vector<Option>()> source) { return set(source_, std::move(source)); }
    /// The user may also type a text of their own.
    Choice& editable();
    Choice& shown_width(int characters);
    /// How many options the open list shows before it scrolls; 20 unless a screen fixes it.
    Choice& rows_shown(int rows);
    Choice& on_change(Action action) { return set(on_change_, std::move(action)); }

private:
    void show_value() override;
    void chosen(const Value& value);
    /// Yellow while the list has the focus, on a form that asks for it, and white otherwise, as a field is.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void show_focus();

    QComboBox* box_;
    Binding binding_;
    std::function<std::vector<Option>()> source_;
    std::vector<Option> shown_;
    Action on_change_;
};

/// Options of which one is on, side by side or one under another.
class Radios : public ControlOf<Radios> {
public:
    Radios(Panel& panel, const QString& name, Binding binding);

    Radios& options(std::vector<Option> options);
    Radios& vertical();
    /// `index` counts from 0.
    Radios& option_enabled_when(int index, Predicate condition);
    /// Also when the user clicks the option that is already on.
    Radios& on_change(Action action) { return set(on_change_, std::move(action)); }

private:
    void show_value() override;

    QButtonGroup* group_;
    Binding binding_;
    std::vector<Option> options_;
    std::vector<std::pair<int, Predicate>> conditions_;
    Action on_change_;
};

struct Page {
    QString name;
    Text caption;
    Item content;
    /// Runs whenever the page comes to the front, but not for the page that the form opens with.
    Action on_show = {};
    Predicate enabled = {};
    Predicate visible = {};
};

class Pages : public ControlOf<Pages> {
public:
    Pages(Panel& panel, const QString& name, std::vector<Page> pages);

    /// After the page's own `on_show`.
    Pages& on_change(Action action) { return set(on_change_, std::move(action)); }

    Item item() override;

private:
    void show_value() override;

    QTabWidget* tabs_;
    std::vector<Page> pages_;
    Action on_change_;
};

}  // namespace vuk::ui
