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
/// The folder of the dealer tools' interface program.
void wis_pth(Context& ctx);

/// What becomes of a help window that is open: it is replaced, comes forward as it is, or gets another beside it.
enum class OpenHelp { Replace, Keep, Ignore };
/// The help on a topic; modeless.
void xol_help(Context& ctx, const QString& topic, OpenHelp open_help = OpenHelp::Replace);

}  // namespace vuk::screens
