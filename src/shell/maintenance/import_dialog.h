// The dialog `imp_vuk`, which takes over the data of the old MS-DOS version.
#pragma once

namespace vuk {
class Context;
}

namespace vuk::shell {

/// Shows the dialog. False when an import was begun and failed, which the user has been told.
bool imp_dat(Context& ctx);

}  // namespace vuk::shell
