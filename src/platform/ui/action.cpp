#include "platform/ui/action.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <deque>

#include "platform/ui/focus.h"
#include "platform/ui/form.h"
#include "platform/ui/messages.h"

namespace vuk::ui {

namespace {

struct Leaving {
    QPointer<QWidget> field;
    Action action;
};

// There is one user at one screen, so these belong to the process.
std::function<void(const Failure&)> failure_handler;
std::vector<QPointer<QWidget>> acting_windows;
std::deque<Leaving> leavings;

/// Runs `action`. When it throws, returns what tells the user, to be run once the exception is over.
Action attempt(const Action& action, QPointer<QWidget> window) {
    const auto report = [](const Failure& failure) -> Action {
        return [failure] { failure_handler ? failure_handler(failure) : say(failure.message(), "Są problemy..."); };
    };
    try {
        action();
        return nullptr;
    } catch (const Refusal& refusal) {
        return [refusal, window] {
            say(refusal.message);
            auto* form = dynamic_cast<Form*>(window.data());
            if (form && !refusal.control.isEmpty()) form->focus(refusal.control);
        };
    } catch (const Failure& failure) {
        return report(failure);
    } catch (const std::exception& error) {
        return report(Failure(Fault::Internal, QString::fromUtf8(error.what())));
    }
}

void refresh_window(QWidget* window) {
    if (auto* panel = dynamic_cast<Panel*>(window)) guarded([panel] { panel->refresh(); });
}

bool finish_leavings() {
    while (!leavings.empty()) {
        const Leaving leaving = std::move(leavings.front());
        leavings.pop_front();
        if (leaving.field && leaving.field->window()->isVisible() && !run_action(leaving.field, leaving.action)) {
            leavings.clear();
            return false;
        }
    }
    return true;
}

/// A closed modeless window is deleted only when none of its own code is running.
void delete_closed_windows() {
    for (Form* form : modeless_windows()) {
        if (form->is_closed() && std::ranges::find(acting_windows, form) == acting_windows.end()) delete form;
    }
}

}  // namespace

bool run_action(QWidget* source, const Action& action) {
    const QPointer<QWidget> window = source ? source->window() : nullptr;
    const bool outermost = acting_windows.empty() || acting_windows.back() != window;
    if (outermost && !finish_leavings()) return false;

    acting_windows.push_back(window);
    const Action tell_user = action ? attempt(action, window) : nullptr;
    if (tell_user) {
        refresh_window(window);
        tell_user();
    }
    acting_windows.pop_back();

    refresh_window(window);
    QTimer::singleShot(0, qApp, delete_closed_windows);
    return !tell_user;
}

bool guarded(const Action& action) {
    const Action tell_user = attempt(action, nullptr);
    // What fails in painting fails again with every repaint: one message at a time is enough.
    static bool telling = false;
    if (tell_user && !std::exchange(telling, true)) {
        QTimer::singleShot(0, qApp, [tell_user] {
            tell_user();
            telling = false;
        });
    }
    return !tell_user;
}

void set_failure_handler(std::function<void(const Failure&)> handler) { failure_handler = std::move(handler); }

QWidget* acting_window() {
    for (const auto& window : acting_windows | std::views::reverse) {
        if (window && window->isVisible()) return window;
    }
    return QApplication::activeWindow();
}

void after_leaving(QWidget* field, Action action) {
    leavings.push_back({field, std::move(action)});
    QTimer::singleShot(0, qApp, finish_leavings);
}

}  // namespace vuk::ui
