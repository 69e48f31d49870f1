// The main window at a large site's values: a firm and a user whose names fill their fields, long folders in the status
// line, and each of its pages in turn.
#include <QLabel>

#include "kit/site/large_site.h"
#include "platform/ui/ending.h"
#include "screens/mainwin.h"

namespace vuk::test {

namespace {

/// On a data folder several folders deep.
struct LargeMainWindow : DeepFolder, LargeSite {
    LargeMainWindow() {
        full_width_firm();
        ctx.settings.olej.olej_typ = 1;
        ctx.settings.olej.olej_pth =
            "\\\\serwer-warsztatu\\dystrybucja_oleju\\stanowisko_numer_1\\eksport\\wydania_biezace\\2026";
        ctx.user.has_imie = "Maksymiliana";                   // the login's twelve
        ctx.user.has_nazwisko = "Brzęczyszczykiewicz-Nowak";  // and twenty-five
        ctx.user.has_prac = 0;                                // no task list comes first
    }
};

}  // namespace

// Each page as the main window holds it: the frame's captions, the user's name and the status line stay whole.
TEST_F(LargeMainWindow, EachPageShowsTheFramesTextsWhole) {
    ui::begin_program();
    user.start([&] { screens::main_window(ctx); });
    ASSERT_EQ(user.window(), "main");
    EXPECT_EQ(user.text("lab_nazwisko"), "Maksymiliana Brzęczyszczykiewicz-Nowak");
    for (const char* page : {"Page1", "Page2", "Page3", "Page4", "Page5", "Page6", "pg_oper", "pg_oper_mb",
                             "pg_pakiety", "pg_pracownicy", "pg_akcje"}) {
        user.click(page);
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << page;
        user.photograph(QString("large ") + page);
    }
    EXPECT_TRUE(user.title().contains(ctx.settings.installation.line_adr1.trimmed()));
}

}  // namespace vuk::test
