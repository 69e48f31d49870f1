#include "kit/site/screen_test.h"
#include "screens/common.h"

namespace vuk::test {
namespace {

struct Prompts : ScreenTest {};

// The phrase counts in any letter case and may be followed by more; a blank before it spoils it.
TEST_F(Prompts, TheProtectedOperationWantsThePhraseAtTheStart) {
    bool confirmed = true;
    user.start([&] { confirmed = screens::tak_nie(ctx, "Kasowanie kartoteki pojazdu", "Żółta wiosna"); });
    EXPECT_EQ(user.title(), "Kasowanie kartoteki pojazdu");
    EXPECT_TRUE(user.stays_on_top());
    user.type("pole_haslo", " żółta wiosna");
    user.click("bt_ok");
    EXPECT_EQ(user.window(), "tak_nie");
    user.type("pole_haslo", "ŻÓŁTA WIOSNA i więcej");
    user.click("bt_ok");
    EXPECT_EQ(user.window(), "");
    EXPECT_TRUE(confirmed);
}

// The administrator's identifier is checked when the field is left, whichever button is clicked; Esc checks nothing.
TEST_F(Prompts, TheAdministratorPromptChecksWhatWasTypedWhicheverButtonCloses) {
    bool admitted = true;
    user.start([&] { admitted = screens::has_og(ctx); });
    EXPECT_EQ(user.title(), "Logowanie");
    user.type("pole_ident", general_password);
    user.press("Esc");
    EXPECT_FALSE(admitted);
    for (const char* button : {"bt_ok", "bt_cancel"}) {
        admitted = false;
        user.start([&] { admitted = screens::has_og(ctx); });
        user.type("pole_ident", general_password);
        user.click(button);
        EXPECT_EQ(user.window(), "");
        EXPECT_TRUE(admitted) << button;
    }
}

}  // namespace
}  // namespace vuk::test
