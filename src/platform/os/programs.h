// Outside programs. They get a list of arguments and no shell, so no value can change what is run.
#pragma once

#include <QStringList>
#include <chrono>
#include <memory>

#include "platform/base/path.h"

namespace vuk::os {

struct Command {
    Path program;
    QStringList arguments;
    /// The working folder; when empty, the program's own.
    Path folder;

    bool operator==(const Command&) const = default;
};

struct RunResult {
    enum class End { Exited, NotStarted, Crashed, TimedOut };

    End end = End::Exited;
    /// Has a meaning only after End::Exited.
    int exit_code = 0;

    bool succeeded() const { return end == End::Exited && exit_code == 0; }
};

inline constexpr std::chrono::milliseconds no_time_limit{-1};

class Programs {
public:
    virtual ~Programs() = default;

    /// Runs the program and waits for its end. One that outlasts `timeout` is stopped.
    virtual RunResult run(const Command& command, std::chrono::milliseconds timeout) = 0;
    /// Starts the program, which may outlive this one. False when it could not be started.
    [[nodiscard]] virtual bool start(const Command& command) = 0;
};

std::unique_ptr<Programs> system_programs();

}  // namespace vuk::os
