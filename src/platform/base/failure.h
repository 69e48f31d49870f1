// The two ways an action ends early. Both undo the open transaction and are shown in one place, the error handler.
#pragma once

#include <QString>
#include <chrono>
#include <source_location>
#include <stdexcept>

namespace vuk {

/// Kinds of run-time failure. The values are the numbers that users read out to the help desk.
enum class Fault {
    FileMissing = 1,
    FileInUse = 3,
    BadFile = 15,  ///< a truncated or garbled file from outside
    NumericOverflow = 39,
    DiskFull = 56,
    Busy = 108,        ///< another workstation kept the data for too long
    RowChanged = 109,  ///< the row to be written is gone
    InvalidPath = 202,
    WriteFailed = 1105,
    DivisionByZero = 1307,
    OutsideProgram = 1426,
    ConnectionLost = 1466,
    Structure = 1550,  ///< a table or a field is missing, or a container is of an unknown kind
    BadSpreadsheet = 1661,
    AccessDenied = 1705,
    ReadOnly = 1718,
    Damaged = 2091,   ///< the message names the file between single quotes
    Internal = 9000,  ///< a mistake in the program
};

/// Something went wrong that the user could not have prevented. The message is Polish and fit to be shown.
class Failure : public std::runtime_error {
public:
    Failure(Fault fault, const QString& message, std::source_location where = std::source_location::current())
        : std::runtime_error(message.toStdString()), fault(fault), where(where) {}

    int number() const { return static_cast<int>(fault); }
    QString message() const { return QString::fromUtf8(what()); }

    /// Names the file that failed, as the user sees it, for a notice that has room for nothing else.
    Failure&& about(const QString& shown_file) && {
        file = shown_file;
        return std::move(*this);
    }

    Fault fault;
    std::source_location where;
    QString file;
};

using std::chrono_literals::operator""s;
using std::chrono_literals::operator""ms;

/// A message for the user.
struct Message {
    QString text;
    QString title;
    /// The box closes itself after this time; zero waits for the user.
    std::chrono::milliseconds timeout{0};
    /// Shown with the exclamation icon, where a message must stand out from the usual ones.
    bool exclamation = false;

    bool operator==(const Message&) const = default;
};

/// A rule says no. The user sees the message, nothing is stored, and the form stays as it was.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& text, const QString& title = "Nic z tego...",
                     std::chrono::milliseconds timeout = {})
        : std::runtime_error(text.toStdString()), message{text, title, timeout} {}

    /// Names the control that should take the focus afterwards.
    Refusal&& at(const QString& control_name) && {
        control = control_name;
        return std::move(*this);
    }

    Message message;
    QString control;
};

/// The usual refusal: its text under "Nic z tego...", gone by itself after four seconds.
inline Refusal nothing_doing(const QString& text) { return Refusal(text, "Nic z tego...", std::chrono::seconds(4)); }

/// Runs `attempt` again for as long as it fails on a read-only file and `ask_again(failure)` says so. `ask_again`
/// returns false to let the failure go on, and may throw to end the action.
template <class Attempt, class AskAgain>
auto retrying_while_read_only(Attempt&& attempt, AskAgain&& ask_again) {
    while (true) {
        try {
            return attempt();
        } catch (const Failure& failure) {
            if (failure.fault != Fault::ReadOnly || !ask_again(failure)) throw;
        }
    }
}

}  // namespace vuk
