// The program's icon and its splash screen.
#pragma once

#include <QIcon>

#include "lib/context.h"

namespace vuk::shell {

QIcon program_icon();

/// Shows the splash screen for some seconds, or until it is clicked. Its picture is baza_spl.jpg, when the data folder
/// or the start folder has one.
void starter(Context& ctx);
void close_splash(const Context& ctx);

}  // namespace vuk::shell
