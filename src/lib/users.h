// Keeping the list of the program's users. Nobody is ever deleted: a user who must not work is blocked.
#pragma once

#include "lib/context.h"
#include "schema/vuk/kody.h"

namespace vuk {

/// "Jan Kowalski", trimmed, for the user with that login; nothing for a blank login or one that is not on the list.
std::optional<QString> user_full_name(const Context& ctx, const QString& login);

/// In login order.
db::Query<Kody> all_users(const Context& ctx);
/// The first user whose login begins so.
std::optional<Kody> seek_user(const Context& ctx, const QString& login_start);
/// What the administration does before it shows the list: the move of the old numbers, and a blank first row goes.
void tidy_users(Context& ctx);

/// The account as the administration shows it, with the defaults in place of blank folders and an unknown language.
Kody with_user_defaults(Kody account);

/// These two write only what the administrator keeps: never a password or the dealer tools' login.
/// A Refusal when the new login is blank or taken.
Kody add_user(Context& ctx, const Kody& details);
Kody correct_user(Context& ctx, const Kody& account, const Kody& details);

/// The user chooses a new one at his next login.
Kody clear_password(Context& ctx, const Kody& account);
Kody block_user(Context& ctx, const Kody& account);

/// `dr_kody`, on a printer that the user chooses, headed by `system` or else by the program's code.
void print_users(Context& ctx, const QString& system = {});

}  // namespace vuk
