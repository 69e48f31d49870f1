// Who has the data open: every running copy says so, and the structure tools work only when no other copy does.
#pragma once

#include "lib/context.h"

namespace vuk {

/// Held for as long as this copy runs. Null while VUK.DBC is missing or of an unknown kind, as nothing can be opened
/// then. A Refusal while another workstation has the data to itself.
std::unique_ptr<db::Lock> announce_presence(Context& ctx);

/// Keeps every other copy out for as long as it is held. Null when one of them has the data open; this copy's own
/// presence does not count. VUK.DBC must be there.
std::unique_ptr<db::Lock> claim_sole_use(Context& ctx);

}  // namespace vuk
