// The notes of a vehicle card, shown in the desktop's text viewer.
#pragma once

namespace vuk {
class Context;
}

namespace vuk::exchange {

/// Nothing happens for a card without notes, or where the firm has switched this off.
void pok_uw(const Context& ctx, int card_number);

}  // namespace vuk::exchange
