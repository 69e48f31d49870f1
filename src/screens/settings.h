// The options forms and the help.
#pragma once

#include <memory>
#include <optional>

#include "platform/db/definition.h"

namespace vuk {
class Context;
}

namespace vuk::screens {

/// The service stations, their numbering and categories.
void vuk_opc(Context& ctx);
/// The link to the warehouse.
void hox_opc(Context& ctx);
/// Where the registers are kept.
void par_cent(Context& ctx);
/// The letterhead.
void def_pap(Context& ctx);

/// The help on a topic; modeless, in place of the help that is open.
void xol_help(Context& ctx, const QString& topic);

}  // namespace vuk::screens
