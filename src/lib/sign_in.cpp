#include "lib/sign_in.h"

#include "lib/login.h"
#include "lib/program.h"
#include "platform/base/settings_file.h"
#include "platform/base/text.h"
#include "platform/os/secrets.h"

namespace vuk {

namespace {

constexpr char cached_login[] = "day_has_login";

Path todays_cache(const Context& ctx) { return ctx.path(log_folder) / (ctx.today().compact() + ".has"); }

/// The cache only saves typing, so a fault in it must not keep anybody out.
void touch_cache(const std::function<void()>& work) {
    try {
        work();
    } catch (const Failure&) {
    }
}

void remember_login(const Context& ctx, const QString& login) {
    const Path folder = ctx.path(log_folder);
    if (!folder.is_folder() || login == login_of_the_day(ctx)) return;
    for (const Path& file : folder.files("*.has")) file.remove();
    SettingsFile::update(todays_cache(ctx), [&](SettingsFile& cache) { cache.set(cached_login, login); });
}

}  // namespace

std::optional<Kody> find_account(const Context& ctx, const QString& login) {
    if (is_blank(login)) return std::nullopt;
    return ctx.table<Kody>().match(Kody::by::kody, {login.trimmed().toUpper()}).first();
}

SignIn sign_in(Context& ctx, const Credentials& typed) {
    const std::optional<Kody> account = find_account(ctx, typed.login);
    if (!account) return SignIn::UnknownUser;
    if (is_blocked(account->acc_mod)) return SignIn::Blocked;
    if (is_blank(account->pasword)) {
        if (is_blank(typed.password) || typed.repeated.trimmed() != typed.password.trimmed()) {
            return SignIn::RepeatPassword;
        }
    } else if (!decr_pas(typed.password, account->pasword)) {
        touch_cache([&] { todays_cache(ctx).remove(); });
        return SignIn::WrongPassword;
    }

    // A digest is slow to make on purpose, so it is made before the transaction.
    Kody stamped = *account;
    if (!os::is_password_digest(stamped.pasword)) stamped.pasword = stored_password(typed.password);
    // Older installations kept the dealer tools' password merely scrambled.
    if (!is_blank(stamped.wis_pass) && !os::SecretBox::is_encrypted(stamped.wis_pass)) {
        stamped.wis_pass = crypt_wis(ctx, decrypt_wis(ctx, stamped.wis_pass));
    }
    stamped.log_in = ctx.now();
    log_in(ctx, ctx.write([&](db::Tx& tx) { return tx.save(*account, stamped); }));
    touch_cache([&] { remember_login(ctx, account->kod); });
    return SignIn::Done;
}

QString login_of_the_day(const Context& ctx) {
    QString login;
    touch_cache([&] { login = SettingsFile::read(todays_cache(ctx)).find(cached_login).value_or("").text(); });
    return login;
}

}  // namespace vuk
