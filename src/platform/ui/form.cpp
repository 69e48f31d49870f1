#include "platform/ui/form.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>

#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/ui/focus.h"

namespace vuk::ui {

namespace {

std::function<void(const Predicate&)> test_waiter;
std::vector<Form*> modeless;
int forms_opened = 0;

}  // namespace

Form::Form(const QString& name, Text title) : Panel(name), title_(std::move(title)) {}

Form::~Form() { std::erase(modeless, this); }

void Form::set_waiter(std::function<void(const Predicate&)> waiter) { test_waiter = std::move(waiter); }

void Form::refresh() {
    if (closed_) return;
    // A title keeps its leading blanks, which some windows have on purpose; blanks at its end are dropped.
    setWindowTitle(rtrim(title_()));
    Panel::refresh();
}

int Form::title_width() const {
    // The window manager writes the title in a bold face beside its icon and its buttons.
    QFont bold = font();
    bold.setBold(true);
    constexpr int icon_and_buttons = 110;
    return QFontMetrics(bold).horizontalAdvance(windowTitle()) + icon_and_buttons;
}

void Form::open(QWidget* over) {
    if (db::in_transaction() && !while_writing_)
        throw Failure(Fault::Internal, "Okno " + objectName() + " otwierane w trakcie zapisu.");
    accepted_ = closed_ = false;
    ++forms_opened;
    refresh();
    if (QLayout* content = QWidget::layout()) content->setContentsMargins(margin_, margin_, margin_, margin_);
    if (!close_box_)
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint);
    // Qt drops the frameless hint while any title-bar button is asked for, so they all go.
    if (!title_bar_) {
        constexpr auto title_bar = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
        setWindowFlags((windowFlags() & ~title_bar) | Qt::FramelessWindowHint);
    }

    // Room for the window manager's frame, until it has drawn one and tells how wide it is.
    const QRect room = (over ? over->screen() : screen())->availableGeometry().adjusted(8, 32, -8, -8);
    const QSize natural = sizeHint().expandedTo(wanted_size_).expandedTo({title_bar_ ? title_width() : 0, 0});
    scroll_when_larger_than(room.size());
    if (!testAttribute(Qt::WA_Resized)) resize(natural.boundedTo(room.size()));
    if (!testAttribute(Qt::WA_Moved)) {
        const QPoint corner = (over && !on_screen_ ? over->geometry() : room).center() - rect().center();
        setGeometry(std::max(room.left(), std::min(corner.x(), room.right() - width())),
                    std::max(room.top(), std::min(corner.y(), room.bottom() - height())), width(), height());
    }
    // The forms live on the stack, so the window beneath is not made their parent, which would delete them.
    if (over && isModal()) {
        winId();
        windowHandle()->setTransientParent(over->windowHandle());
    }
    if (on_top_) setWindowFlag(Qt::WindowStaysOnTopHint);
    if (!focusWidget()) move_focus(this, Move::Enter);
    show();
    // The window manager frames and places the window a moment later, and may put it elsewhere.
    placing_ = true;
    QTimer::singleShot(1s, this, [this] {
        placing_ = false;
        keep_on_screen(Fit::Grow);
    });
    follow_free_area();
    keep_on_screen(Fit::Grow);
    bring_forward();
    run_action(this, [this] { opened(); });
}

void Form::scroll_when_larger_than(const QSize& room) {
    QLayout* content = QWidget::layout();
    if (!content || findChild<QScrollArea*>(scroller_name, Qt::FindDirectChildrenOnly)) return;
    const QSize least = content->totalMinimumSize();
    if (least.width() <= room.width() && least.height() <= room.height()) return;
    // Moving a control to another parent takes the keyboard from it, which a window already open gives back.
    const QPointer<QWidget> focused = focusWidget();
    auto* inner = new QWidget;
    inner->setLayout(content);  // takes the controls along
    auto* scroller = new QScrollArea;
    scroller->setObjectName(scroller_name);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(inner);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins({});
    outer->addWidget(scroller);
    // The window's least size is the scroll area's from now on.
    setMinimumSize(0, 0);
    outer->activate();
    if (focused && isVisible()) focused->setFocus();
    // The field that the keyboard reaches comes into view.
    connect(qApp, &QApplication::focusChanged, scroller, [scroller, inner](QWidget*, QWidget* now) {
        if (now && inner->isAncestorOf(now)) scroller->ensureWidgetVisible(now);
    });
}

void Form::follow_free_area() {
    if (!std::exchange(following_screen_, true)) {
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { follow_free_area(); });
    }
    disconnect(free_area_changed_);
    if (const QScreen* display = screen()) {
        free_area_changed_ = connect(display, &QScreen::availableGeometryChanged, this,
                                     [this](const QRect& area) { keep_on_screen(Fit::Grow, area); });
    }
}

void Form::keep_on_screen(Fit fit, std::optional<QRect> free_area) {
    const QScreen* display = screen();
    if (fitting_ || !display || !isVisible() || windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)) return;
    const QRect area = free_area.value_or(display->availableGeometry());
    const QRect frame = frameGeometry();
    const auto* scroller = findChild<QScrollArea*>(scroller_name, Qt::FindDirectChildrenOnly);
    if (area.contains(frame) && (fit == Fit::Keep || !scroller)) return;
    const QRect inside = geometry();
    const QMargins edges(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                         frame.bottom() - inside.bottom());
    const QSize most = area.size().shrunkBy(edges);
    QSize fitted = size();
    // The guess of the frame's width may have put a content into a scroll area that the real frame leaves room for.
    if (fit == Fit::Grow && scroller) fitted = fitted.expandedTo(scroller->widget()->minimumSizeHint()).boundedTo(most);
    if (fitted.width() > most.width() || fitted.height() > most.height()) {
        scroll_when_larger_than(most);
        fitted = fitted.boundedTo(most);
    }
    const QSize outside = fitted.grownBy(edges);
    const QPoint corner(
        std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - outside.width())),
        std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - outside.height())));
    // At once, since a move that follows a resize may bring back the size that the window system still has.
    const QRect placed(corner + QPoint(edges.left(), edges.top()), fitted);
    const QScopedValueRollback busy(fitting_, true);  // its own moves and resizes do not come back here
    if (placed != inside) setGeometry(placed);
}

bool Form::event(QEvent* event) {
    const bool handled = Panel::event(event);
    // A window that grows with its content later is kept on the screen too; where the user moves it is his own. While
    // the window manager frames it, and sizes it as it was asked at first, the room of its real frame is taken.
    const auto type = event->type();
    const bool placed =
        type == QEvent::Move || type == QEvent::Show || type == QEvent::Resize || type == QEvent::WindowActivate;
    if (placing_ && placed) {
        keep_on_screen(Fit::Grow);
    } else if (event->type() == QEvent::Resize && isVisible()) {
        keep_on_screen(Fit::Keep);
    }
    return handled;
}

bool Form::run() {
    QWidget* over = acting_window();
    const QPointer<QWidget> beneath(over);
    setWindowFlag(Qt::Dialog);
    setWindowModality(over ? Qt::WindowModal : Qt::ApplicationModal);
    open(over);
    if (closed_) return accepted_;
    if (test_waiter) {
        test_waiter([this] { return closed_; });
    } else {
        QEventLoop loop;
        // A click on a blocked window does nothing there, but may still take the keyboard away from the dialog.
        const auto take_keyboard_back = [this](const QWindow* focused) {
            if (focused && !closed_ && focused->isAncestorOf(windowHandle())) bring_forward();
        };
        connect(qApp, &QGuiApplication::focusWindowChanged, &loop, take_keyboard_back);
        stop_waiting_ = [&loop] { loop.quit(); };
        loop.exec(QEventLoop::DialogExec);
        stop_waiting_ = nullptr;
    }
    if (!closed_) finish();  // the program is ending
    // The keyboard goes back to the window beneath, unless the closing opened another one. Left to itself, a window
    // manager may give it to any window of the program.
    if (beneath && beneath->isVisible() && !opened_while_closing_) beneath->activateWindow();
    return accepted_;
}

void Form::accept() {
    accepted_ = true;
    finish();
}

void Form::finish() {
    if (std::exchange(closed_, true)) return;
    hide();
    const int opened_before = forms_opened;
    run_action(this, [this] { closed(); });
    opened_while_closing_ = forms_opened != opened_before;
    if (stop_waiting_) stop_waiting_();
}

void Form::bring_forward() {
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void Form::closeEvent(QCloseEvent* event) {
    bool allowed = closed_;
    if (!closed_) run_action(this, [&] { allowed = may_close(); });
    event->setAccepted(allowed);
    if (allowed) finish();
}

void Form::changeEvent(QEvent* event) {
    Panel::changeEvent(event);
    if (!coming_back_ || event->type() != QEvent::ActivationChange || !isActiveWindow() || closed_) return;
    guarded([this] {
        coming_back_();
        refresh();
    });
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        run_action(this, [this] { escape(); });
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        move_focus(this, Move::Enter);
    } else {
        QWidget::keyPressEvent(event);
    }
}

bool Form::focusNextPrevChild(bool next) {
    move_focus(this, next ? Move::Forward : Move::Back);
    return true;
}

Form& show_modeless(std::unique_ptr<Form> form) {
    // Opened from a window that stays on top, it would open beneath that window.
    if (const auto* opener = dynamic_cast<const Form*>(acting_window()); opener && opener->on_top_) {
        form->stay_on_top();
    }
    modeless.push_back(form.get());
    form->open(acting_window());
    return *form.release();
}

std::vector<Form*> modeless_windows() { return modeless; }

}  // namespace vuk::ui
