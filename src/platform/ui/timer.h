// Timers that run a form's periodic work as ordinary actions.
#pragma once

#include <QObject>

#include "platform/ui/action.h"

namespace vuk::ui {

/// It stays quiet while its own action runs, during a transaction or a wait notice, and once its window has closed.
class Timer : public QObject {
public:
    using Duration = std::chrono::milliseconds;

    /// Belongs to `owner`, and is stopped at first.
    Timer(QWidget* owner, Action action);
    ~Timer() override;

    void every(Duration interval);
    void once(Duration delay);
    void stop();
    /// Fires during a transaction and a wait notice too: for an action that only closes its own window.
    Timer& even_while_busy() {
        even_while_busy_ = true;
        return *this;
    }
    bool running() const { return interval_.has_value(); }

    /// For tests: real time no longer moves the timers. `pass` moves them on to the next one due, but no further than
    /// `at_most`; it calls `tell` with the time that went by, then fires that timer.
    static void use_manual_time();
    static void pass(Duration at_most, const std::function<void(Duration)>& tell);

private:
    void timerEvent(QTimerEvent*) override { fire(); }
    void fire();

    QWidget* owner_;
    Action action_;
    std::optional<Duration> interval_;
    Duration left_{0};
    bool repeats_ = false;
    bool firing_ = false;
    bool even_while_busy_ = false;
    int id_ = 0;
};

}  // namespace vuk::ui
