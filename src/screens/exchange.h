// The forms of the exchange with other programs.
#pragma once

#include <memory>
#include <optional>

#include "platform/db/definition.h"

namespace vuk {
class Context;
}

namespace vuk::screens {

/// The showroom's hand-over requests for the station `ctx.akt_ser`; modeless.
void zam_sa(Context& ctx);
/// The settings of the tablet link.
void vuk_opct(Context& ctx);

}  // namespace vuk::screens
