// Settings by their keys, for the console, and the page that documents them.
#pragma once

#include <span>

#include "lib/context.h"

namespace vuk {

struct NamedSetting {
    QString file;
    QString key;
    /// Asterisks for a password that is set.
    QString value;
    QString note;
};

/// The stored settings whose key or file name matches `mask` ("std_ile", "hox_p*", "DEF.MEM"), in any letter case;
/// then the values under names that no group declares, as the files last read gave them.
std::vector<NamedSetting> find_settings(const Context& ctx, const QString& mask);

/// Saves one setting. A Refusal when there is no such key or the text does not suit it.
void set_setting(Context& ctx, const QString& key, const QString& text);

/// A form that edits settings: its window name, its source file and a pattern of the keys that it edits.
struct SettingsScreen {
    const char* form;
    const char* source;
    const char* keys;
};

/// Every form that edits settings, in the order the reference page tries them.
std::span<const SettingsScreen> settings_screens();

/// The text of docs/settings.md.
QString settings_reference();

}  // namespace vuk
