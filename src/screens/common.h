// The dialogs and steps that any part of the program may need: login, prompts, the end of work.
#pragma once

#include <memory>
#include <optional>

#include "platform/db/definition.h"

namespace vuk {
class Context;
}

namespace vuk::screens {

/// The version gate: false, after telling the user, when the data folder awaits a structure check.
bool check_ver(Context& ctx);

/// Asks for a login. False when nobody is logged in afterwards.
bool get_user(Context& ctx);

/// The protected-operation prompt: true when the user typed `phrase`, one of the installation's confirmation phrases.
bool tak_nie(Context& ctx, const QString& caption, const QString& phrase);

/// Ends the program, once the running action has returned.
void quit_program(Context& ctx);

}  // namespace vuk::screens
