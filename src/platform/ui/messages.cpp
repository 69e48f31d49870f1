/*
 * Puts up two kinds of window: boxes that wait for an answer, and frameless banners that do not. A
 * box goes through show_box, which runs a MessageBox and then reads the index its buttons store; a
 * box closed in another way leaves that index empty. Banners are built by make_banner, then
 * filled, placed and shown by show_banner. The short notice lives in shown_notice, one at a time,
 * while a WaitNotice owns its window and is counted in wait_notices.
 */
#include "platform/ui/messages.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "platform/ui/form.h"
#include "platform/ui/theme.h"

namespace vuk::ui {

namespace {

// A count, not a flag, since wait notices may overlap: when one of two ends, 1 is left.
int wait_notices = 0;
std::function<void(const QString&)> notice_listener;
/// The one notice that is showing, if any.
QPointer<QWidget> shown_notice;

class MessageBox : public Form {
public:
    MessageBox(const Message& message, const QStringList& answers, int focused)
        : Form("message_box", message.title.isEmpty() ? QApplication::applicationName() : message.title) {
        setProperty("title", message.title);
        setProperty("text", message.text);
        setProperty("timeout", static_cast<qint64>(message.timeout.count()));
        setProperty("exclamation", message.exclamation);

        auto* icon = new QLabel;
        const auto kind = message.exclamation  ? QStyle::SP_MessageBoxWarning
                          : answers.size() > 1 ? QStyle::SP_MessageBoxQuestion
                                               : QStyle::SP_MessageBoxInformation;
        icon->setPixmap(style()->standardIcon(kind).pixmap(32));
        // Titles often say as much as the text, and a title bar cuts them short.
        std::vector<Item> texts;
        if (!message.title.isEmpty()) texts.push_back(paragraph("title", message.title).bold());
        texts.push_back(paragraph("text", message.text));

        // The stretch takes place 0, so answer i stands at i + 1, and the focus line below relies
        // on it. When ask() prefers No, focused is 1 and buttons.at(2) is "&Nie".
        std::vector<Item> buttons{Stretch()};
        for (int index = 0; index < answers.size(); ++index) {
            buttons.push_back(button("answer_" + QString::number(index), answers[index], [this, index] {
                answer = index;
                accept();
            }));
        }
        const bool long_text = message.text.count(u'\r') + message.text.count(u'\n') > 30;
        const Item body = long_text ? scrolling(Column(texts)) : Item(Column(texts));
        layout(Column{Row{Column{*icon}, " ", body}, " ", Row(buttons)});
        if (long_text) set_size(640, 560);
        buttons.at(1 + focused).widget->setFocus();
        // A time-out closes the box without an answer, so ask() returns false whichever button had
        // the focus.
        if (message.timeout > 0s) timer([this] { close(); }).even_while_busy().once(message.timeout);
        // A notice that closes itself waits for nobody, so it may stand during a transaction.
        if (message.timeout > 0s && answers.size() == 1) opens_while_writing();
    }

    std::optional<int> answer;

private:
    Label& paragraph(const QString& name, const QString& text) {
        // The widest line counts, with a tenth to spare, held between 240 and 520: 300 gives 330,
        // 100 gives 240 and 600 gives 520.
        const int natural = fontMetrics().size(0, QString(text).replace(u'\r', u'\n')).width();
        Label& paragraph = label(name, text).wrapped();
        paragraph.widget()->setMinimumWidth(std::clamp(natural * 11 / 10, 240, 520));
        return paragraph;
    }
};

std::optional<int> show_box(const Message& message, const QStringList& answers, int focused = 0) {
    MessageBox box(message, answers, focused);
    box.run();
    return box.answer;
}

/// A small window without a frame that never takes the keyboard.
QWidget* make_banner(QLabel* label) {
    // It has no parent, so the caller owns it. The label becomes its child through the layout and
    // dies with it.
    auto* banner = new QWidget(nullptr, Qt::ToolTip);
    banner->setAutoFillBackground(true);
    set_colour(banner, QPalette::Window, QColor(0x26, 0x32, 0x42));
    set_colour(label, QPalette::WindowText, Qt::white);
    label->setTextFormat(Qt::PlainText);
    auto* column = new QVBoxLayout(banner);
    column->setContentsMargins(20, 14, 20, 14);
    column->addWidget(label);
    return banner;
}

void show_banner(QWidget* banner, QLabel* label, const QString& text, double height_share) {
    if (notice_listener) notice_listener(text);
    label->setText(QString(text).replace(u'\r', u'\n'));
    // Sized to the new text first, because the centring below uses the width.
    banner->adjustSize();
    const QWidget* over = acting_window();
    const QRect area = over ? over->geometry() : banner->screen()->availableGeometry();
    banner->move(area.center().x() - banner->width() / 2, area.top() + static_cast<int>(area.height() * height_share));
    banner->show();
}

}  // namespace

void say(const Message& message) { show_box(message, {"OK"}); }

void say(const QString& text, const QString& title, std::chrono::milliseconds timeout) {
    say(Message{text, title, timeout});
}

bool ask(const QString& text, const QString& title, Default focused, std::chrono::milliseconds timeout) {
    // An empty result does not equal 0, so only a press of the first button gives true.
    return show_box({text, title, timeout}, {"&Tak", "&Nie"}, focused == Default::Yes ? 0 : 1) == 0;
}

std::optional<int> ask_which(const QString& text, const QString& title, const QStringList& buttons) {
    return show_box({text, title}, buttons);
}

std::optional<int> ask_which(const Message& message, const QStringList& buttons) { return show_box(message, buttons); }

std::optional<QString> prompt(const QString& text, const QString& title, const QString& proposed) {
    // Declared before the form, so that it outlives the field bound to it. After a cancel it is
    // dropped, whatever was typed.
    QString answer = proposed;
    Form form("prompt", title);
    const auto done = [&] { form.accept(); };
    form.layout(Column{form.label("text", text), form.field("answer", answer).stretch().on_enter(done),
                       Buttons{form.button("bt_ok", "OK", done).primary(), form.cancel_button()}});
    return form.run() ? std::optional(answer) : std::nullopt;
}

void notice(const QString& text, std::chrono::milliseconds duration) {
    clear_notice();
    auto* label = new QLabel;
    shown_notice = make_banner(label);
    show_banner(shown_notice, label, text, 0.08);
    // The banner is the timer's context: if a newer notice deletes it early, the pending call goes
    // with it and cannot touch the new one.
    if (duration > 0ms) QTimer::singleShot(duration, shown_notice, &QObject::deleteLater);
}

void clear_notice() { delete shown_notice; }

WaitNotice::WaitNotice(const QString& text) : label_(new QLabel) {
    window_.reset(make_banner(label_));
    ++wait_notices;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    set_text(text);
}

WaitNotice::~WaitNotice() {
    QApplication::restoreOverrideCursor();
    --wait_notices;
}

void WaitNotice::set_text(const QString& text) {
    show_banner(window_.get(), label_, text, 0.45);
    repaint();
}

bool WaitNotice::any_shown() { return wait_notices > 0; }

// Lets the banner paint in the middle of long work. Keys and clicks stay queued, but timers and
// other events are handled inside this call.
void WaitNotice::repaint() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

Progress::Progress(const QString& text, qint64 total) : WaitNotice(text), bar_(new QProgressBar), total_(total) {
    bar_->setMinimumWidth(320);
    window_->layout()->addWidget(bar_);
    // The banner is visible already, so the bar is shown by hand before show_banner measures and
    // centres the window again.
    bar_->show();
    show_banner(window_.get(), label_, text, 0.45);
    set(0);
}

void Progress::set(qint64 done, qint64 total) {
    total_ = total;
    set(done);
}

void Progress::set(qint64 done) {
    // Kept even when the drawing is skipped, as step() counts on from it.
    done_ = done;
    if (since_drawn_.isValid() && since_drawn_.elapsed() < 80) return;
    since_drawn_.start();
    // 50 of 200 gives 25, 250 of 200 is held at 100, and a total of zero gives 0 without dividing.
    bar_->setValue(total_ > 0 ? static_cast<int>(std::min(done, total_) * 100 / total_) : 0);
    repaint();
}

void set_notice_listener(std::function<void(const QString&)> listener) { notice_listener = std::move(listener); }

}  // namespace vuk::ui
