/*
 * Drives the login dialog and the small prompts as a user would, and calls the sign-in code
 * beneath them directly. A test opens a form inside user.start, then types, clicks and reads
 * windows and messages. The form's result reaches the test through a captured variable, set when
 * the form's function returns. Logins leave their mark in two places that the tests compare: the
 * signed-in user in ctx.user and the stored account, which is read again with fresh().
 */
#include "lib/login.h"

#include <QApplication>
#include <QScreen>

#include "kit/site/screen_test.h"
#include "lib/program.h"
#include "lib/sign_in.h"
#include "platform/db/maintenance.h"
#include "screens/common.h"
#include "screens/maly_form.h"

namespace vuk::test {

namespace {

struct Login : ScreenTest {
    // An empty password makes an account that has yet to choose one. The rights go into acc_mod,
    // which also carries the blocked mark.
    Kody add_user(const QString& password, const QString& rights = "S") {
        return add<Kody>([&](Kody& account) {
            account.kod = "JK";
            account.imie = "Jan";
            account.nazwisko = "Kowalski";
            account.pasword = password;
            account.acc_mod = rights;
        });
    }
    void open() {
        // Assigned only once get_user returns, so the value means something after the dialog has
        // closed and not while it is still asking.
        user.start([this] { admitted = screens::get_user(ctx); });
    }
    void try_login(const QString& login, const QString& password) {
        user.enter("pole_ident", login);
        user.enter("pole_haslo", password);
    }

    bool admitted = false;
};

using Prompts = ScreenTest;

}  // namespace

TEST_F(Login, AFirstPasswordIsTypedTwiceAndKeptAsADigest) {
    const Kody account = add_user("");
    open();
    EXPECT_TRUE(user.stays_on_top() && !user.has_close_box());
    // The second field stays hidden while nobody is named; it serves an account whose stored
    // password is empty.
    EXPECT_FALSE(user.visible("pole_haslo2"));
    try_login("jk", "wiosna");
    EXPECT_EQ(user.find<QLineEdit>("pole_haslo").displayText(), "******");
    EXPECT_EQ(user.text("lab_nazwisko"), "Jan Kowalski");
    user.photograph();
    // A repetition that differs empties only this field and keeps the dialog open, so the next
    // line can simply repeat it correctly.
    user.enter("pole_haslo2", "zima");
    EXPECT_EQ(user.text("pole_haslo2"), "");
    user.enter("pole_haslo2", "wiosna");

    EXPECT_TRUE(admitted && ctx.user.has(Right::Sales));
    EXPECT_EQ(fresh(account).log_in, test_moment);
    // Compared without regard to case, because the digest must not hold the word in capitals
    // either. The next line shows that case and surrounding spaces do not matter when a password
    // is checked.
    EXPECT_FALSE(fresh(account).pasword.contains("wiosna", Qt::CaseInsensitive));
    EXPECT_TRUE(decr_pas(" WIOSNA ", fresh(account).pasword));
}

TEST_F(Login, APlainPasswordOfAnOldInstallationIsReplaced) {
    Kody account = add_user("stare");
    account = ctx.write([&](db::Tx& tx) { return tx.change(account, [](Kody& row) { row.wis_pass = "bdf"; }); });
    // The plain password matches in capitals too, and this first sign-in is what rewrites both
    // stored passwords. The last sign-in of the test then has to succeed against the replaced one.
    EXPECT_EQ(sign_in(ctx, {"jk", "STARE"}), SignIn::Done);
    EXPECT_NE(fresh(account).pasword, "stare");
    // The dealer tools' password was only scrambled: now it is encrypted, and still the same.
    EXPECT_NE(fresh(account).wis_pass, "bdf");
    EXPECT_EQ(decrypt_wis(ctx, fresh(account).wis_pass), "abc");
    EXPECT_EQ(ctx.user.has_wis_pass, "abc");
    EXPECT_EQ(sign_in(ctx, {"jk", "stare"}), SignIn::Done);
}

TEST_F(Login, AServerThatDoesNotAnswerIsToldAsAPasswordFileOutOfReach) {
    const Path data = (site.scratch() / "dane").make_folder();
    const Path nobody_there = (site.scratch() / "serwer").make_folder();
    // PostgreSQL's client takes a host that begins with a slash as a folder of sockets. This one
    // is empty, so the connection fails without any network.
    db::point_to_postgres(data / "VUK.DBC", {"host=" + nobody_there.native() + " port=5432 dbname=vuk", "vuk"});
    Context on_server({data, ctx.program_folder, ctx.drives_root});
    user.start([&] { admitted = screens::get_user(on_server); });
    // The message names the data folder, not the server that failed to answer.
    EXPECT_EQ(user.message(), (Message{"Nie udało się otworzyć pliku haseł w lokalizacji: " + data.shown(),
                                       "Spróbuj ponownie...", 4s}));
    EXPECT_FALSE(admitted);
}

TEST_F(Login, MistakesKeepTheDialogButAWrongPasswordLeavesNobodyLoggedIn) {
    open();
    user.click("bt_ok");
    EXPECT_EQ(user.message().title, "Nic z tego");
    try_login("XX", "cokolwiek");
    EXPECT_EQ(user.text("lab_nazwisko"), "nieznany użytkownik...");
    // The joined texts are empty only if both fields were cleared.
    EXPECT_EQ(user.text("pole_ident") + user.text("pole_haslo"), "");
    user.press("Backspace");
    EXPECT_EQ(user.focused(), "pole_haslo");

    // Unlike an unknown login, a wrong password for an existing one closes the dialog and returns
    // false.
    try_login(admin_login, "zgaduję");
    EXPECT_EQ(user.message().title, "Błędne hasło...");
    EXPECT_EQ(user.window(), "");
    EXPECT_FALSE(admitted || ctx.user.has(Right::Administrator));
}

TEST_F(Login, ABlockedUserIsRefusedAtTheLoginAndAtTheConfirmation) {
    add_user("haslo", blocked_status);
    open();
    // The refusal comes as soon as the login is entered, before any password.
    user.enter("pole_ident", "JK");
    EXPECT_EQ(user.message().text, "Twój identyfikator został zablokowany przez administratora...");
    EXPECT_EQ(user.window(), "");
    // The password is the right one, so only the blocked mark can cause this result.
    EXPECT_EQ(sign_in(ctx, {"JK", "haslo"}), SignIn::Blocked);
    EXPECT_FALSE(ctx.user.logged_in);
}

TEST_F(Login, TheLoginOfTheDayIsOfferedUntilAPasswordIsWrong) {
    const Path old_cache = ctx.path(log_folder).make_folder() / "20200101.has";
    // The file has to exist before the sign-in, or its absence afterwards would prove nothing.
    old_cache.write("");
    sign_in(ctx, {admin_login, admin_password});
    EXPECT_FALSE(old_cache.exists());
    open();
    EXPECT_EQ(user.text("pole_ident"), admin_login);
    // Only the password is entered, as the login is already filled in. The failure also clears the
    // remembered login, so the next dialog has none to offer.
    user.enter("pole_haslo", "złe");
    user.messages();
    EXPECT_EQ(login_of_the_day(ctx), "");
}

TEST_F(Prompts, ThePhraseMustBeginWhatIsTyped) {
    bool confirmed = false;
    user.start([&] { confirmed = screens::tak_nie(ctx, "Kasowanie dokumentu", "żółty płot"); });
    // The leading space makes the text begin differently, so the prompt stays. The second attempt
    // passes despite its capitals and the extra words after the phrase.
    user.enter("pole_haslo", " żółty płot");
    EXPECT_EQ(user.window(), "tak_nie");
    EXPECT_TRUE(user.stays_on_top());
    user.photograph();
    user.enter("pole_haslo", "ŻÓŁTY PŁOT i coś");
    EXPECT_TRUE(confirmed);
}

TEST_F(Prompts, AShortMessageGoesWithEnterOrByItself) {
    user.start([&] { screens::short_info(ctx, "Dane zostały zapisane."); });
    EXPECT_EQ(user.text("pole_info"), "Dane zostały zapisane.");
    EXPECT_FALSE(user.usable("pole_info"));
    user.photograph();
    user.press("Return");
    EXPECT_EQ(user.window(), "");

    user.start([&] { screens::short_info(ctx, "Za chwilę zniknę."); });
    // Still open after five seconds and gone after seven, so the message closes itself somewhere
    // in between.
    user.wait(5s);
    EXPECT_EQ(user.window(), "short_info");
    user.wait(2s);
    EXPECT_EQ(user.window(), "");
}

TEST_F(Prompts, ASmallListShowsItsRows) {
    user.start([&] {
        screens::hist_zam(ctx, "Zamówienia", {{"2026.12.01", "Klocki"}, {"2026.12.02", "Filtr"}}, {"Data", "Opis"});
    });
    EXPECT_EQ(user.column("Grid1", "Opis"), (QStringList{"Klocki", "Filtr"}));
    user.photograph();
    user.press("Esc");
    EXPECT_EQ(user.window(), "");
}

// The small dialogs share their base: in the middle of the screen, whatever window they open over, above the other
// windows, and captioned "..." until their opener gives a caption.
TEST_F(Prompts, SmallDialogsOpenInTheMiddleOfTheScreenAboveTheRest) {
    Screen beneath(ctx, "pod_spodem", "Okno pod spodem");
    beneath.layout(ui::Column{"okno w rogu ekranu", ui::Buttons{beneath.cancel_button()}});
    user.start([&] {
        // Puts this window's centre at about (169, 139), away from the middle of the screen, so a
        // dialog centred over its opener would fail the distance check.
        beneath.setGeometry(20, 40, 300, 200);
        beneath.run();
    });
    const QPoint middle = QApplication::primaryScreen()->availableGeometry().center();
    const auto opened = [&](const ui::Action& open) {
        user.start(open);
        const QString seen = user.title() + (user.stays_on_top() ? " on top" : "");
        // The horizontal and vertical offsets are added: 30 and 20 pixels make 50 and pass, 40 and
        // 30 make 70 and fail.
        EXPECT_LT((user.front_form().geometry().center() - middle).manhattanLength(), 60) << seen.toStdString();
        user.press("Esc");
        return seen;
    };
    EXPECT_EQ(opened([&] { MalyForm(ctx, "maly_form").run(); }), "... on top");
    EXPECT_EQ(opened([&] { MalyForm(ctx, "maly_form", "Wybór").run(); }), "Wybór on top");
    EXPECT_EQ(opened([&] { screens::short_info(ctx, "Dane zostały zapisane."); }), "... on top");
    EXPECT_EQ(opened([&] { screens::hist_zam(ctx, "", {}, {"Opis"}); }), "... on top");
    EXPECT_EQ(opened([&] { screens::tak_nie(ctx, "Kasowanie dokumentu", "żółty płot"); }),
              "Kasowanie dokumentu on top");
    // Each dialog was closed by its own Esc; this one closes the window beneath, which is a local
    // object and must finish running before the test ends.
    user.press("Esc");
    EXPECT_EQ(user.window(), "");
}

// A click on "Rezygnacja" leaves the field too, but a cancel that went on into the structure tools would be an obvious
// fault, so only "Zatwierdź" and the field itself check what was typed.
TEST_F(Prompts, TheAdministratorIsConfirmedOnlyByThePasswordAndNotByCancelling) {
    const std::tuple<QString, QString, bool> cases[] = {
        {general_password, "bt_ok", true}, {"9999", "bt_ok", false}, {general_password, "bt_cancel", false}};
    for (const auto& [typed, button, expected] : cases) {
        // Empty until has_og returns, so a dialog that never finished differs from one that
        // answered false.
        std::optional<bool> confirmed;
        user.start([&] { confirmed = screens::has_og(ctx); });
        // Typed without being entered, so that the button decides the outcome.
        user.type("pole_ident", typed);
        user.photograph();
        user.click(button);
        EXPECT_EQ(confirmed, expected) << typed << button;
    }
}

TEST_F(Prompts, TheVersionGateStopsOnlyAnotherStructure) {
    for (const auto& [saved, passes] : {std::pair{"v.2.62a", true}, {"v.2.61p", false}, {"", false}}) {
        ctx.change_settings(&Settings::version, [&](VersionSettings& record) { record.ver_nr = saved; });
        // Starts as the opposite of what is expected, so a gate that never returned would fail the
        // test.
        bool passed = !passes;
        user.start([&] { passed = screens::check_ver(ctx); });
        EXPECT_EQ(passed, passes) << saved;
        EXPECT_EQ(user.messages().isEmpty(), passes);
        // Passing leaves ap_ver in the stored settings, while a refusal leaves the saved text as
        // it was, even an empty one.
        EXPECT_EQ(ctx.stored_settings(&Settings::version).ver_nr, passes ? ap_ver : saved);
    }
}

}  // namespace vuk::test
