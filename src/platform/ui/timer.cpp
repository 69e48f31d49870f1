/*
 * Qt's timer events and `pass` both end in `fire`, which decides whether the action may run now. A
 * list of all living timers, kept by constructor and destructor, lets `pass` find the next one
 * due. Manual time has to be switched on before a timer is started, because only `once` looks at
 * it.
 */
#include "platform/ui/timer.h"

#include <QPointer>

#include "platform/db/database.h"
#include "platform/ui/form.h"
#include "platform/ui/messages.h"

namespace vuk::ui {

namespace {

bool manual_time = false;
std::vector<Timer*> timers;

}  // namespace

Timer::Timer(QWidget* owner, Action action) : QObject(owner), owner_(owner), action_(std::move(action)) {
    timers.push_back(this);
}

Timer::~Timer() { std::erase(timers, this); }

void Timer::every(Duration interval) {
    once(interval);
    repeats_ = true;
}

void Timer::once(Duration delay) {
    stop();
    interval_ = left_ = delay;
    repeats_ = false;
    if (!manual_time) id_ = startTimer(delay);
}

void Timer::stop() {
    if (id_) killTimer(std::exchange(id_, 0));
    interval_.reset();
}

void Timer::fire() {
    // Set before the early returns, so that a firing held back, even of a one-time timer, is tried
    // again after a full interval. The minimum of 1 ms keeps `pass` from standing still on an
    // interval of 0.
    left_ = std::max(*interval_, Duration(1));
    if (firing_ || (!even_while_busy_ && (db::in_transaction() || WaitNotice::any_shown()))) return;
    const auto* form = dynamic_cast<Form*>(owner_ ? owner_->window() : nullptr);
    if (form && form->is_closed()) return;
    if (!repeats_) stop();
    // The action may delete this timer, for instance along with its owner, so `firing_` is touched
    // afterwards only if it still exists.
    const QPointer<Timer> alive(this);
    firing_ = true;
    run_action(owner_, action_);
    if (alive) firing_ = false;
}

void Timer::use_manual_time() { manual_time = true; }

void Timer::pass(Duration at_most, const std::function<void(Duration)>& tell) {
    Timer* next = nullptr;
    for (Timer* timer : timers) {
        if (timer->running() && timer->left_ <= at_most && (!next || timer->left_ < next->left_)) next = timer;
    }
    const Duration step = next ? next->left_ : at_most;
    for (Timer* timer : timers) timer->left_ -= step;
    tell(step);
    if (next) next->fire();
}

}  // namespace vuk::ui
