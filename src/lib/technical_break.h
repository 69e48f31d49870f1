// The technical break: a file STOP.VUK, put there by the administrator, makes every running copy count down and end.
// Its first two characters are the minutes left; 0 or no number asks for the default, 99 means no break, and -1 that
// the break has begun. The program never makes or removes the file.
#pragma once

#include "lib/context.h"

namespace vuk {

class TechnicalBreak {
public:
    explicit TechnicalBreak(const Context& ctx) : ctx_(ctx) {}

    /// In the countdown's last minute, and after it.
    bool forbids_start() const;

    enum class Verdict {
        GoOn,
        CalledOff,  ///< the file is gone while the countdown ran: take the warning away
        Warn,       ///< the countdown runs: show `warning` until the next look
        TimeIsUp,   ///< this copy is the first to reach the end
        Begun,      ///< another copy was
    };
    /// Reads the file and keeps it up to date. To be called again after `interval`.
    Verdict look();
    std::chrono::seconds interval() const { return stop_at_.empty() ? 30s : 5s; }
    QString warning() const;
    /// The value that the last look read from the file, as it was read: 0 for no number or a file too long.
    int p_wyn() const { return p_wyn_; }

private:
    /// In the data folder, else in the root of its drive; the empty path when there is none.
    Path file() const;
    int minutes_left() const;

    const Context& ctx_;
    DateTime stop_at_;
    int p_wyn_ = 0;
};

}  // namespace vuk
