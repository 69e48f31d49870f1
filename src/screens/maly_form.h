// The family's small dialog, which the prompts, the small console, the pastimes and the schedule's dialogs are made of.
#pragma once

#include "screens/screen.h"

namespace vuk {

/// `maly_form`: a window of its own on the desktop, centred on the screen and above the program's other windows,
/// captioned "..." until its opener gives it a caption. It has no behaviour of its own.
class MalyForm : public Screen {
public:
    MalyForm(Context& ctx, const QString& name, const QString& caption = {})
        : Screen(ctx, name, caption.isEmpty() ? QString("...") : caption) {
        centred_on_screen();
        stay_on_top();
    }
};

}  // namespace vuk
