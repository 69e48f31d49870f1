// Telling and asking the user, and showing that the program is busy.
#pragma once

#include <QElapsedTimer>
#include <memory>
#include <optional>

#include "platform/base/failure.h"

class QLabel;
class QProgressBar;
class QWidget;

namespace vuk::ui {

/// A message box. To refuse an action, throw a Refusal instead.
void say(const Message& message);
void say(const QString& text, const QString& title = {}, std::chrono::milliseconds timeout = {});

enum class Default { Yes, No };
/// "Tak" or "Nie". Esc and a time-out mean no.
bool ask(const QString& text, const QString& title = {}, Default focused = Default::Yes,
         std::chrono::milliseconds timeout = {});
/// The index of the button pressed; nothing when the box was closed.
std::optional<int> ask_which(const QString& text, const QString& title, const QStringList& buttons);
/// The same with the message's icon and time-out.
std::optional<int> ask_which(const Message& message, const QStringList& buttons);
/// One line of text; nothing when cancelled.
std::optional<QString> prompt(const QString& text, const QString& title, const QString& proposed = {});

/// A line that shows for a moment without taking the keyboard. A duration of zero keeps it until the next notice
/// replaces it or `clear_notice` takes it away.
void notice(const QString& text, std::chrono::milliseconds duration = 2s);
void clear_notice();

/// Shows a line for as long as it lives, while the program works and takes no input.
/// It waits for nobody, so it may stand during a transaction.
class WaitNotice {
public:
    explicit WaitNotice(const QString& text);
    ~WaitNotice();

    void set_text(const QString& text);
    static bool any_shown();

protected:
    void repaint();

    std::unique_ptr<QWidget> window_;
    QLabel* label_;
};

/// A wait notice with a bar. `step` and `set` are cheap enough to call for every row.
class Progress : public WaitNotice {
public:
    Progress(const QString& text, qint64 total);

    void step() { set(done_ + 1); }
    void set(qint64 done);
    void set(qint64 done, qint64 total);

private:
    QProgressBar* bar_;
    qint64 done_ = 0;
    qint64 total_;
    QElapsedTimer since_drawn_;
};

/// Lets tests hear of every notice and wait notice.
void set_notice_listener(std::function<void(const QString&)> listener);

}  // namespace vuk::ui
