// Fields that people type into: one line of text, a number, a date, a time, or a long text.
#pragma once

#include "platform/ui/control.h"

class QLineEdit;
class QPlainTextEdit;

namespace vuk::ui {

/// A one-line field. The bound value's type decides what it takes. Each keystroke that gives a whole value is written
/// to the binding at once; a half-typed date stays in the field, marked, and the form's buttons refuse to go on.
/// An amount groups its thousands as a grid does while it cannot be typed into, and shows plain digits while it can.
class Field : public ControlOf<Field> {
public:
    Field(Panel& panel, const QString& name, Binding binding);

    /// What the field holds, where no table says it. A number's width includes the point and the decimals.
    Field& width(int characters, int decimals = 0);
    template <class R, class T>
    Field& like(T R::*member) {
        binding_.like(db::field_of(member));
        return reshape();
    }
    /// How wide it is drawn, when that should differ from what it holds. `stretch` takes the spare width.
    Field& shown_width(int characters);
    Field& stretch();
    /// Never drawn narrower than all that it holds, however little room the form leaves.
    Field& whole() { return set(whole_, true).reshape(); }

    Field& upper() { return set(upper_, true); }
    /// A number outside `lowest` to `highest` is not a value: the field keeps it, marked, and refuses to be left
    /// with it. A field that cannot go below 0 takes no minus sign at all.
    Field& range(Decimal lowest, Decimal highest);
    /// Yellow while the field has the focus. `Panel::highlight_focus` does this for every field of a form.
    Field& highlight_focus() { return set(highlight_focus_, true); }
    /// A text field takes only what can still become a match of `pattern` (any case), such as "[0-9]{0,3}".
    Field& accepts(const QString& pattern);
    /// A text field for a time of day, HH:MM.
    Field& time();
    /// A time field that also takes, as typed, an hour that sorts after "23:59" ("25:10"), for a form that says what
    /// such an hour becomes. Any other hour that is no time of day is still refused.
    Field& late_hours() { return set(late_hours_, true); }
    /// A time field that keeps an hour typed only in part in the places of HH:MM, the rest blank ("7" is "7 :  ",
    /// "7:3" is "7 :3 "), rather than completing it, for a form that says what such an hour becomes.
    Field& keeps_blanks() { return set(keeps_blanks_, true); }
    /// Typed letters are shown as dots, or as `shown_as` where a form fixes the character.
    Field& password(QChar shown_as = {});
    Field& blank_zero() { return set(blank_zero_, true); }
    /// Tab and Enter pass the field by; a click still goes into it.
    Field& skipped_by_tab() { return set(skipped_by_tab_, true); }
    /// An amount whose screen shows it as plain digits, also while it cannot be typed into.
    Field& ungrouped() { return set(ungrouped_, true); }
    Field& placeholder(const QString& text);

    /// A "?" button after the field, also worked by F4. It is usable while the field is enabled and, for a field
    /// that is `in_edit`, while the panel is editing; `usable` replaces that rule.
    Field& picker(const QString& name, Action pick, Predicate usable = {});
    /// Text after the field: a unit, or what the code stands for.
    Field& unit(const QString& text);
    Field& description(const QString& name, Text text);
    Field& in_edit();

    /// Read-only until `Panel::unlock`, and again once it has been left.
    Field& locked() { return set(lockable_, true); }
    void set_unlocked(bool unlocked) { unlocked_ = unlocked; }
    bool unlocked() const { return unlocked_; }

    /// The binding is written only when the field is left or Enter is pressed, not at each keystroke.
    Field& set_on_leave() { return set(set_on_leave_, true); }
    /// After each keystroke that changed the value.
    Field& on_edit(Action action) { return set(on_edit_, std::move(action)); }
    /// On leaving: `on_commit` only after a change, `on_leave` always. A Refusal keeps the user in the field.
    Field& on_commit(Action action) { return set(on_commit_, std::move(action)); }
    Field& on_leave(Action action) { return set(on_leave_, std::move(action)); }
    /// `on_leave` runs also while the field takes no typing, for a check that a browsed value still gets.
    Field& leaves_when_read_only() { return set(leaves_when_read_only_, true); }
    /// Enter runs this instead of going to the next field.
    Field& on_enter(Action action) { return set(on_enter_, std::move(action)); }
    /// Up, Down, Page Up and Page Down move in this list while the user types here.
    Field& steers(QWidget& list) { return set(steered_, &list); }
    /// Backspace in the empty field moves on as Tab does.
    Field& backspace_moves_on() { return set(backspace_moves_on_, true); }

    /// Writes what is typed and not yet written. Throws a Refusal when it is not a value.
    void commit();
    /// Drops what is typed and not yet written.
    void revert();

    Item item() override;

private:
    enum class Format { Text, Number, Date, DateTime, Time };

    Field& reshape();
    void show_value() override;
    void show_state(bool enabled, bool editable) override;
    void show_colour(Part part, const QColor& colour) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool key_pressed(QKeyEvent& key);
    void edited();
    void leave();
    void lost_focus();
    void display(const Value& value);
    bool groups_thousands() const;
    bool highlights_focus() const;
    std::optional<Value> typed_value() const;
    QString complaint() const;

    QLineEdit* edit_;
    Binding binding_;
    Format format_ = Format::Text;
    /// The bound value that the text stands for.
    std::optional<Value> shown_;
    int shown_width_ = 0;
    bool stretch_ = false, upper_ = false, blank_zero_ = false, set_on_leave_ = false, in_edit_ = false;
    bool lockable_ = false, unlocked_ = false, backspace_moves_on_ = false, highlight_focus_ = false;
    bool ungrouped_ = false, skipped_by_tab_ = false, late_hours_ = false, leaves_when_read_only_ = false;
    bool whole_ = false, keeps_blanks_ = false;
    std::optional<std::pair<Decimal, Decimal>> range_;
    bool changed_ = false;    ///< since the field was entered
    bool unwritten_ = false;  ///< the text has not reached the binding
    bool left_ = false;       ///< leaving has been dealt with before the focus moved
    Action on_edit_, on_commit_, on_leave_, on_enter_, pick_;
    QWidget* picker_ = nullptr;
    QWidget* steered_ = nullptr;
    std::vector<Item> trailing_;
};

/// A text of several lines.
class Memo : public ControlOf<Memo> {
public:
    Memo(Panel& panel, const QString& name, Binding binding);

    /// At least so many lines high; it grows with the window unless `fixed`.
    Memo& lines(int count, bool fixed = false);
    /// Taller, up to so many lines, while its text needs them to be read whole.
    Memo& taller_for_its_text(int count);
    /// So many lines high while it has the focus, for a note that is read better whole.
    Memo& taller_while_focused(int count);
    Memo& max_length(int characters);
    /// For text laid out with blanks.
    Memo& monospaced();
    /// Long lines wrap at the box's edge (after `monospaced`, which keeps them whole).
    Memo& wrapped();
    /// Long lines wrap at blanks only: a longer run without one, such as a rule of dashes, ends at the box's edge.
    Memo& wrapped_at_blanks();
    /// Yellow while the box has the focus, as `Field::highlight_focus`.
    Memo& highlight_focus() { return set(highlight_focus_, true); }
    Memo& on_edit(Action action) { return set(on_edit_, std::move(action)); }
    /// On leaving after a change.
    Memo& on_commit(Action action) { return set(on_commit_, std::move(action)); }
    /// The user has moved the focus elsewhere, whether or not he changed the text.
    Memo& on_leave(Action action) { return set(on_leave_, std::move(action)); }

private:
    void show_value() override;
    void show_state(bool enabled, bool editable) override;
    void show_colour(Part part, const QColor& colour) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void edited();

    QPlainTextEdit* edit_;
    Binding binding_;
    QString shown_;
    bool changed_ = false, highlight_focus_ = false;
    Action on_edit_, on_commit_, on_leave_;
};

}  // namespace vuk::ui
