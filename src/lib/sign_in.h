// The login's steps: checking a password against the users table, and remembering the login of the day.
#pragma once

#include "lib/context.h"
#include "schema/vuk/kody.h"

namespace vuk {

/// The login is taken trimmed and in capitals; a blank one is nobody's.
std::optional<Kody> find_account(const Context& ctx, const QString& login);

struct Credentials {
    QString login;
    QString password;
    /// Counts only for a user who has no password yet, and chooses it by typing it twice.
    QString repeated;
};

enum class SignIn { Done, UnknownUser, Blocked, RepeatPassword, WrongPassword };

/// Logs the user in and stamps his account when the password is right. Otherwise the logged-in user stays as he was.
SignIn sign_in(Context& ctx, const Credentials& typed);

/// The login last used on this computer today; "" when there is none.
QString login_of_the_day(const Context& ctx);

}  // namespace vuk
