// What the time-clock terminal does with each scan: who is there, which interval opens or closes, and what the screen
// says. The form only shows a Step and keeps its timers; every time comes from the workstation's clock.
#pragma once

#include <chrono>

#include "lib/context.h"
#include "worktime/rules/clock_codes.h"

namespace vuk::worktime {

using namespace std::chrono_literals;

/// The terminal's memory between scans: `pole_co`, `pole_kto`, `to_myjnia`, `pole_zlecenie`, `pole_czynnosc`.
struct Terminal {
    Expecting expecting = Expecting::Worker;
    int worker = 0;
    bool car_wash = false;
    int number = 0;
    int operation = 0;
    /// The info box's heading for the identified worker, to which a scan adds what it started.
    QString worker_info;
};

/// What the screen shows after a step. A box that is not set keeps its text.
struct Step {
    QString prompt;
    /// Red, for a message; black for a prompt.
    bool alarm = false;
    /// When the terminal goes back to waiting for a worker; nothing leaves a running delay as it is.
    std::optional<std::chrono::milliseconds> reset;
    std::optional<QString> info, order_box, registrations;
    /// A box that closes itself, shown before the prompt.
    std::optional<Message> box;
    /// The turnover stays until any key, or a minute.
    bool waits_for_key = false;
};

/// Reset delays.
inline constexpr auto after_writing = 500ms;
inline constexpr auto after_unknown = 3s;
inline constexpr auto after_refusal = 4s;
inline constexpr auto turnover_shown_for = 60s;

/// Stop times of the closes.
inline const QString day_close_stop = "23:59:00";
inline const QString start_up_stop = "23:59:59";
/// The day close begins at this minute.
inline const QString day_close_minute = "23:59";

/// At the terminal's start: the intervals left open on the three days before today are closed at "23:59:59". Older
/// ones stay as they are. Returns how many were closed.
int close_earlier_days(Context& ctx);
/// At 23:59: every interval of today that still runs stops at "23:59:00".
int close_day(Context& ctx);

/// Back to waiting for a worker; the registrations of the day and who is present.
Step reset(const Context& ctx, Terminal& terminal);
/// Enter in the terminal's field. `busy` shows a text while a long answer is worked out.
Step enter(
    Context& ctx, Terminal& terminal, const QString& input,
    const std::function<void(const QString&)>& busy = [](const QString&) {});

/// The prompt while waiting for a worker.
extern const QString worker_prompt;

}  // namespace vuk::worktime
