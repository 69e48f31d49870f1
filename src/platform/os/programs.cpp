/*
 * Runs outside programs through QProcess, either waiting for the end or leaving them on their own.
 * Both ways share `prepare`, so the folder and the streams are the same.
 */
#include "platform/os/programs.h"

#include <QProcess>

namespace vuk::os {

namespace {

void prepare(QProcess& process, const Command& command) {
    process.setProgram(command.program.native());
    process.setArguments(command.arguments);
    process.setWorkingDirectory((command.folder.empty() ? command.program.parent() : command.folder).native());
    // With null devices a program that reads input meets its end at once, and one that writes a
    // lot finds no pipe to fill.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
}

class SystemPrograms : public Programs {
public:
    RunResult run(const Command& command, std::chrono::milliseconds timeout) override {
        QProcess process;
        prepare(process, command);
        process.start();
        if (!process.waitForStarted()) return {RunResult::End::NotStarted};
        // -1, the value of `no_time_limit`, makes Qt wait without end.
        if (!process.waitForFinished(static_cast<int>(timeout.count()))) {
            process.kill();
            // Lets the killed process end before `process` is destroyed.
            process.waitForFinished();
            return {RunResult::End::TimedOut};
        }
        if (process.exitStatus() == QProcess::CrashExit) return {RunResult::End::Crashed};
        return {RunResult::End::Exited, process.exitCode()};
    }

    bool start(const Command& command) override {
        QProcess process;
        prepare(process, command);
        // A detached program does not belong to `process`, whose destructor would otherwise kill
        // it.
        return process.startDetached();
    }
};

}  // namespace

std::unique_ptr<Programs> system_programs() { return std::make_unique<SystemPrograms>(); }

}  // namespace vuk::os
