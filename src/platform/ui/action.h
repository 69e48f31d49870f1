// The one door between Qt's events and our code: exceptions stop here, and the window is brought up to date.
#pragma once

#include <functional>

#include "platform/base/failure.h"

class QWidget;

namespace vuk::ui {

using Action = std::function<void()>;

/// Runs what the user asked for at `source`. A Refusal is shown, a Failure goes to the error handler, and then the
/// window's controls show their values again. Dialogs that the action opens belong to that window.
/// False when the action ended with an exception.
bool run_action(QWidget* source, const Action& action);

/// For code that runs while Qt paints or lays out, where no window may open: a failure is reported a moment later.
bool guarded(const Action& action);

/// Installs the program's error handler. Until then a failure's message is simply shown.
void set_failure_handler(std::function<void(const Failure&)> handler);

/// The window whose action is running, else the active one.
QWidget* acting_window();

}  // namespace vuk::ui
