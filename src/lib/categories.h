// Categories of parts and of vehicles.
#pragma once

#include <QString>
#include <functional>

namespace vuk {

/// The name of a parts category "00" to "09"; "" for any other code.
QString kat_fun(const QString& code);

/// Whether the caller's list of patterns has a row whose key begins with this text.
using PatternLookup = std::function<bool(const QString& key)>;
/// The most specific listed pattern that fits `text`; " " when there is none. Patterns have "?" for the last of the
/// first 15 characters, except the 4th and the 9th, and are listed after their `prefix`.
QString test_kat(const PatternLookup& listed, const QString& text, const QString& prefix);
QString get_kat(const PatternLookup& listed, const QString& prefix, const QString& text);

/// Whether a VehicleKind is among those switched on.
bool check_rodzaj(const QString& kind, bool passenger, bool van, bool truck, bool motorcycle, bool other);

}  // namespace vuk
