// The start menu and the shell's dialogs at a large site's values: firm lines and folders at their full widths.
#include <QApplication>

#include "kit/site/large_site.h"
#include "platform/ui/messages.h"
#include "shell/maintenance/check_sys.h"
#include "shell/old_files.h"
#include "shell/start_menu.h"

namespace vuk::test {

namespace {

/// On a data folder several folders deep.
struct LargeShellSite : DeepFolder, LargeSite {
    LargeShellSite() { full_width_firm(); }
};

/// On a data folder several folders deep whose names have no blanks to break at. Its path is written with
/// backslashes, as a share's path is on Windows, which a line of text does not break after by itself.
struct ShellOnAFolderWithoutBlanks : DeepFolder, LargeSite {
    ShellOnAFolderWithoutBlanks()
        : DeepFolder(
              "/SERWER-GLOWNY\\Serwis_Glowny_Warszawa\\Dane_programow_warsztatowych\\"
              "Archiwum_biezace\\Rok_2026\\Kopia_robocza_stanowiska_numer_1") {}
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

// While the import runs, its dialog tells what it does and names the old folder whole, however deep it lies.
TEST_F(LargeShellSite, TheImportShowsItsProgressWhole) {
    const Path old = site.scratch() / "VUK";
    old.make_folder();
    write_old_table(old / "FAKTURY.DBF", "pozycja odbiorca", {{0, 2}});
    user.start([&] { shell::check_sys(ctx, shell::Tool::OldVersionImport); });
    user.enter("pole_ident", general_password);
    user.fill("pole_stary", old.native());
    // Looked at whenever the wait notice changes, since the import runs through to the end at one click.
    QStringList cut;
    ui::set_notice_listener([&](const QString&) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const auto* form = dynamic_cast<const ui::Form*>(window);
            if (form && form->objectName() == "imp_vuk" && form->isVisible()) cut << cut_texts(*form);
        }
    });
    user.click("bt_ok");
    user.answer(true);
    EXPECT_EQ(user.message().title, "Gotowe...");
    cut.removeDuplicates();
    EXPECT_EQ(cut, QStringList());
}

// At the size kept for it, the start menu breaks a data folder without blanks after its separators onto further lines
// of the status line, rather than growing past that size or running off its edge.
TEST_F(ShellOnAFolderWithoutBlanks, TheStartMenuShowsTheDataFolderWithinItsStatusLine) {
    ctx.change_settings(&Settings::scr,
                        [](ScrSettings& scr) { scr = {.scr_h = 400, .scr_w = 850, .scr_l = 20, .scr_t = 100}; });
    user.start([this] { shell::open_start_menu(ctx); });
    ASSERT_EQ(user.window(), "sys_menu");
    EXPECT_EQ(user.front_form().width(), 850);
    const auto& status = user.find<QLabel>("lab_status");
    const QRect needed = status.fontMetrics().boundingRect(status.contentsRect(), Qt::TextWordWrap, status.text());
    EXPECT_LE(needed.width(), status.contentsRect().width());
    EXPECT_LE(needed.height(), status.contentsRect().height());
    EXPECT_TRUE(user.text("lab_status").remove(QChar(0x200B)).endsWith(ctx.data_folder.shown()));
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("large");
}

}  // namespace vuk::test
