// The PIN entry that the family's programs share: a new PIN, its confirmation, or a check against the one set.
#pragma once

#include "lib/context.h"

namespace vuk::worktime {

/// `get_pin` modes; any other mode is the PIN that the entry must equal.
namespace PinMode {
inline constexpr int New = -2;
inline constexpr int Confirm = -3;
}  // namespace PinMode

/// The number entered; nothing when cancelled. The digits are shown as "*" and kept nowhere else.
std::optional<int> get_pin(Context& ctx, int employee, int mode);

}  // namespace vuk::worktime
