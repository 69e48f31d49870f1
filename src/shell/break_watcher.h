// `stop_sys`: ends this copy of the program for a technical break.
#pragma once

#include <QWidget>

#include "lib/technical_break.h"
#include "platform/ui/timer.h"

namespace vuk::shell {

/// Never shown. It watches for as long as it lives.
class BreakWatcher : public QWidget {
public:
    /// A Refusal when the break is about to begin, or has begun.
    explicit BreakWatcher(Context& ctx);

private:
    void look();

    Context& ctx_;
    TechnicalBreak break_;
    ui::Timer timer_;
};

}  // namespace vuk::shell
