// A person at the screen: works real forms by control name, with real key and mouse events.
//
//   user.start([&] { chosen = get_mdl(ctx); });   // returns once the form is open and waits
//   user.type("pole_seek", "906");
//   user.click("bt_ok");
//   EXPECT_EQ(chosen->kod, "906633");
//
// Doing what a person could not (a missing, hidden, disabled or read-only control) ends the test with an error.
// A box with only "OK" is noted and dismissed at once; one that the test has not read by its end fails it.
#pragma once

#include <QKeySequence>
#include <QPointer>
#include <deque>
#include <initializer_list>
#include <utility>

#include "kit/base/testing.h"
#include "kit/ui/fibers.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"

namespace vuk::test {

class Driver {
public:
    Driver();
    ~Driver();

    /// Runs program code as an action of the user: this is how a form is opened.
    void start(ui::Action action);
    /// Shows a panel in a window of the main window's size. The window takes the panel's name.
    void show(std::unique_ptr<ui::Panel> panel);

    // Windows. Controls are looked for in the front one, and then, unless that is modal, in the others.

    /// The name of the front window; "" when none is open, "message_box" while a question waits.
    QString window() const;
    /// The window in front, for what only the window itself tells, such as the buttons of its title bar.
    const ui::Form& front_form() const { return require_front(); }
    QString title() const;
    /// Whether the front window's title bar offers the close box, and whether it stays above the other windows.
    bool has_close_box() const;
    bool stays_on_top() const;
    bool is_open(const QString& form) const;
    void switch_to(const QString& form);
    /// The close box.
    void close();

    // Keys and mouse. A control on a page at the back is reached by clicking that page's tab first.

    /// Goes to the field, replaces its text and stays there. `fill` then leaves it with Tab, `enter` with Enter.
    void type(const QString& control, const QString& text);
    void fill(const QString& control, const QString& text);
    /// The same for several fields in turn: `user.fill({{"pole_op1", "Myjnia"}, {"pole_kw1", "10"}})`.
    using Entries = std::initializer_list<std::pair<QString, QString>>;
    void type(Entries fields);
    void fill(Entries fields);
    void enter(const QString& control, const QString& text);
    /// Types wherever the focus is, as a barcode reader does; "\n" is Enter.
    void keys(const QString& text);
    /// "Esc", "Return", "F4", "Ctrl+P", "Alt+Z", "Del", "Down".
    void press(const QString& key);
    void focus(const QString& control);
    /// A button, a tick box, a label or a page (by its name).
    void click(const QString& control);
    void double_click(const QString& control);
    void right_click(const QString& control);
    /// At a point of a painted widget.
    void click_at(const QString& control, QPoint point, Qt::MouseButton button = Qt::LeftButton, bool twice = false);
    /// Presses a button at one point of a painted widget, moves there to another and lets go.
    void drag(const QString& control, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton);
    /// Moves the pointer over a painted widget without a button.
    void hover(const QString& control, QPoint point);
    /// Turns the wheel at a point; a positive count turns it away from the user.
    void wheel(const QString& control, QPoint point, int notches);
    /// An entry of a drop-down list or a group of options, by its caption.
    void choose(const QString& control, const QString& caption);

    // Grids. A column is named by its caption; without one the first is meant.

    void click_row(const QString& grid, int row, const QString& column = {});
    void double_click_row(const QString& grid, int row, const QString& column = {});
    void right_click_row(const QString& grid, int row, const QString& column = {});
    void click_header(const QString& grid, const QString& column);
    int rows(const QString& grid) const { return find<ui::GridView>(grid).row_count(); }
    QString cell(const QString& grid, int row, const QString& column) const;
    QStringList column(const QString& grid, const QString& column) const;
    /// The current row's cell; "" when there is no current row.
    QString current(const QString& grid, const QString& column) const;
    /// The colour that a row is painted in, as the eye sees it beside its first cell's text; not for the current row,
    /// which carries the selection's colour.
    QColor painted(const QString& grid, int row) const;
    /// The colour of a control's face as it is drawn, a little inside its left edge: a button's background.
    QColor face(const QString& control) const;

    // What is on the screen.

    /// A field's or label's text, a button's caption, the chosen option.
    QString text(const QString& control) const;
    bool checked(const QString& control) const;
    /// Not hidden by the form; it may be on a page at the back.
    bool visible(const QString& control) const;
    /// Visible, enabled and not read-only.
    bool usable(const QString& control) const;
    QString focused() const;
    /// The front window's named controls in their order on the form, one a line: name, kind, text and, for a button, a
    /// page or a field whose label has one, its access key (`pole_rej  QLineEdit  "WGR30840"  Alt+N`, `bt_save
    /// QPushButton  "Zapisz"  Alt+Z`), pages at the back included; then "hidden" for a control that is not shown (on a
    /// page at the back it counts as shown), "disabled" for one that takes no input (`pole_tr1  QLineEdit  ""
    /// disabled`) or "read-only". For finding a control's name, the keys in use and whether a field takes typing now,
    /// without reading the form's source. A text longer than 60 characters or of several lines shows its start and "…".
    QStringList controls() const;
    /// Every call takes a control by its name; where a window shows two controls of one name (a list of the window and
    /// one of a page, both `Grid1`), "page/name" takes the one within the named page or panel.
    template <class Widget>
    Widget& find(const QString& name) const {
        return dynamic_cast<Widget&>(widget(name));
    }

    // Messages and time.

    /// The oldest unread message; an empty one when there is none.
    Message message();
    /// The texts of all unread messages, which are thereby read.
    QStringList messages();
    /// Answers the waiting question, and returns it.
    Message answer(bool yes);
    Message answer_with(const QString& caption);
    /// The passing notices and wait notices so far.
    const QStringList& notices() const { return notices_; }
    /// Lets time go by: the timers fire, and `on_time_passing` moves the clocks.
    void wait(std::chrono::milliseconds time);
    /// Watches two beats of a pulse: how far the control grows on every side at the first, or -1 when it does not grow
    /// by as much on every side or is not back in its place after the second.
    int pulse(const QString& control, std::chrono::milliseconds beat);
    /// The text colours that a control takes, one by one, while `action` runs, the one it had before not counted.
    QList<QColor> text_colours_while(const QString& control, const std::function<void()>& action);
    std::function<void(std::chrono::milliseconds)> on_time_passing;

    /// Saves the front window as build/gallery/forms/<form>[-variant].png, and fails the test when it needs more than
    /// 1350x700 pixels (a 1366x768 screen less its task bar and frame) or has a control that was left out of its
    /// layout.
    void photograph(const QString& variant = {});

private:
    class Watcher;

    void act(const ui::Action& action);
    ui::Form* front() const;
    ui::Form& require_front() const;
    QWidget& widget(const QString& name) const;
    QWidget& reach(const QString& name);
    void mouse(QWidget& target, QPoint point, Qt::MouseButton button, bool twice = false);
    void mouse_on(const QString& control, Qt::MouseButton button, bool twice);
    void mouse_on_row(const QString& grid, int row, const QString& column, Qt::MouseButton button, bool twice);
    void key(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = {});
    void wait_for_form(const ui::Predicate& done);

    Fibers fibers_;
    std::unique_ptr<Watcher> watcher_;
    /// From the back to the front.
    std::vector<QPointer<ui::Form>> windows_;
    std::deque<Message> messages_;
    QStringList notices_;
};

/// The fields, labels and list cells of a window whose text does not fit where it is shown.
QStringList cut_texts(const ui::Form& form);

/// The read-only text boxes of a window that show their text only by scrolling: a description composed of a record's
/// fields must stand whole, where a long note or a history may scroll, so a test asks this of the first kind.
QStringList scrolling_boxes(const ui::Form& form);

/// Fails the test unless the window's content stands in 1350x700 pixels without scrolling, with no text cut.
void expect_whole(const ui::Form& form);

}  // namespace vuk::test
