// The starts of the working modes. Each brings its window forward when that is open already.
#pragma once

#include "lib/context.h"

namespace vuk::shell {

/// The full program: the version gate, the login, the tables and the main window. A failed login ends the program.
void main_vuk(Context& ctx);

/// The mechanics' terminal and the reception's wall board. They need no login and do not consult the version gate.
void vuk_c(Context& ctx, const QString& auts = {});
void vuk_t(Context& ctx, const QString& auts = {});

}  // namespace vuk::shell
