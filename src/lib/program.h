// The program's name and version, and the fixed values that every part of it may need.
#pragma once

#include <QString>

namespace vuk {

inline const QString ap_name = "Tebral-VUK";
inline const QString ap_ver = "v.2.62p";
inline const QString ap_ver_data = "2023.03.14";

/// The longest tooltip, in characters.
inline constexpr int max_tip = 2048;
/// The decimals to which part prices are rounded.
inline constexpr int dokl_2 = 2;

/// The digits and the plain Latin letters: what a user's location code may hold.
inline const QString letters = "1234567890qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM";

/// The family's log folder. The program uses it when it is there, and never makes it.
inline constexpr char log_folder[] = "c:\\tebral\\logs";

}  // namespace vuk
