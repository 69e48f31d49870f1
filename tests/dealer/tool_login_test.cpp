/*
 * Drives small dealer dialogs as a user would: each test opens a screen through ctx, types into
 * named fields, clicks a named button, then checks the window, the session in ctx.user and the
 * stored rows. The tool login is tested for differing passwords, length limits and masking, the
 * VIN correction for its length label, and a table of dialogs for closing without a close box.
 */
#include <QApplication>
#include <QLineEdit>
#include <QStyleFactory>

#include "dealer/forms/imports.h"
#include "dealer/forms/store_name_form.h"
#include "kit/site/screen_test.h"
#include "lib/login.h"
#include "platform/ui/theme.h"
#include "schema/vuk/kody.h"
#include "schema/vuk/main.h"
#include "screens/dealer.h"

namespace vuk::test {

TEST_F(ScreenTest, TheToolLoginWantsTheSamePasswordTwiceAndStoresItScrambled) {
    user.start([this] { screens::ewis_has(ctx); });
    user.type("pole_login", "jkowalski");
    user.type("pole_haslo", "tajne 1");
    user.type("pole_haslo2", "tajne 2");
    user.click("bt_save");
    EXPECT_EQ(user.message().text, "Podałeś dwa różne hasła...");
    EXPECT_EQ(user.text("pole_haslo"), "");
    EXPECT_TRUE(ctx.user.has_wis_user.isEmpty());
    user.photograph();

    // Only the passwords are typed again. The check of wis_user below shows that the refusal left
    // the login in its field.
    user.type("pole_haslo", "tajne 1");
    user.type("pole_haslo2", "tajne 1");
    user.click("bt_save");
    EXPECT_FALSE(user.is_open("ewis_has"));
    // The session keeps the password as typed while the administrator's row holds the scrambled
    // form, so the row is checked both for differing and for decrypting back.
    EXPECT_EQ(ctx.user.has_wis_pass, "tajne 1");
    const Kody account = ctx.table<Kody>().match(Kody::by::kody, {admin_login}).require();
    EXPECT_EQ(account.wis_user, "jkowalski");
    EXPECT_NE(account.wis_pass, "tajne 1");
    EXPECT_EQ(decrypt_wis(ctx, account.wis_pass), "tajne 1");
}

// The login takes no more than its column holds, and a password whose scrambled form would not fit is refused rather
// than stored cut, which could never be read back.
TEST_F(ScreenTest, TheToolLoginKeepsWithinWhatItsColumnsHold) {
    user.start([this] { screens::ewis_has(ctx); });
    user.type("pole_login", QString(150, 'l'));
    EXPECT_EQ(user.text("pole_login").size(), 100);
    // 75 and 74 characters sit on either side of the limit: the first is refused and leaves the
    // row's password empty, the second is stored and decrypts whole.
    user.type("pole_haslo", QString(75, 'p'));
    user.type("pole_haslo2", QString(75, 'p'));
    user.click("bt_save");
    EXPECT_EQ(user.message().text, "Hasło jest za długie...");
    EXPECT_TRUE(ctx.table<Kody>().match(Kody::by::kody, {admin_login}).require().wis_pass.isEmpty());

    user.type("pole_haslo", QString(74, 'p'));
    user.type("pole_haslo2", QString(74, 'p'));
    user.click("bt_save");
    EXPECT_FALSE(user.is_open("ewis_has"));
    const Kody account = ctx.table<Kody>().match(Kody::by::kody, {admin_login}).require();
    EXPECT_EQ(account.wis_user, QString(100, 'l'));
    EXPECT_EQ(decrypt_wis(ctx, account.wis_pass), QString(74, 'p'));
}

// Whatever a desktop's style masks a password with, the login shows a star for each character.
TEST_F(ScreenTest, TheToolLoginShowsBothPasswordsAsStars) {
    // The destructor puts the program's theme back on leaving the test, even after a failed check,
    // so later tests don't inherit Fusion.
    struct DesktopStyle {
        DesktopStyle() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
        ~DesktopStyle() { ui::apply_theme(); }
    } desktop;
    // A password already in the session fills the first field, so five stars appear there without
    // typing.
    ctx.user.has_wis_pass = "tajne";
    user.start([this] { screens::ewis_has(ctx); });
    user.type("pole_haslo2", "taj");
    EXPECT_EQ(user.find<QLineEdit>("pole_haslo").displayText(), "*****");
    EXPECT_EQ(user.find<QLineEdit>("pole_haslo2").displayText(), "***");
}

TEST_F(ScreenTest, TheVinCorrectionShowsTheLengthUntilItIsFull) {
    // The stored number has 9 characters, shown as " 9" in two places. The 17 typed below empty
    // the label and are saved in capitals.
    add<Main>([](Main& card) { std::tie(card.pozycja, card.nr_nadwoz) = std::tuple(5, "WDB906633"); });
    user.start([this] { screens::new_vin(ctx, 5); });
    EXPECT_EQ(user.text("lab_dl"), " 9");
    user.type("pole_nowy", "wdb9066331s123456");
    EXPECT_EQ(user.text("lab_dl"), "");
    user.photograph();
    user.click("bt_save");
    EXPECT_EQ(ctx.table<Main>().require().nr_nadwoz, "WDB9066331S123456");
}

// These dialogs end by their own buttons and Esc only.
TEST_F(ScreenTest, TheDealerToolsDialogsHaveNoCloseBox) {
    const std::pair<QString, std::function<void()>> dialogs[] = {
        {"ewis_has", [this] { screens::ewis_has(ctx); }},
        {"stn_imp", [this] { dealer::stn_imp(ctx); }},
        {"mag_name", [this] { dealer::mag_name(ctx, 3); }},
        {"dod_usl_mb", [this] { screens::dod_usl_mb(ctx, "27", "638074", {}); }},
        {"bm_def", [this] { screens::bm_def(ctx); }},
    };
    for (const auto& [name, open] : dialogs) {
        user.start(open);
        // A wrong window stops the test here, before Esc could go to some other form.
        ASSERT_EQ(user.window(), name);
        EXPECT_FALSE(user.has_close_box()) << name.toStdString();
        user.press("Esc");
        EXPECT_FALSE(user.is_open(name)) << name.toStdString();
    }
}

}  // namespace vuk::test
