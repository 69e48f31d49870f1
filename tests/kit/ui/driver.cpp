/*
 * Drives the program's windows from a test much as a user would: it finds controls by object name
 * in the open windows, sends them mouse, wheel and key events, and reads back what they show. An
 * event filter keeps windows_ in front order, and lookups search that list from its end. Actions
 * pass through act(), which runs them on fibers_, so a form that waits for its end can park there
 * while the test goes on to answer it. Message boxes that need no choice are accepted and queued
 * in messages_, and the destructor reports those left unread. The last part checks a form's size,
 * layout, access keys and cut texts, and saves its picture.
 */
#include "kit/ui/driver.h"

#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestspontaneevent.h>

#include <QtWidgets>

#include <map>

#include "platform/base/path.h"
#include "platform/base/text.h"
#include "platform/ui/ending.h"
#include "platform/ui/messages.h"
#include "platform/ui/theme.h"

namespace vuk::test {

namespace {

/// 1366x768 less a task bar and the window's frame.
constexpr QSize largest_form{1350, 700};

// Being [[noreturn]], it can stand at the end of functions that return a reference, such as
// widget(), without a return statement after it.
[[noreturn]] void give_up(const QString& why) { throw std::runtime_error(why.toStdString()); }

// The values are read by property name, so a box that lacks one of them gives an empty string, 0
// ms or false rather than an error.
Message message_of(const QWidget& box) {
    return {box.property("text").toString(), box.property("title").toString(),
            std::chrono::milliseconds(box.property("timeout").toLongLong()), box.property("exclamation").toBool()};
}

// The name message_box does not tell which question is open, so its text is given instead.
QString describe(const QWidget& form) {
    return form.objectName() == "message_box" ? "the question \"" + message_of(form).text + "\"" : form.objectName();
}

// A match takes the "&" together with the character after it, so "&Open" gives "Open" and "a && b"
// gives "a & b". A lone "&" at the very end has no character after it and stays.
QString without_access_key(QString caption) { return caption.replace(QRegularExpression("&(.)"), "\\1"); }

// A QTabWidget keeps its pages in an inner QStackedWidget, so a page's parent is the stack and its
// grandparent the frame. The result is null for a widget that is not a tab page; the argument
// itself must not be null.
QTabWidget* frame_of(const QWidget* page) {
    const auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

// Tells whether the user could bring the widget on the screen, not whether it is there now. The
// walk ends before the window, so the window's own visibility does not count.
bool is_shown_by_form(const QWidget* widget) {
    for (; !widget->isWindow(); widget = widget->parentWidget()) {
        const QTabWidget* frame = frame_of(widget);
        // The stack hides the pages that are not open, so a page is judged by its tab instead. For
        // other widgets isHidden() is also true before their first show; the attribute limits it
        // to those hidden by a call.
        if (frame ? !frame->isTabVisible(frame->indexOf(widget))
                  : widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            return false;
        }
    }
    return true;
}

/// The letter after a single "&" of a caption, in lower case; none when the caption has no access key.
QChar access_key(const QString& caption) {
    // The bound leaves out the last character, since a "&" there has nothing after it to serve as
    // key.
    for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != '&') continue;
        if (caption[at + 1] != '&') return caption[at + 1].toLower();
        // A doubled "&" is a literal one, so both are skipped. In "a&&b&c" the scan passes the
        // pair at 1 and 2, finds the "&" at 4 and returns "c".
        ++at;
    }
    return {};
}

/// The pages of tab frames on which a control stands, frame by frame.
std::map<const QTabWidget*, int> pages_of(const QWidget* widget) {
    // Nested frames give one entry each, and a control outside tab frames gives an empty map.
    std::map<const QTabWidget*, int> pages;
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (const QTabWidget* frame = frame_of(widget)) pages[frame] = frame->indexOf(const_cast<QWidget*>(widget));
    }
    return pages;
}

/// Two controls on different pages of one frame are never shown together.
bool shown_together(const std::map<const QTabWidget*, int>& one, const std::map<const QTabWidget*, int>& other) {
    // Frames that only one of the two controls stands on do not matter. Pages {A: 0} and {A: 1}
    // give false, while {A: 0} and an empty map give true, because a control outside the frame
    // stays in view whichever page is open.
    for (const auto& [frame, page] : one) {
        if (const auto found = other.find(frame); found != other.end() && found->second != page) return false;
    }
    return true;
}

/// Pairs of controls that show the same access key and can be on the screen together: on the page shown or on any
/// other page of the window's tab frames, but not on two pages of one frame.
QStringList clashing_access_keys(const QWidget& form) {
    // One widget can give several owners: a tab bar adds one for each visible tab whose caption
    // has an access key.
    struct Owner {
        QChar key;
        QString caption;
        std::map<const QTabWidget*, int> pages;
    };
    std::vector<Owner> owners;
    // Captions without an access key leave no entry. As access_key() gives lower case, "&Save" and
    // "&sort" count as the same key.
    const auto note = [&owners](const QWidget* widget, const QString& caption) {
        if (const QChar key = access_key(caption); !key.isNull())
            owners.push_back({key, without_access_key(caption), pages_of(widget)});
    };
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        // findChildren() also goes into child windows, whose keys work apart from this form's, so
        // widgets of another window are left out.
        if (widget->window() != &form || !is_shown_by_form(widget)) continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) note(widget, button->text());
        // A label's access key takes the user to its buddy; a label without one has no key to
        // clash.
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            note(widget, label->text());
        if (const auto* box = qobject_cast<const QGroupBox*>(widget); box && box->isCheckable())
            note(widget, box->title());
        // A tab bar is a child of its frame and not one of the pages, so pages_of() does not tie
        // its captions to a page of that frame. They are therefore compared with the controls on
        // all its pages.
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int at = 0; at < tabs->count(); ++at) {
                if (tabs->isTabVisible(at)) note(widget, tabs->tabText(at));
            }
        }
    }
    QStringList clashes;
    for (size_t one = 0; one < owners.size(); ++one) {
        // Starting after the first index compares each pair once. Three controls with one key,
        // shown together, give three lines.
        for (size_t other = one + 1; other < owners.size(); ++other) {
            if (owners[one].key == owners[other].key && shown_together(owners[one].pages, owners[other].pages))
                clashes.append(QString(owners[one].key) + ": " + owners[one].caption + ", " + owners[other].caption);
        }
    }
    return clashes;
}

// A widget without a readOnly property, such as a button, counts as not read-only.
bool is_read_only(const QWidget& widget) { return widget.property("readOnly").toBool(); }

// An empty name stands for the first column. A negative index from the grid is taken as an unknown
// caption, and the error then lists the captions there are.
int column_of(const ui::GridView& grid, const QString& column) {
    const int index = column.isEmpty() ? 0 : grid.column_index(column);
    if (index < 0) give_up("no column " + column + " among " + grid.captions().join(", "));
    return index;
}

/// The rows of a grid that stand whole in its view.
int rows_in_view(const ui::GridView& grid) {
    const QRect view = grid.viewport()->rect();
    int shown = 0;
    for (int row = 0; row < grid.row_count(); ++row) {
        const QRect cell = grid.cell_rect(row, 0);
        // Height decides here: the cell's top left corner must lie in the view and its bottom edge
        // must not pass the view's. The right edge is not tested, so a first column wider than the
        // view does not rule its rows out.
        if (cell.isValid() && view.contains(cell.topLeft()) && cell.bottom() <= view.bottom()) ++shown;
    }
    return shown;
}

/// Marks on a form's picture each visible grid that has more rows than its view shows: a red edge under the grid
/// and the count, so that a picture of a list cut short is not taken for the whole list.
void mark_cut_lists(const ui::Form& form, QPixmap& picture) {
    QPainter painter(&picture);
    for (const ui::GridView* grid : form.findChildren<ui::GridView*>()) {
        // This leaves out grids on tab pages that are not open, since the picture does not show
        // them.
        if (!grid->isVisibleTo(&form) || grid->row_count() == 0) continue;
        const int shown = rows_in_view(*grid);
        if (shown >= grid->row_count()) continue;
        const QRect area(grid->mapTo(&form, QPoint(0, 0)), grid->size());
        const QString text = QString(" %1 of %2 rows shown ").arg(shown).arg(grid->row_count());
        // QRect::bottom() is the last pixel row inside the rectangle, so the strip covers the
        // lowest three rows of the grid: with a top of 0 and a height of 100 it fills rows 97 to
        // 99.
        painter.fillRect(area.left(), area.bottom() - 2, area.width(), 3, QColor(220, 0, 0));
        QRect label = painter.fontMetrics().boundingRect(text).adjusted(0, 0, 4, 2);
        // Moving the label up by 3 makes it end on the pixel row just above the red strip.
        label.moveBottomRight(area.bottomRight() - QPoint(2, 3));
        painter.fillRect(label, QColor(220, 0, 0));
        painter.setPen(Qt::white);
        painter.drawText(label, Qt::AlignCenter, text);
    }
}

// Searches nested layouts as well. An item that holds a widget or a space has a null layout(), for
// which the call returns false, and this ends the recursion. A layout keeps its menu bar apart
// from its items, so that is asked for first.
bool lays_out(const QLayout* layout, const QWidget* widget) {
    if (layout && layout->menuBar() == widget) return true;
    for (int at = 0; layout && at < layout->count(); ++at) {
        if (layout->itemAt(at)->widget() == widget || lays_out(layout->itemAt(at)->layout(), widget)) return true;
    }
    return false;
}

}  // namespace

/// Keeps the windows in the order in which they came to the front.
class Driver::Watcher : public QObject {
public:
    // A filter on the application object sees the events of the windows without their being
    // registered one by one, so qApp must exist before a Driver is made. Destroying the QObject
    // takes the filter off again.
    explicit Watcher(Driver& user) : user_(user) { qApp->installEventFilter(this); }

    // It returns false on every path, so watching never keeps an event from its receiver.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Show && event->type() != QEvent::ZOrderChange) return false;
        if (auto* form = dynamic_cast<ui::Form*>(object)) {
            // Erasing before appending keeps a form in the list once and makes the last entry the
            // one that came to the front latest.
            std::erase(user_.windows_, form);
            user_.windows_.emplace_back(form);
        }
        return false;
    }

private:
    Driver& user_;
};

// The waiter and the notice listener capture this Driver, so they must not outlive it; the
// destructor clears them. With manual time the program's timers advance through wait().
Driver::Driver() : watcher_(std::make_unique<Watcher>(*this)) {
    // The static makes the theme be applied once in the process, however many drivers the tests
    // create. The comma expression only supplies a value to initialise it with.
    [[maybe_unused]] static const bool themed = (ui::apply_theme(), true);
    ui::begin_program();
    ui::Timer::use_manual_time();
    ui::Form::set_waiter([this](const ui::Predicate& done) { wait_for_form(done); });
    ui::set_notice_listener([this](const QString& text) { notices_ << text; });
}

// The order matters: waiting fibers end before the windows go, since their stacks may still refer
// to them, and the handlers are cleared last, so that they are still set while the windows close.
Driver::~Driver() {
    // A test that has failed may have stopped before it read its messages, so they are not
    // reported on top of the first failure.
    if (!testing::Test::HasFailure()) {
        for (const Message& unread : messages_)
            ADD_FAILURE() << "unread message: " << unread.title << ": " << unread.text;
    }
    fibers_.unwind();
    // The list is asked again in each round because deleting a form changes it. The loop ends only
    // if a deleted form leaves modeless_windows().
    while (!ui::modeless_windows().empty()) {
        ui::Form* form = ui::modeless_windows().back();
        form->hide();
        delete form;
    }
    QApplication::processEvents();
    ui::Form::set_waiter(nullptr);
    ui::set_notice_listener(nullptr);
    ui::set_failure_handler(nullptr);
    set_read_only_handler(nullptr);
}

// Called when a form waits for its end, which is expected to be the front one. A message box
// without a control answer_1 leaves nothing to choose: its contents are copied before accept() and
// the wait is over at once. Any other form parks the fiber until done holds, and the test can then
// act on it.
void Driver::wait_for_form(const ui::Predicate& done) {
    ui::Form& form = require_front();
    if (form.objectName() == "message_box" && !form.findChild<QWidget*>("answer_1")) {
        messages_.push_back(message_of(form));
        form.accept();
    } else {
        fibers_.wait(done);
    }
}

void Driver::act(const ui::Action& action) {
    fibers_.run(action);
    // What the action queued may queue more in its turn.
    for (int round = 0; round < 3; ++round) {
        // The events are handled on a fiber as well, because one of them may open a form that
        // waits. The front window is then made Qt's active one if it is not, so that the focus
        // agrees with front().
        fibers_.run([this] {
            QApplication::processEvents();
            if (front() && QApplication::activeWindow() != front()) QApplication::setActiveWindow(front());
        });
    }
}

// front() is asked when the action starts and may be null, as when the first window is yet to be
// opened.
void Driver::start(ui::Action action) {
    act([this, action] { ui::run_action(front(), action); });
}

// Puts a bare panel into a window of its own, named after the panel, so that lookups and checks
// made for forms work on it too. The form takes the panel over from the unique_ptr.
void Driver::show(std::unique_ptr<ui::Panel> panel) {
    auto form = std::make_unique<ui::Form>(panel->objectName(), panel->objectName());
    form->layout(ui::grow(*panel.release()));
    form->set_size(largest_form.width(), largest_form.height() - 60);
    // start() copies its action, and a lambda that holds a unique_ptr cannot be copied, so the
    // form travels as a raw pointer. The action must run exactly once, as each run would take
    // ownership.
    start([held = form.release()] { ui::show_modeless(std::unique_ptr<ui::Form>(held)); });
}

// Entries that are gone or hidden are passed over, so when a window closes the one before it
// becomes the front again without a change to the list.
ui::Form* Driver::front() const {
    for (const auto& form : windows_ | std::views::reverse) {
        if (form && form->isVisible()) return form;
    }
    return nullptr;
}

// The last unread message is added to the error because it often tells why the expected window did
// not open.
ui::Form& Driver::require_front() const {
    if (!front()) give_up("no window is open" + (messages_.empty() ? "" : "; last message: " + messages_.back().text));
    return *front();
}

// Gives an empty name when nothing is open, so a test can check for that, while title() gives up.
QString Driver::window() const { return front() ? front()->objectName() : QString(); }
QString Driver::title() const { return require_front().windowTitle(); }

bool Driver::has_close_box() const {
    const Qt::WindowFlags flags = require_front().windowFlags();
    // Without CustomizeWindowHint a window gets the default title bar with its close box; with the
    // hint it has just the buttons that are asked for.
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowCloseButtonHint);
}

bool Driver::stays_on_top() const { return require_front().windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

bool Driver::is_open(const QString& name) const {
    return std::ranges::any_of(
        windows_, [&](const auto& form) { return form && form->isVisible() && form->objectName() == name; });
}

void Driver::switch_to(const QString& name) {
    const auto found = std::ranges::find_if(
        windows_, [&](const auto& form) { return form && form->isVisible() && form->objectName() == name; });
    if (found == windows_.end()) give_up(name + " is not open");
    // Moves the window to the end and keeps the order of the others: [a, b, c] with b chosen
    // becomes [a, c, b].
    std::rotate(found, found + 1, windows_.end());
    // The empty action is there for the rounds of act(), which make the new front window the
    // active one.
    act([] {});
}

void Driver::close() {
    // The form may ask a question before it closes. The fiber then waits in that question, and the
    // test goes on with answer().
    act([form = &require_front()] { form->close(); });
}

// Searches the visible windows from front to back, so a name in a nearer window wins over the same
// name behind it. Hidden controls are found too; reach() is the one that refuses them.
QWidget& Driver::widget(const QString& name) const {
    const ui::Form& top = require_front();
    // "pdz/Grid1" is the Grid1 on the page pdz, where the window has another one on show as well.
    const QString within = name.section('/', 0, -2);
    // A name without a slash leaves the part before it empty and is itself the control's name.
    const QString own = name.section('/', -1);
    const auto named = [&](const QWidget& form) {
        if (within.isEmpty()) return form.findChildren<QWidget*>(own);
        QList<QWidget*> found;
        for (const QWidget* part : form.findChildren<QWidget*>(within)) found += part->findChildren<QWidget*>(own);
        return found;
    };
    for (const auto& form : windows_ | std::views::reverse) {
        if (!form || !form->isVisible()) continue;
        const auto found = named(*form);
        if (!found.isEmpty()) {
            // When several controls share the name, one on the screen is preferred; otherwise the
            // first found is taken, so that a test can ask about a hidden one.
            const auto on_screen = std::ranges::find_if(found, &QWidget::isVisible);
            return **(on_screen == found.end() ? found.begin() : on_screen);
        }
        // A modal window keeps the user from those behind it, so the search ends with the front
        // window.
        if (top.isModal()) break;
    }
    give_up("no control " + name + " in " + describe(top) +
            (messages_.empty() ? "" : "; last message: " + messages_.back().text));
}

// Brings a control to where the user could act on it: its window to the front and the tab pages
// around it open. It can thus change what is shown, unlike widget(), which only looks.
QWidget& Driver::reach(const QString& name) {
    QWidget& target = widget(name);
    if (!is_shown_by_form(&target)) give_up(name + " is hidden");
    if (target.window() != front()) switch_to(target.window()->objectName());
    std::vector<QWidget*> path;
    for (QWidget* step = &target; !step->isWindow(); step = step->parentWidget()) path.push_back(step);
    // The path was gathered from the control outwards. It is walked in reverse so that an outer
    // page opens before a page nested in it.
    for (QWidget* page : path | std::views::reverse) {
        QTabWidget* frame = frame_of(page);
        if (!frame || frame->currentWidget() == page) continue;
        if (!page->isEnabled()) give_up("the page " + page->objectName() + " is disabled");
        // The page is opened by a click on its tab, so the program's own handling of a page change
        // runs as it does for a user.
        mouse(*frame->tabBar(), frame->tabBar()->tabRect(frame->indexOf(page)).center(), Qt::LeftButton);
    }
    return target;
}

// Press and release go out in separate calls of act(), so what the press queued is handled before
// the release. The point is in the target's own coordinates.
void Driver::mouse(QWidget& target, QPoint point, Qt::MouseButton button, bool twice) {
    // A press may close the window or delete the control, and the events that remain are then
    // dropped.
    const QPointer<QWidget> alive(&target);
    const auto send = [&](QEvent::Type type) {
        if (!alive || !alive->isVisible()) return;
        act([=] {
            // The last state argument lists the buttons still held, which is none once the button
            // is released.
            QMouseEvent event(type, point, alive->mapToGlobal(point), button,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
            // Marks the event as coming from the window system, as a real click does.
            QSpontaneKeyEvent::setSpontaneous(&event);
            qApp->notify(alive, &event);
        });
    };
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    if (!twice) return;
    const ui::Form* before = front();
    send(QEvent::MouseButtonDblClick);
    // If the double click brought another window to the front, the release is not sent to the
    // control behind it.
    if (front() == before) send(QEvent::MouseButtonRelease);
}

void Driver::mouse_on(const QString& control, Qt::MouseButton button, bool twice) {
    QWidget* target = &reach(control);
    // For the name of a tab page, reach() has already clicked the tab, and there is nothing more
    // to press.
    if (frame_of(target)) return;
    if (button == Qt::LeftButton && !target->isEnabled()) give_up(control + " is disabled");
    // A scroll area takes the mouse on its viewport, not on its outer frame.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) target = area->viewport();
    const bool tick_box = qobject_cast<QCheckBox*>(target);
    // A tick box may be wider than its mark and caption, and its centre may then not react, so the
    // click goes to the mark near the left edge.
    mouse(*target, tick_box ? QPoint(6, target->height() / 2) : target->rect().center(), button, twice);
}

void Driver::click(const QString& control) { mouse_on(control, Qt::LeftButton, false); }
void Driver::double_click(const QString& control) { mouse_on(control, Qt::LeftButton, true); }
void Driver::right_click(const QString& control) { mouse_on(control, Qt::RightButton, false); }

// The point is sent to the control itself: unlike mouse_on(), this neither turns to a viewport nor
// checks that the control is enabled.
void Driver::click_at(const QString& control, QPoint point, Qt::MouseButton button, bool twice) {
    mouse(reach(control), point, button, twice);
}

// Sends a press, a move to the midpoint, a move to the end and a release, so the control sees
// movement before it arrives. From (0, 0) to (10, 20) the first move is to (5, 10).
void Driver::drag(const QString& control, QPoint from, QPoint to, Qt::MouseButton button) {
    const QPointer<QWidget> alive(&reach(control));
    const auto send = [&](QEvent::Type type, QPoint point, Qt::MouseButtons held) {
        if (!alive || !alive->isVisible()) return;
        act([=] {
            // A move names no button as its cause; the one held down is given in the state of the
            // buttons.
            QMouseEvent event(type, point, alive->mapToGlobal(point), type == QEvent::MouseMove ? Qt::NoButton : button,
                              held, Qt::NoModifier);
            QSpontaneKeyEvent::setSpontaneous(&event);
            qApp->notify(alive, &event);
        });
    };
    send(QEvent::MouseButtonPress, from, button);
    send(QEvent::MouseMove, (from + to) / 2, button);
    send(QEvent::MouseMove, to, button);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

void Driver::hover(const QString& control, QPoint point) {
    const QPointer<QWidget> alive(&reach(control));
    act([=] {
        QMouseEvent event(QEvent::MouseMove, point, alive->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        qApp->notify(alive, &event);
    });
}

void Driver::wheel(const QString& control, QPoint point, int notches) {
    const QPointer<QWidget> alive(&reach(control));
    act([=] {
        // Qt counts a wheel's turn in eighths of a degree, and a usual notch is 120 of them, so 3
        // notches give 360. A positive number scrolls up.
        QWheelEvent event(point, alive->mapToGlobal(point), {}, {0, 120 * notches}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        qApp->notify(alive, &event);
    });
}

// The key goes to the front form's focus widget, or to the form itself when nothing in it has the
// focus. Just the press is simulated, without a release.
void Driver::key(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    ui::Form& form = require_front();
    QWidget* target = form.focusWidget() ? form.focusWidget() : &form;
    act([=] { QTest::simulateEvent(target, true, key, modifiers, text, false); });
}

void Driver::keys(const QString& text) {
    for (const QChar letter : text) {
        // Qt's codes for Latin letters equal their upper-case characters, so "a" is sent as Key_A
        // with the text "a". The focus is asked anew for each letter: if the form moves it midway,
        // the rest goes to the new field.
        key(letter == u'\n' ? Qt::Key_Return : static_cast<Qt::Key>(letter.toUpper().unicode()), letter);
    }
}

void Driver::press(const QString& name) {
    // Only the first combination of a sequence is used, and the name must be one that QKeySequence
    // can read, such as "Ctrl+A".
    const QKeyCombination pressed = QKeySequence(name)[0];
    key(pressed.key(), pressed.key() == Qt::Key_Space ? " " : "", pressed.keyboardModifiers());
    // An access key shows its button pressed for a moment before it clicks it.
    if (pressed.keyboardModifiers() != Qt::AltModifier) return;
    // That moment runs on a Qt timer, which the manual time of ui::Timer does not move, so the
    // thread sleeps until it is over and the empty action then lets the click happen.
    QThread::msleep(130);
    act([] {});
}

void Driver::focus(const QString& control) {
    QWidget& target = reach(control);
    if (!target.isEnabled()) give_up(control + " is disabled");
    act([&target] { target.setFocus(Qt::TabFocusReason); });
}

// Keys go to whatever has the focus, so after focus() the field must still hold it: a handler run
// on entry may have moved it on, and the text would land elsewhere.
void Driver::type(const QString& control, const QString& text) {
    focus(control);
    if (is_read_only(widget(control))) give_up(control + " is read-only");
    if (focused() != control) give_up("the form sent the focus to " + focused() + " instead of " + control);
    press("Ctrl+A");
    // The old text is selected, so the first letter typed replaces it. An empty text types nothing
    // and needs Del to clear the field.
    text.isEmpty() ? press("Del") : keys(text);
}

void Driver::fill(const QString& control, const QString& text) {
    type(control, text);
    // Tab leaves the field, so whatever the form does on leaving it runs.
    press("Tab");
}

void Driver::type(Entries fields) {
    // The fields are filled in the order given, so a later one may depend on an earlier one.
    for (const auto& [control, text] : fields) type(control, text);
}

void Driver::fill(Entries fields) {
    for (const auto& [control, text] : fields) fill(control, text);
}

void Driver::enter(const QString& control, const QString& text) {
    type(control, text);
    press("Return");
}

// Serves a combo box and a container of radio buttons. A combo box without the caption falls
// through to the search for options and normally ends in the error.
void Driver::choose(const QString& control, const QString& caption) {
    QWidget& target = reach(control);
    if (!target.isEnabled()) give_up(control + " is disabled");
    if (auto* list = qobject_cast<QComboBox*>(&target); list && list->findText(caption) >= 0) {
        focus(control);
        return act([list, index = list->findText(caption)] {
            list->setCurrentIndex(index);
            // setCurrentIndex() does not emit activated, which Qt keeps for a choice by the user,
            // so it is emitted by hand. This also happens when the entry was already the current
            // one.
            Q_EMIT list->activated(index);
        });
    }
    for (QRadioButton* option : target.findChildren<QRadioButton*>()) {
        // A disabled option counts as not offered.
        if (without_access_key(option->text()) == caption && option->isEnabled()) {
            return mouse(*option, QPoint(6, option->height() / 2), Qt::LeftButton);
        }
    }
    give_up(control + " does not offer " + caption);
}

void Driver::mouse_on_row(const QString& name, int row, const QString& column, Qt::MouseButton button, bool twice) {
    // The cast to a reference throws std::bad_cast when the control is not a grid. Rows count from
    // 0.
    auto& grid = dynamic_cast<ui::GridView&>(reach(name));
    if (!grid.isEnabled()) give_up(name + " is disabled");
    if (row < 0 || row >= grid.row_count()) give_up(name + " has no row " + QString::number(row));
    // The cell is revealed first, because a click at the place of a row scrolled out of view would
    // miss it.
    const QRect cell = grid.reveal(row, column_of(grid, column));
    mouse(*grid.viewport(), cell.center(), button, twice);
}

void Driver::click_row(const QString& grid, int row, const QString& column) {
    mouse_on_row(grid, row, column, Qt::LeftButton, false);
}

void Driver::double_click_row(const QString& grid, int row, const QString& column) {
    mouse_on_row(grid, row, column, Qt::LeftButton, true);
}

void Driver::right_click_row(const QString& grid, int row, const QString& column) {
    mouse_on_row(grid, row, column, Qt::RightButton, false);
}

void Driver::click_header(const QString& name, const QString& column) {
    auto& grid = dynamic_cast<ui::GridView&>(reach(name));
    const int index = column_of(grid, column);
    // Revealing a cell brings the column, and with it its header, into view. The current row is
    // used, or row 0 when there is none; an empty grid has no cell to reveal.
    if (grid.row_count() > 0) grid.reveal(std::max(grid.current_row(), 0), index);
    mouse(*grid.horizontalHeader()->viewport(), grid.header_rect(index).center(), Qt::LeftButton);
}

// Uses a plain lookup, not reach(), so reading a cell neither opens a page nor switches windows.
QString Driver::cell(const QString& name, int row, const QString& column) const {
    const auto& grid = find<ui::GridView>(name);
    if (row < 0 || row >= grid.row_count()) give_up(name + " has no row " + QString::number(row));
    return grid.cell_text(row, column_of(grid, column));
}

QStringList Driver::column(const QString& grid, const QString& column) const {
    QStringList cells;
    for (int row = 0; row < rows(grid); ++row) cells << cell(grid, row, column);
    return cells;
}

QColor Driver::painted(const QString& grid, int row) const {
    const auto& list = find<ui::GridView>(grid);
    // The pixel lies 3 in from the corner of the row's first cell, where the background shows
    // rather than text. The row must be in view, or the point falls outside the picture.
    return list.viewport()->grab().toImage().pixelColor(list.cell_rect(row, 0).topLeft() + QPoint(3, 3));
}

QColor Driver::face(const QString& control) const {
    QWidget& target = widget(control);
    return target.grab().toImage().pixelColor(5, target.height() / 2);
}

QString Driver::current(const QString& grid, const QString& column) const {
    const int row = find<ui::GridView>(grid).current_row();
    return row < 0 ? QString() : cell(grid, row, column);
}

// The order of the tests decides: a tab page gives its tab's caption even if it holds radio
// buttons, while another container gives the caption of the chosen one. What is left is asked for
// its text property, which gives an empty string when there is none.
QString Driver::text(const QString& control) const {
    const QWidget& target = widget(control);
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&target)) return memo->toPlainText();
    if (const auto* list = qobject_cast<const QComboBox*>(&target)) return list->currentText();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&target)) return without_access_key(button->text());
    if (const QTabWidget* frame = frame_of(&target)) return without_access_key(frame->tabText(frame->indexOf(&target)));
    for (const QRadioButton* option : target.findChildren<QRadioButton*>()) {
        if (option->isChecked()) return without_access_key(option->text());
    }
    return target.property("text").toString();
}

bool Driver::checked(const QString& control) const {
    const auto* box = qobject_cast<QCheckBox*>(&widget(control));
    // A tick box in its third, partly ticked state does not count as ticked, although isChecked()
    // would say so.
    return box ? box->checkState() == Qt::Checked : widget(control).property("checked").toBool();
}

// A control on a tab page that is not open still counts as visible, since the user can turn to it.
bool Driver::visible(const QString& control) const { return is_shown_by_form(&widget(control)); }

bool Driver::usable(const QString& control) const {
    return visible(control) && widget(control).isEnabled() && !is_read_only(widget(control));
}

// An unnamed inner part, such as the editor inside a composite field, is reported by its nearest
// named ancestor.
QString Driver::focused() const {
    const QWidget* widget = require_front().focusWidget();
    while (widget && widget->objectName().isEmpty()) widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

QStringList Driver::controls() const {
    const ui::Form& form = require_front();
    std::vector<const QWidget*> named;
    QSet<QString> seen;
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // Leaves out unnamed widgets, Qt's own parts, whose names start with "qt_", and what
        // stands inside a tab bar.
        if (name.isEmpty() || name.startsWith("qt_") || qobject_cast<const QTabBar*>(control->parentWidget())) continue;
        // One line per name: text() looks up by name, so a second control of that name could not
        // be told apart.
        if (!seen.contains(name)) named.push_back(control), seen.insert(name);
    }
    // In reading order: by line, then from the left. A line is known by its middle, since a small button ("?") stands
    // lower than the taller ones beside it.
    const auto place = [&form](const QWidget* control) {
        // A button 24 high at 10 and one 16 high at 14 both have their middle at 22, so they fall
        // on one line and sort by their left edges.
        const QPoint at = control->mapTo(&form, QPoint(0, control->height() / 2));
        return std::pair(at.y(), at.x());
    };
    std::ranges::stable_sort(named, {}, place);
    // A field's label may carry the field's access key.
    QHash<const QWidget*, QString> labels;
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        if (label->buddy()) labels.insert(label->buddy(), label->text());
    }
    QStringList lines;
    for (const QWidget* control : named) {
        QString shown = text(control->objectName());
        // One line a control: a long or multi-line text is cut after the start of its first line.
        const qsizetype line_end = shown.indexOf(u'\n');
        // A text of 100 characters without a break keeps its first 60, and "ab" followed by a
        // second line is cut after 2; both then end in "…".
        if (const qsizetype end = line_end < 0 ? 60 : std::min<qsizetype>(line_end, 60); shown.size() > end) {
            shown = shown.left(end) + "…";
        }
        QString line = control->objectName() + "  " + control->metaObject()->className() + "  \"" + shown + "\"";
        QString caption;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) caption = button->text();
        if (const QTabWidget* frame = frame_of(control)) caption = frame->tabText(frame->indexOf(control));
        if (caption.isEmpty()) caption = labels.value(control);
        if (const QChar key = access_key(caption); !key.isNull()) line += QString("  Alt+") + key.toUpper();
        // The first state that applies is shown, so a control that is both hidden and disabled is
        // listed as hidden.
        if (!is_shown_by_form(control))
            line += "  hidden";
        else if (!control->isEnabled())
            line += "  disabled";
        else if (is_read_only(*control))
            line += "  read-only";
        lines << line;
    }
    return lines;
}

// Takes the oldest message off the queue, which also marks it as read for the destructor. An empty
// queue gives an empty Message.
Message Driver::message() {
    if (messages_.empty()) return {};
    const Message oldest = messages_.front();
    messages_.pop_front();
    return oldest;
}

QStringList Driver::messages() {
    QStringList texts;
    while (!messages_.empty()) texts << message().text;
    return texts;
}

Message Driver::answer(bool yes) { return answer_with(yes ? "Tak" : "Nie"); }

Message Driver::answer_with(const QString& caption) {
    const ui::Form& box = require_front();
    if (box.objectName() != "message_box") give_up("no question waits; the front window is " + box.objectName());
    // The question is copied before the click, since answering may destroy the box.
    const Message question = message_of(box);
    for (const QPushButton* button : box.findChildren<QPushButton*>()) {
        if (without_access_key(button->text()) != caption) continue;
        click(button->objectName());
        return question;
    }
    give_up(describe(box) + " has no answer " + caption);
}

// Returns the text colours the control took on, in order, while the action ran. The control must
// outlive the action, because the filter is taken off it afterwards.
QList<QColor> Driver::text_colours_while(const QString& control, const std::function<void()>& action) {
    struct Watch : QObject {
        QList<QColor> seen;
        bool eventFilter(QObject* watched, QEvent* event) override {
            // Qt sends this event after the new palette is in place, so the colour read here is
            // the new one.
            if (event->type() == QEvent::PaletteChange)
                seen << static_cast<QWidget*>(watched)->palette().color(QPalette::WindowText);
            return false;
        }
    } watch;
    QWidget& watched = widget(control);
    watched.installEventFilter(&watch);
    action();
    watched.removeEventFilter(&watch);
    return watch.seen;
}

// Checks that the control grows evenly on all four sides after one beat and is back after the
// second, and returns the growth in pixels. From (100, 50) sized 40x20 to (98, 48) sized 44x24
// gives 2; no change gives 0, and an uneven growth or a missing return gives -1.
int Driver::pulse(const QString& control, std::chrono::milliseconds beat) {
    const auto place = [&] {
        const QWidget& target = widget(control);
        return QRect(target.mapTo(target.window(), QPoint()), target.size());
    };
    const QRect usual = place();
    wait(beat);
    const QRect grown = place();
    wait(beat);
    const int by = usual.left() - grown.left();
    if (place() != usual || grown != usual.adjusted(-by, -by, by, by)) return -1;
    return by;
}

// The time reported as passed is taken off the rest, and the loop goes on until nothing is left;
// zero returns at once. The optional on_time_passing hears of each step, so a test can move other
// clocks along.
void Driver::wait(std::chrono::milliseconds time) {
    while (time > 0ms) {
        act([&time, this] {
            ui::Timer::pass(time, [&](std::chrono::milliseconds step) {
                time -= step;
                if (on_time_passing) on_time_passing(step);
            });
        });
    }
}

// The checks use EXPECT, so the picture is saved even when some of them fail.
void Driver::photograph(const QString& variant) {
    ui::Form& form = require_front();
    const QString name = form.objectName() + (variant.isEmpty() ? "" : "-" + variant);
    const QSize needed = form.minimumSizeHint();
    EXPECT_TRUE(needed.width() <= largest_form.width() && needed.height() <= largest_form.height())
        << name << " needs " << needed.width() << "x" << needed.height() << " pixels and has 1350x700";
    // Under a real window manager (VUK_TEST_SCREEN=real) its frame counts as well. A maximised window is the window
    // manager's to fit.
    if (const QScreen* screen = form.screen();
        screen && !(form.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))) {
        EXPECT_TRUE(screen->availableGeometry().contains(form.frameGeometry()))
            << name << " lies partly outside the screen's free area: " << form.frameGeometry().x() << ","
            << form.frameGeometry().y() << " " << form.frameGeometry().width() << "x" << form.frameGeometry().height();
        // The kit's scroll area of a form that the screen is too small for.
        if (const auto* scroller = form.findChild<QScrollArea*>("form_scroller", Qt::FindDirectChildrenOnly)) {
            // The frame's size less the form's is what the borders and the title bar take. With
            // 1366x728 free and a frame that adds 16x39, the form has room for 1350x689.
            const QSize room = screen->availableGeometry().size() - (form.frameGeometry().size() - form.size());
            const QSize least = scroller->widget()->minimumSizeHint();
            const bool scrolls =
                scroller->verticalScrollBar()->isVisible() || scroller->horizontalScrollBar()->isVisible();
            EXPECT_FALSE(scrolls && least.width() <= room.width() && least.height() <= room.height())
                << name << " scrolls a content of " << least.width() << "x" << least.height()
                << " pixels where the screen has room for it";
        }
    }
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const auto* panel = dynamic_cast<ui::Panel*>(widget->parentWidget());
        // A child of a panel that no layout holds would keep its place when the panel is resized.
        // Child windows place themselves and are exempt.
        EXPECT_TRUE(!panel || widget->isWindow() || lays_out(panel->QWidget::layout(), widget))
            << widget->objectName() << " is not in the layout of " << name;
    }
    // A label leads by its access key only to a control; without one its "&" stands in the text as it is.
    for (const auto* label : form.findChildren<QLabel*>()) {
        if (label->window() != &form || !is_shown_by_form(label) || label->buddy()) continue;
        const QChar key = access_key(label->text());
        // In "Smith & Son" the character after the "&" is a space, so it is read as plain text and
        // not as a lost access key.
        EXPECT_TRUE(key.isNull() || !key.isLetterOrNumber())
            << name << " shows the access key's \"&\" of \"" << label->text().toStdString() << "\" that leads nowhere";
    }
    const QStringList clashes = clashing_access_keys(form);
    EXPECT_TRUE(clashes.isEmpty()) << name
                                   << " shows one access key on several controls: " << clashes.join("; ").toStdString();
    const Path file = (source_folder() / "build/gallery/forms").make_folder() / (name + ".png");
    QPixmap picture = form.grab();
    // The marks are painted on the picture, not on the form.
    mark_cut_lists(form, picture);
    EXPECT_TRUE(picture.save(file.native()));
}

// Returns one line for each text that does not fit its place, with the pixels needed and those
// there where widths are compared; an empty list means that none was found cut.
QStringList cut_texts(const ui::Form& form) {
    QStringList cut;
    const auto check = [&](const QWidget& shown, const QString& text, int room) {
        const int needed = shown.fontMetrics().horizontalAdvance(text);
        if (needed > room) cut << shown.objectName() + " [" + text + "] " + str(needed) + " > " + str(room);
    };
    // The title bar, as the window manager writes it: bold, beside its icon and buttons. A title longer than any
    // screen is wide (the firm's lines, a client's every name) is shortened by the window manager, as the window
    // cannot be that wide.
    if (!(form.windowFlags() & Qt::FramelessWindowHint)) {
        QFont bold = form.font();
        bold.setBold(true);
        // The 110 pixels stand for the icon and the buttons. A title of 300 pixels needs 410, so
        // it is reported on a form 400 wide; above 1350 it is not.
        const int needed = QFontMetrics(bold).horizontalAdvance(form.windowTitle()) + 110;
        if (needed > form.width() && needed <= largest_form.width())
            cut << "title [" + form.windowTitle() + "] " + str(needed) + " > " + str(form.width());
    }
    // What a field shows: a password field its mask.
    for (const QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        if (edit->isVisible())
            check(*edit, edit->displayText(), edit->contentsRect().marginsRemoved(edit->textMargins()).width() - 4);
    }
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        // A label that leads to a control shows its access key underlined, without the "&".
        const QString text = label->buddy() ? without_access_key(label->text()) : label->text();
        if (label->wordWrap()) {
            // The text is wrapped at the label's width, so the height shows whether its last lines
            // are cut off.
            const QRect needed = label->fontMetrics().boundingRect(label->contentsRect(), Qt::TextWordWrap, text);
            if (needed.height() > label->contentsRect().height()) cut << label->objectName() + " [" + text + "]";
            // A wrapped line breaks between words only, so a longer word runs past the label's edge.
            if (!label->property("breaks_words").toBool()) {
                // Splits at white space and zero-width spaces, and after "-" or "/", which stay
                // with the word before them: "a-b/c" gives "a-", "b/" and "c".
                for (const QString& word :
                     text.split(QRegularExpression("[\\s\\x{200b}]+|(?<=[-/])"), Qt::SkipEmptyParts))
                    check(*label, word, label->contentsRect().width());
            }
            continue;
        }
        // Each line is measured by itself, since one width for the whole text would add the lines
        // up.
        for (const QString& line : text.split(u'\n')) check(*label, line, label->contentsRect().width());
    }
    for (const QComboBox* box : form.findChildren<QComboBox*>()) {
        if (!box->isVisible() || box->currentText().isEmpty()) continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        // The style is asked for the text's own part of the box, so the arrow button is not
        // counted as room.
        const QRect field =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        check(*box, box->currentText(), field.width() - 4);
    }
    for (const ui::GridView* grid : form.findChildren<ui::GridView*>()) {
        for (int column = 0; grid->isVisible() && column < grid->column_count(); ++column) {
            if (grid->isColumnHidden(column)) continue;  // a hidden column shows nothing to cut
            for (int row = 0; row < grid->row_count(); ++row) {
                // The row is reported counting from 1, while cell() and the other calls count from
                // 0.
                if (grid->is_cut_short(row, column))
                    cut << grid->objectName() + " [" + grid->cell_text(row, column) + "] row " + str(row + 1);
            }
        }
    }
    return cut;
}

// A maximum above 0 means that the text is longer than the box. Boxes the user can type in are
// left out, as their text may grow to any length.
QStringList scrolling_boxes(const ui::Form& form) {
    QStringList scrolling;
    for (const QPlainTextEdit* box : form.findChildren<QPlainTextEdit*>()) {
        if (box->isVisible() && box->isReadOnly() && box->verticalScrollBar()->maximum() > 0)
            scrolling << box->objectName() + " [" + box->toPlainText().section(u'\n', 0, 0) + "]";
    }
    return scrolling;
}

void expect_whole(const ui::Form& form) {
    const auto* scroller = form.findChild<QScrollArea*>("form_scroller", Qt::FindDirectChildrenOnly);
    // A scroll area can shrink below its content, so the form's own minimum would hide a content
    // that is too large; the content is measured instead.
    const QSize least = scroller ? scroller->widget()->minimumSizeHint() : form.minimumSizeHint();
    EXPECT_TRUE(least.width() <= largest_form.width() && least.height() <= largest_form.height())
        << form.objectName() << " needs " << least.width() << "x" << least.height() << " pixels";
    // Comparing with an empty list makes a failure print the texts that are cut.
    EXPECT_EQ(cut_texts(form), QStringList());
}

}  // namespace vuk::test
