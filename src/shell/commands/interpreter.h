// The command interpreter behind the console window and the program vuk-cmd. It needs no display.
#pragma once

#include <QStringList>
#include <functional>

namespace vuk {
class Context;
}

namespace vuk::shell {

/// What the console window lends to the commands. Either may be left empty.
struct ConsoleHooks {
    std::function<void()> open_attendance;
    /// Told what a long command is doing, also inside a transaction: it must wait for nobody.
    std::function<void(const QString&)> progress;
};

/// Runs one line typed into the console, a command ("help" lists them) or else SQL, and returns the answer, which is
/// laid out for a fixed-width font. After a Refusal or a Failure nothing has changed.
QString run_command(Context& ctx, const QString& line, const ConsoleHooks& hooks = {});

/// All of vuk-cmd: answers go to standard output, progress and errors to standard error. Returns the exit status.
int run_command_line(QStringList arguments);

}  // namespace vuk::shell
