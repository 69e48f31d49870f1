// Settings by their keys, for the console, and the page that documents them.
#pragma once

#include "lib/context.h"

namespace vuk {

struct NamedSetting {
    QString file;
    QString key;
    /// Asterisks for a password that is set.
    QString value;
    QString note;
};

/// The stored settings whose key or file name matches `mask` ("std_ile", "hox_p*", "DEF.MEM"), in any letter case.
std::vector<NamedSetting> find_settings(const Context& ctx, const QString& mask);

/// Saves one setting. A Refusal when there is no such key or the text does not suit it.
void set_setting(Context& ctx, const QString& key, const QString& text);

/// The text of docs/settings.md.
QString settings_reference();

}  // namespace vuk
