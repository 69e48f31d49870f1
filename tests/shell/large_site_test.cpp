// The start menu and the shell's dialogs at a large site's values: firm lines and folders at their full widths.
#include "kit/site/large_site.h"
#include "shell/maintenance/check_sys.h"
#include "shell/start_menu.h"

namespace vuk::test {

namespace {

/// On a data folder several folders deep.
struct LargeShellSite : DeepFolder, LargeSite {
    LargeShellSite() { full_width_firm(); }
};

}  // namespace

// The start menu names the firm by its three lines at full width and the deep data folder whole, and the import shows
// both folders whole.
TEST_F(LargeShellSite, TheStartMenuAndTheImportShowFullWidthTextsWhole) {
    user.start([this] { shell::open_start_menu(ctx); });
    ASSERT_EQ(user.window(), "sys_menu");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("large");

    user.start([&] { shell::check_sys(ctx, shell::Tool::OldVersionImport); });
    user.enter("pole_ident", general_password);
    ASSERT_EQ(user.window(), "imp_vuk");
    desktop.choices = {site.scratch()};
    user.click("bt_browse");
    user.fill("pole_stary", filled("\\\\serwer-warsztatu\\Dane programów warsztatowych\\Serwis Główny Poznań\\"
                                   "Archiwum systemu VUK z lat dziewięćdziesiątych\\VUK",
                                   120));
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("large");
    user.close();
    EXPECT_EQ(user.message().title, "Gotowe...");
}

}  // namespace vuk::test
