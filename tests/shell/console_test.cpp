#include "shell/console.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include "kit/site/screen_test.h"

namespace vuk::test {

namespace {

struct Console : ScreenTest {
    void open() {
        user.start([this] { shell::small_console(ctx); });
    }
};

}  // namespace

// The small dialog runs lines as the start menu's console does, but keeps no list of them.
TEST_F(Console, TheSmallDialogRunsLinesFromAPlainLine) {
    open();
    user.press("Esc");
    EXPECT_EQ(user.window(), "");

    open();
    user.enter("pole_haslo", "BIM BAM");
    ASSERT_EQ(user.window(), "comm_line");
    EXPECT_EQ(user.title(), "...");
    EXPECT_TRUE(user.stays_on_top());
    EXPECT_FALSE(user.front_form().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(dynamic_cast<QLineEdit*>(&user.find<QWidget>("pole_line")));
    EXPECT_FALSE(dynamic_cast<QComboBox*>(&user.find<QWidget>("pole_line")));
    EXPECT_TRUE(user.controls().filter(QRegularExpression("^line_old ")).value(0).endsWith("read-only"));
    user.enter("pole_line", "select kod from kody");
    EXPECT_EQ(user.text("pole_line"), "");
    user.enter("pole_line", "");
    user.enter("pole_line", "help");
    const QString history = user.text("line_old");
    // Each line run goes on a line of its own, as it was typed; an empty one too.
    EXPECT_LT(history.indexOf("\nselect kod from kody\n"), history.indexOf("\n\nhelp\n"));
    EXPECT_FALSE(history.contains("> "));
    EXPECT_TRUE(history.contains(admin_login));
    user.photograph();
    user.click("bt_end");
    EXPECT_EQ(user.window(), "");
}

}  // namespace vuk::test
