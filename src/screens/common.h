// The dialogs and steps that any part of the program may need: login, prompts, the end of work.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QStringList>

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

/// The administrator prompt: true when the user typed the general password.
bool has_og(Context& ctx);

/// Tells the user that an option is switched off.
void blokada();

/// A short message in a small window on top of the others, which Esc or Enter closes, and which closes by itself
/// after six seconds.
void short_info(Context& ctx, const QString& text);
/// A small window with a list of rows and no other behaviour.
void hist_zam(Context& ctx, const QString& caption, const std::vector<QStringList>& rows, const QStringList& columns);

/// The attendance register.
void rej_czas(Context& ctx);

/// Ends the program, once the running action has returned. A test asks `ui::program_has_ended`.
void quit_program(Context& ctx);
/// Tells the user that a file cannot be reached and that the program must be started again, then ends it.
void bldbf(Context& ctx, const QString& file_name);

}  // namespace vuk::screens
