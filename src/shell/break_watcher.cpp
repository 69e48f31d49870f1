/*
 * Keeps the program from running during a technical break. Construction throws if a break already
 * forbids the start; afterwards a timer calls look(), which acts on the verdict by warning,
 * withdrawing the warning or quitting.
 */
#include "shell/break_watcher.h"

#include "platform/ui/messages.h"
#include "screens/common.h"

namespace vuk::shell {

namespace {

constexpr char apology[] = "Przepraszam ale spróbuj ponownie za kilka minut...";

}  // namespace

BreakWatcher::BreakWatcher(Context& ctx) : ctx_(ctx), break_(ctx), timer_(this, [this] { look(); }) {
    if (break_.forbids_start()) throw Refusal(apology, "TRWA KRÓTKA PRZERWA TECHNICZNA (kod.1)", 5s);
    timer_.every(break_.interval());
}

void BreakWatcher::look() {
    using Verdict = TechnicalBreak::Verdict;
    const Verdict verdict = break_.look();
    // The interval is asked for again after each look, so the pace can change with the state of
    // the break.
    timer_.every(break_.interval());
    // The warning stands until the next look replaces it; a break called off takes it away.
    if (verdict == Verdict::Warn) ui::notice(break_.warning(), 0ms);
    if (verdict == Verdict::CalledOff) ui::clear_notice();
    if (verdict == Verdict::Begun) ui::say(apology, "TRWA KRÓTKA PRZERWA TECHNICZNA (kod.3)", 5s);
    if (verdict == Verdict::Begun || verdict == Verdict::TimeIsUp) {
        // Stopped before quitting, so that no further look starts while the program closes.
        timer_.stop();
        screens::quit_program(ctx_);
    }
}

}  // namespace vuk::shell
