// Passwords, and what a login does to the Context. The dialog that asks for it is in common/.
#pragma once

#include "lib/context.h"

namespace vuk {

struct Kody;

/// The digest under which a password is kept. Blanks around a password and its letter case do not count.
QString stored_password(const QString& typed);
/// Whether `typed` is the password. An earlier installation's plain text is still accepted; a blank one never is.
bool decr_pas(const QString& typed, const QString& stored);
bool is_general_password(const Context& ctx, const QString& typed);

/// The dealer tools' password as `kody.wis_pass` keeps it, and back. The older shifted form is still read.
QString crypt_wis(const Context& ctx, const QString& password);
QString decrypt_wis(const Context& ctx, const QString& stored);

/// Makes `account` the logged-in user, with his language, default station and own settings files.
/// It checks no password and writes nothing.
void log_in(Context& ctx, const Kody& account);
/// Nobody is logged in: no name and no rights.
void log_out(Context& ctx);

}  // namespace vuk
