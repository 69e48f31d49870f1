/*
 * Lists, adds, corrects, blocks and prints the accounts in the user table. `add_user` and
 * `correct_user` both pass the typed details through `take_details`, which copies a fixed set of
 * fields; the rest stays as it was in the record they start from, a blank one or the present
 * account. Changes to the table made here run inside `ctx.write`.
 */
#include "lib/users.h"

#include "lib/letterhead.h"
#include "lib/open_tables.h"
#include "lib/sign_in.h"
#include "platform/base/text.h"
#include "platform/report/blocks.h"
#include "platform/report/print_service.h"

namespace vuk {

namespace {

QString known_language(const QString& code) { return code == "DE" ? "DE" : "PL"; }

// Only the first letter is touched: "jan" becomes "Jan", while "KOWALSKI" stays as it is.
QString capitalised(const QString& name) { return name.left(1).toUpper() + name.mid(1); }

// Login, password and the `wis_` fields are left out on purpose of both callers' contract, so
// `details` cannot alter them. A new field that the administration may edit has to be added here,
// or it is silently not saved.
void take_details(Kody& account, const Kody& details) {
    account.imie = capitalised(details.imie.trimmed());
    account.nazwisko = capitalised(details.nazwisko.trimmed());
    account.lang = known_language(details.lang);
    const QString folder = details.folder.trimmed();
    // A folder with a blank inside is replaced as well as an empty one; blanks at the ends were
    // trimmed before and do no harm.
    account.folder = folder.isEmpty() || folder.contains(u' ') ? default_user_folder : folder;
    for (const auto text : {&Kody::acc_mod, &Kody::info, &Kody::magazyn, &Kody::serwis, &Kody::user_down,
                            &Kody::user_downw, &Kody::folder_prt}) {
        account.*text = details.*text;
    }
    for (const auto number : {&Kody::nr_prac, &Kody::nr_dor, &Kody::kasa, &Kody::rabat_t, &Kody::rabat_u}) {
        account.*number = details.*number;
    }
}

Kody change_user(Context& ctx, const Kody& account, const std::function<void(Kody&)>& edit) {
    return ctx.write([&](db::Tx& tx) { return tx.change(account, edit); });
}

}  // namespace

std::optional<QString> user_full_name(const Context& ctx, const QString& login) {
    if (is_blank(login)) return std::nullopt;
    const auto user = ctx.table<Kody>().match(Kody::by::kody, {login.trimmed()}).first();
    if (!user) return std::nullopt;
    return user->imie.trimmed() + " " + user->nazwisko.trimmed();
}

db::Query<Kody> all_users(const Context& ctx) { return ctx.table<Kody>().order_by(Kody::by::kody); }

std::optional<Kody> seek_user(const Context& ctx, const QString& login_start) {
    if (is_blank(login_start)) return std::nullopt;
    // `add_user` stores logins in capitals, so the typed beginning is raised to match them.
    return ctx.table<Kody>().seek(Kody::by::kody, {login_start.trimmed().toUpper()}).first();
}

void tidy_users(Context& ctx) {
    move_user_numbers(ctx);
    // In login order a blank login comes first, so a look at one row is enough. An empty table
    // gives no row and nothing is removed.
    if (const std::optional<Kody> first = all_users(ctx).first(); first && is_blank(first->kod)) {
        ctx.write([&](db::Tx& tx) { tx.remove(*first); });
    }
}

// Changes just the copy that it returns; nothing is written to the table.
Kody with_user_defaults(Kody account) {
    if (is_blank(account.folder)) account.folder = default_user_folder;
    if (is_blank(account.user_down)) account.user_down = User().has_down;
    if (is_blank(account.user_downw)) account.user_downw = default_job_order_folder;
    account.lang = known_language(account.lang);
    return account;
}

Kody add_user(Context& ctx, const Kody& details) {
    Kody account;
    account.kod = details.kod.trimmed().toUpper();
    take_details(account, details);
    return ctx.write([&](db::Tx& tx) {
        // The login is compared after trimming and capitals, so " kow " clashes with "KOW". The
        // throw leaves before `insert` is reached, and `at` names the field concerned.
        if (account.kod.isEmpty() || find_account(ctx, account.kod)) {
            throw Refusal("Wciśnij ENTER...", "Podałeś istniejący identyfikator...").at("pole_ident");
        }
        return tx.insert(ctx.table<Kody>(), account);
    });
}

Kody correct_user(Context& ctx, const Kody& account, const Kody& details) {
    // Starting from the present account keeps the fields that `take_details` skips. That includes
    // the login: another one in `details` has no effect.
    Kody corrected = account;
    take_details(corrected, details);
    return ctx.write([&](db::Tx& tx) { return tx.save(account, corrected); });
}

Kody clear_password(Context& ctx, const Kody& account) {
    return change_user(ctx, account, [](Kody& row) { row.pasword.clear(); });
}

Kody block_user(Context& ctx, const Kody& account) {
    // The right letters are overwritten, not set aside. To let the user work again they must be
    // entered anew, which `correct_user` does through `acc_mod`.
    return change_user(ctx, account, [](Kody& row) { row.acc_mod = blocked_status; });
}

void print_users(Context& ctx, const QString& system) {
    const QString opis_sys = is_blank(system) ? ctx.glob_sys : system;
    report::Data data = letterhead_data(ctx);
    report::set_title(data, {.title = "Lista użytkowników systemu " + opis_sys});
    // An installation may replace the layout, so the passwords are kept from it.
    data.set("opis_sys", opis_sys).set_list("users", all_users(ctx).all(), [](Kody account) {
        // The row comes by value, so clearing both passwords touches the printed copy and not the
        // account.
        account.pasword = account.wis_pass = "";
        return report::Data(account);
    });
    ctx.prints().print({.parts = {{"dr_kody", data}}, .destination = report::Destination::Ask});
}

}  // namespace vuk
