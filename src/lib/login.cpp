/*
 * Checks and stores passwords, and builds the Context's user from an account row. Storing and
 * checking a password run it through the same normalisation, so the two must change together. The
 * dealer tools' password has to be recovered in clear, so it is encrypted instead of digested, and
 * log_in decrypts it while it builds the user. log_in replaces the user first, then sets language
 * and station, and loads the user's settings last.
 */
#include "lib/login.h"

#include "lib/settings/loading.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/os/secrets.h"
#include "schema/vuk/kody.h"

namespace vuk {

namespace {

QString comparable(const QString& password) { return password.trimmed().toUpper(); }

/// A lost key must not keep the user out: he only has to enter the dealer tools' password again.
QString dealer_tools_password(const Context& ctx, const Kody& account) {
    try {
        return decrypt_wis(ctx, account.wis_pass);
    } catch (const Failure& failure) {
        // The Failure stops here, so log_in goes on with an empty dealer tools' password.
        ctx.notify({failure.message(), "Hasło EPC-WIS"});
        return {};
    }
}

}  // namespace

QString stored_password(const QString& typed) { return os::password_digest(comparable(typed)); }

bool decr_pas(const QString& typed, const QString& stored) {
    if (os::is_password_digest(stored)) return os::password_matches(stored, comparable(typed));
    // Both sides are normalised, so a stored "Abc " accepts "abc". Without the blank check, a
    // blank stored text would equal a blank typed one.
    return !is_blank(stored) && comparable(stored) == comparable(typed);
}

bool is_general_password(const Context& ctx, const QString& typed) {
    return decr_pas(typed, ctx.settings.installation.line_haslo.stored);
}

QString crypt_wis(const Context& ctx, const QString& password) { return ctx.secrets().encrypt(password.trimmed()); }

QString decrypt_wis(const Context& ctx, const QString& stored) {
    if (os::SecretBox::is_encrypted(stored)) return ctx.secrets().decrypt(stored);
    QByteArray bytes = encode(stored.trimmed());
    // In the older form each byte is shifted up by its place counted from 1: the bytes of "BDF"
    // read back as "ABC" (B-1, D-2, F-3).
    for (int place = 0; place < bytes.size(); ++place) bytes[place] = static_cast<char>(bytes[place] - (place + 1));
    return decode(bytes);
}

void log_in(Context& ctx, const Kody& account) {
    const QString folder = account.folder.trimmed();
    // The whole struct is replaced, so fields not named here fall back to their defaults and
    // nothing of the previous user remains. A folder name that is blank or has a space inside
    // gives way to the default folder, and cash desk 0 becomes 1.
    ctx.user = {
        .logged_in = true,
        .has_user = account.kod,
        .has_imie = account.imie,
        .has_nazwisko = account.nazwisko,
        .has_status = account.acc_mod,
        .has_prac = account.nr_prac,
        .has_dor = account.nr_dor,
        .has_kasa = account.kasa == 0 ? 1 : account.kasa,
        .has_serwis = account.serwis,
        .has_magazyn = account.magazyn,
        .has_rabat_t = account.rabat_t,
        .has_rabat_u = account.rabat_u,
        .has_folder = folder.isEmpty() || folder.contains(u' ') ? default_user_folder : folder,
        .has_fol_prt = account.folder_prt,
        .has_wis_user = account.wis_user.trimmed(),
        .has_wis_pass = dealer_tools_password(ctx, account),
        .has_down = account.user_down,
        .has_downw = is_blank(account.user_downw) ? default_job_order_folder : account.user_downw,
    };
    ctx.glob_lang = account.lang == "DE" ? "DE" : "PL";
    ctx.glob_ser = ctx.user.default_station();
    load_user_settings(ctx);
}

void log_out(Context& ctx) { ctx.user = {.has_imie = "", .has_nazwisko = "", .has_dor = 1}; }

}  // namespace vuk
