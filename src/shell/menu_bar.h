// A menu bar built from a description.
#pragma once

#include <QString>
#include <vector>

#include "platform/ui/panel.h"

namespace vuk::shell {

/// An entry runs its action or opens its own entries; without a prompt it is a separator.
struct MenuEntry {
    QString prompt;
    /// With Alt it chooses the entry while its menu is open. Entries share keys: while no menu is open, a key
    /// belongs to the bar's own entry, or else to the first one that has it.
    char key = 0;
    /// Sent to the window as a status tip while the entry is highlighted.
    QString message;
    ui::Action action;
    std::vector<MenuEntry> entries;
};

/// Puts the bar above the window's layout. Every chosen action is handed to `run`.
void add_menu_bar(ui::Panel& window, const std::vector<MenuEntry>& pads,
                  const std::function<void(const ui::Action&)>& run);

}  // namespace vuk::shell
