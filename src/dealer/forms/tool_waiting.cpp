/*
 * Sends a query to a dealer tool, polls for the answer and ends the form when its user stays idle
 * too long. start() makes the request, after which the form has to call look() regularly; touch()
 * restarts the clock and is reached from the event filter, the time bar and the form itself.
 * look() reports expired time through bored(), and the form answers with give_up(). Files already
 * read are erased later by a timer, and the next search waits until that is done.
 */
#include "dealer/forms/tool_waiting.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/ui/tints.h"

namespace vuk::dealer {

namespace {

// Installed on the application because mouse and key events go to the child widgets, where a
// filter on the form alone would miss them. It returns false throughout, so events are observed
// but never held back.
class UserWatch : public QObject {
public:
    UserWatch(QWidget& form, bool keys_count, std::function<void()> touched)
        : form_(form), keys_count_(keys_count), touched_(std::move(touched)) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(watched);
        // Events of other windows, and of objects that are not widgets, do not count.
        if (!widget || (widget != &form_ && !form_.isAncestorOf(widget))) return false;
        const bool moved = event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress;
        const bool key =
            keys_count_ && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape;
        if (moved || key) touched_();
        return false;
    }

private:
    QWidget& form_;
    bool keys_count_;
    std::function<void()> touched_;
};

}  // namespace

TimeLeftBar::TimeLeftBar(const QString& name, std::function<int()> percent_left, std::function<QColor()> colour,
                         std::function<void()> clicked)
    : PaintedView(name),
      percent_left_(std::move(percent_left)),
      colour_(std::move(colour)),
      clicked_(std::move(clicked)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
}

// Multiplies before dividing, as the integer quotient of the percentage alone would be 0 below
// 100. At the fixed height of 44 the inside is 42 pixels, so 50 percent fills 21.
int TimeLeftBar::filled_height() const { return shown_ ? full_height() * percent_left_() / 100 : 0; }

void TimeLeftBar::paint(QPainter& painter) const {
    if (!shown_) return;
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
    const int filled = filled_height();
    // The fill stands on the bottom edge: 21 of 42 pixels start at 1 + 42 - 21 = 22.
    painter.fillRect(QRect(1, 1 + full_height() - filled, width() - 2, filled), fill_colour());
}

ToolWaiting::ToolWaiting(Screen& form, Tool tool, int order, QString vin, QString waiting_text)
    : form_(form),
      tool_(tool),
      files_(query_files(form.ctx, tool, order)),
      vin_(std::move(vin)),
      waiting_text_(std::move(waiting_text)),
      last_action_(form.ctx.now()),
      erase_(form.timer([this] { erase_handled(std::exchange(handled_, {})); })),
      closing_(form.timer([this] { form_.close(); })) {}

ToolWaiting::~ToolWaiting() = default;

void ToolWaiting::watch_user(bool keys_count) {
    watch_ = std::make_unique<UserWatch>(form_, keys_count, [this] { touch(); });
}

void ToolWaiting::start(bool ask, const QString& asked_text) {
    if (ask) {
        const Path folder = exchange_folder(form_.ctx);
        // A failed request ends the wait only if the exchange folder is missing as well.
        if (!ask_tool(form_.ctx, tool_, vin_, files_) && !folder.is_folder()) {
            status = "brak foldera użytkownika: " + folder.shown();
            bored_ = true;
            return;
        }
        status = stamp() + " - wysyłam zapytanie...\n" + asked_text;
    }
    touch();
}

// Time is checked before the files, so an answer that arrives after the limit is not read.
std::optional<QString> ToolWaiting::look() {
    if (bored_) return std::nullopt;
    if (bar_) bar_->show_time();
    if ((form_.ctx.now() - last_action_) > longest_wait.count()) {
        status += "\n...znudziło mi się...";
        bored_ = true;
        return std::nullopt;
    }
    // Without a waiting text no files are searched; only the clock runs.
    if (waiting_text_.isEmpty()) return std::nullopt;
    status = stamp() + "\n" + waiting_text_;
    if (erase_.running()) return std::nullopt;  // what was read is not yet erased
    ToolAnswer found = look_for_answer(files_, vin_);
    if (!found.handled.empty()) {
        // The tool is given half a second to let go of its files.
        handled_ = std::move(found.handled);
        erase_.once(500ms);
    }
    if (found.text) status = stamp() + "\nwczytano...";
    return found.text;
}

void ToolWaiting::give_up() {
    // The form may call this every second; without the guard each call would start the five
    // seconds anew.
    if (closing_.running()) return;
    // Brings the final status into the box before it is scrolled to its end.
    form_.refresh();
    // Its last line says why.
    if (auto* box = form_.findChild<QAbstractScrollArea*>("pole_status"))
        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    form_.setEnabled(false);
    closing_.once(5s);
}

int ToolWaiting::time_left() const {
    const qint64 idle = (form_.ctx.now() - last_action_);
    // After a quarter of the wait the result is 75. The clamp holds it at 0 once the limit has
    // passed.
    return static_cast<int>(std::clamp<qint64>((longest_wait.count() - idle) * 100 / longest_wait.count(), 0, 100));
}

QColor ToolWaiting::time_colour() const {
    const int left = time_left();
    if (left > 70) return {120, 200, 120};
    return left > 30 ? QColor(235, 210, 90) : QColor(225, 110, 100);
}

ui::Item ToolWaiting::time_bar(const QString& name) {
    bar_ = std::make_unique<TimeLeftBar>(
        name, [this] { return time_left(); }, [this] { return time_colour(); }, [this] { touch(); });
    return *bar_;
}

}  // namespace vuk::dealer
