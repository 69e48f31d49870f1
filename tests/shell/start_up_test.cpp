/*
 * Plays a user at the keyboard against shell::start_up and checks what he would then see: windows,
 * messages, notices, captions and the files left in the data folder. A test first lays out
 * settings, accounts or a stop file on the disk, then starts the program, gets past the pause and
 * the splash, and picks entries from the start menu by their text. That order matters, since the
 * start reads what the folder holds at that moment. user.start comes back while the started code
 * may still stand at a window, so the steps after it act on a program in mid-run.
 */
#include "shell/start_up.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>

#include "kit/site/screen_test.h"
#include "lib/login.h"
#include "lib/presence.h"
#include "platform/base/code_page.h"
#include "platform/db/maintenance.h"
#include "platform/ui/ending.h"
#include "schedule/forms/board_view.h"
#include "schema/vuk/kody.h"
#include "schema/vuk/schedul.h"
#include "screens/schedule.h"

namespace vuk::test {

namespace {

// Clearing ctx.user before each start keeps a login of an earlier start in the same test from
// counting for the next one. The switch text is captured by value because start_up can still be
// waiting at a window after start() has returned and its parameter is gone.
struct StartUp : ScreenTest {
    void start(const QString& auts = {}) {
        ctx.user = {};
        user.start([=, this] { shell::start_up(ctx, auts); });
        cut_the_pause_short();
    }
    /// A key ends the pause before the client classes are read.
    void cut_the_pause_short() {
        // With any other window in front no key is sent, so a message that stopped the start is
        // still there for the test to read.
        if (user.window() == "pauza") user.press("Space");
    }
    // Looks the entry up in the window that holds lab_status, so it works even while another form
    // is in front. The whole text must match once the mnemonic marks are removed: "Zakończenie
    // pracy" does not pick "Zakończenie pracy programu".
    void choose(const QString& prompt) {
        for (QAction* entry : user.find<QWidget>("lab_status").window()->findChildren<QAction*>()) {
            if (entry->text().remove(u'&') == prompt) return user.start([entry] { entry->trigger(); });
        }
        // FAIL leaves only this helper; the calling test goes on with its next line.
        FAIL() << "no menu entry " << prompt;
    }

    Path stop_file = ctx.data_folder / "STOP.VUK";
};

}  // namespace

TEST_F(StartUp, TheFirstStartAsksForTheFolderAndTheFirm) {
    const Path start_folder = site.scratch();
    Path data;
    // Run three times on the same folder: cancelled, accepted, and once more to show that the
    // accepted folder was remembered and nothing is asked again.
    const auto settle = [&] { data = shell::settle_data_folder(desktop, start_folder, ctx.drives_root); };
    user.start(settle);
    user.photograph();
    user.press("Esc");
    EXPECT_EQ(user.message().title, "Niezdefiniowany folder podstawowy systemu WIN_VUK");
    EXPECT_TRUE(start_folder.files().empty());

    user.start(settle);
    user.click("bt_ok");
    ASSERT_EQ(data, start_folder / "dane");
    user.start(settle);
    EXPECT_EQ(user.window(), "");

    // The fixture's ctx already has a furnished data folder, so the first start needs a Context of
    // its own over the folder just made.
    Context fresh_site({data, start_folder, ctx.drives_root});
    user.start([&] { shell::start_up(fresh_site, ""); });
    cut_the_pause_short();
    user.type("line_adr1", "Auto-Serwis Nowak");
    user.type("pole_haslo", "ab12");
    user.click("bt_ok");
    // The second field is still empty here, so "ab12" is compared with nothing. The form stays
    // open with its contents, and filling in pole_haslo2 is enough to go on.
    EXPECT_EQ(user.message().text, "Podane hasła różnią się.");
    user.type("pole_haslo2", "ab12");
    user.photograph();
    user.click("bt_ok");

    EXPECT_EQ(user.message().text, "Skorzystaj z opcji 'weryfikacja struktur");
    // Typed as "ab12" and recognised as "AB12": letter case does not count.
    EXPECT_TRUE(is_general_password(fresh_site, "AB12"));
    EXPECT_FALSE((data / "INSTAL.MEM").read().contains("AB12"));
    EXPECT_TRUE((data / "zam_jaq").is_folder());
    EXPECT_TRUE(user.text("lab_krok").startsWith("Zbuduj bazę danych"));
    user.click("bt_vuk");
    EXPECT_EQ(user.message().title, "NOWA WERSJA PROGRAMU Tebral-VUK");
    EXPECT_FALSE(ui::program_has_ended());
    delete ui::modeless_windows().back();  // before its Context
}

TEST_F(StartUp, ShowsTheSplashKeepsTheToolsOutAndEndsOnACancelledLogin) {
    // The stray blanks around the lines are deliberate: the captions expected below have them
    // trimmed and put in their own spacing.
    ctx.change_settings(&Settings::installation, [](InstallationSettings& firm) {
        firm.line_adr1 = "Serwis Testowy  ";
        firm.line_adr2 = " 00-950 Warszawa";
        firm.line_adr3 = "ul. Polna 1 ";
    });
    start();
    // Until the frame opens, its captions stand as notices: the firm lines' from the settings, then the data's test.
    const QStringList shown = user.notices();
    const qsizetype firm = shown.indexOf("(Tebral-VUK v.2.62p) (Serwis Testowy 00-950 Warszawa ul. Polna 1)");
    // indexOf gives -1 for a missing notice, and the next search must not start from there.
    ASSERT_GE(firm, 0) << shown.join(" | ").toStdString();
    // Searching from the firm's notice and expecting firm + 1 demands that the data test follows
    // it directly, with nothing between.
    EXPECT_EQ(shown.indexOf("Testowanie systemu - C Z E K A J ...", firm), firm + 1) << shown.join(" | ").toStdString();
    // The starting program already counts as present while its splash stands, so another
    // workstation cannot get the data to itself.
    EXPECT_FALSE(claim_sole_use(second_workstation().ctx));
    user.photograph();
    user.switch_to("starter");
    // No title bar, close box or other button on the splash.
    EXPECT_TRUE(user.front_form().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(user.front_form().windowFlags() & (Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
    user.photograph();
    user.wait(8s);
    EXPECT_FALSE(user.is_open("starter"));
    // Five blanks follow the first firm line and one follows the second. With an empty second
    // line, as in the schedule test, that makes 5 + 1 = 6 blanks in a row.
    EXPECT_EQ(user.title(), "(Tebral-VUK v.2.62p)  Serwis Testowy     00-950 Warszawa ul. Polna 1");
    EXPECT_FALSE(user.has_close_box()) << "the frame is left through the menu";

    choose("1 - START - VUK");
    EXPECT_EQ(user.window(), "get_user");
    user.press("Esc");
    EXPECT_TRUE(ui::program_has_ended());
}

TEST_F(StartUp, TheScheduleModeOpensTheMonthScheduleAfterTheLoginAndLendsItsUserToTheFullProgram) {
    add<Kody>([](Kody& account) {
        account.kod = "JK";
        account.pasword = stored_password("wiosna");
        account.acc_mod = "R";
    });
    ctx.change_settings(&Settings::installation, [](InstallationSettings& firm) {
        firm.line_adr1 = "Serwis Testowy";
        firm.line_adr2 = "";
        firm.line_adr3 = "ul. Polna 1";
        // This setting adds "biuro rachunkowe" to the notice's caption; the frame's title further
        // down does not carry it.
        firm.line_biuro = "1";
    });
    start();
    EXPECT_TRUE(user.notices().contains("(Tebral-VUK v.2.62p biuro rachunkowe) (Serwis Testowy  ul. Polna 1)"));
    user.wait(8s);
    choose("3 - START - GRAFIK i CRM");
    ASSERT_EQ(user.window(), "get_user");
    user.enter("pole_ident", "JK");
    user.enter("pole_haslo", "wiosna");
    EXPECT_EQ(user.window(), "sched");
    EXPECT_TRUE(screens::schedule_is_open(ctx));
    user.switch_to("sys_menu");
    // The frame is captioned for the full program only when that starts. An empty firm line keeps its blank.
    EXPECT_EQ(user.title(), "(Tebral-VUK v.2.62p)  Serwis Testowy      ul. Polna 1");

    // The schedule's user goes on into the full program, and choosing it again offers its end of work.
    choose("1 - START - VUK");
    // No get_user window comes between: the login made for the schedule is taken over.
    ASSERT_EQ(user.window(), "main");
    user.switch_to("sys_menu");
    EXPECT_EQ(user.title(), "SYSTEM OBSŁUGI STACJI SERWISOWEJ (Tebral-VUK v.2.62p) Serwis Testowy  ul. Polna 1");
    choose("1 - START - VUK");
    EXPECT_EQ(user.window(), "main");
    EXPECT_EQ(user.focused(), "bt_end");
    // The schedule outlives the start of the full program and is closed by its own button.
    user.switch_to("sched");
    user.click("bt_end");
    EXPECT_FALSE(screens::schedule_is_open(ctx));
}

// The frame takes the full program's caption as soon as its user has logged in, and keeps it when the tables then fail
// to open: the user stays at the start menu of the program that he started.
TEST_F(StartUp, TheFullProgramsCaptionStandsFromItsLoginOn) {
    add<Kody>([](Kody& account) {
        account.kod = "JK";
        account.pasword = stored_password("wiosna");
    });
    ctx.change_settings(&Settings::installation, [](InstallationSettings& firm) {
        firm.line_adr1 = "Serwis Testowy";
        firm.line_adr2 = "00-950 Warszawa";
        firm.line_adr3 = "ul. Polna 1";
    });
    start();
    // Dropped only after start_up has run, so that the failure falls to the opening of the tables
    // behind the login and not to the start itself.
    db::drop_table(ctx.own_container(), "grafik");
    user.wait(8s);
    choose("1 - START - VUK");
    ASSERT_EQ(user.window(), "get_user");
    user.enter("pole_ident", "JK");
    user.enter("pole_haslo", "wiosna");
    const auto message = user.message();
    // Text and title are compared as a pair, which leaves the message's other members out of the
    // check.
    EXPECT_EQ(std::tuple(message.text, message.title),
              std::tuple(QString("Uruchom program ponownie..."), QString("Błąd otwarcia danych... GRAFIK")));
    EXPECT_FALSE(user.is_open("main"));
    EXPECT_EQ(user.window(), "sys_menu");
    EXPECT_EQ(user.title(),
              "SYSTEM OBSŁUGI STACJI SERWISOWEJ (Tebral-VUK v.2.62p) Serwis Testowy 00-950 Warszawa ul. Polna 1");
}

// The showroom's program may be writing its client classes as this one starts, so it waits a second for them.
TEST_F(StartUp, WaitsASecondBeforeItReadsTheClientClasses) {
    // Goes to the stored settings only: ctx.settings still shows an empty class during the pause
    // and gets this text once it is over.
    ctx.change_settings(&Settings::klasc, [](KlascSettings& classes) { classes.kls_[1] = "A01 Stały klient"; });
    ctx.user = {};
    // The fixture's start() would end the pause with a key, so start_up is called directly here.
    user.start([this] { shell::start_up(ctx, ""); });
    ASSERT_EQ(user.window(), "pauza");
    user.photograph();
    EXPECT_TRUE(user.is_open("starter")) << "the splash stands while the settings are read";
    EXPECT_EQ(ctx.settings.klasc.kls_[1], "");
    // 999 ms must not be enough and 1 ms more must be, which pins the pause to exactly one second.
    user.wait(999ms);
    EXPECT_EQ(user.window(), "pauza");
    user.wait(1ms);
    EXPECT_NE(user.window(), "pauza");
    EXPECT_EQ(ctx.settings.klasc.kls_[1], "A01 Stały klient");
}

TEST_F(StartUp, DoesNotStartWhileAnotherWorkstationHasTheDataToItself) {
    // Named so that the claim's object lives through the start; an unused result would be
    // destroyed at once.
    const auto sole_use = claim_sole_use(second_workstation().ctx);
    start();
    EXPECT_EQ(user.message().title, "Przykro mi...");
    EXPECT_EQ(user.window(), "");
}

TEST_F(StartUp, TheSwitchTShowsTodaysBookingsOnTheWallBoardAndItsPage) {
    const Path www = (site.scratch() / "www").make_folder();
    ctx.change_settings(&Settings::grf, [&](GrfSettings& grf) {
        grf.grf_html = "T";
        grf.grf_pth_html = www.native();
    });
    add<Schedul>([](Schedul& row) {
        // The board shows the bookings of the current day, so the row is dated by the test's own
        // moment.
        row.data = test_moment.date();
        row.pracownik = 1002;
        row.godzina = "10:30";
        row.czas = 30;
        row.oznaczenie = "WA 123";
        row.typ_zap = "P";
    });
    start("t");
    // The switch goes to both calls in turn: start_up first, then run_start_switch, after which
    // the board must be open.
    user.start([this] { shell::run_start_switch(ctx, "t"); });
    ASSERT_TRUE(user.is_open("vuk_t"));
    user.switch_to("vuk_t");
    const auto& bars = user.find<schedule::BoardView>("board").picture().bars;
    // Stops the test here if there is no bar, as bars[0] below would read past the end.
    ASSERT_EQ(bars.size(), 1U);
    EXPECT_EQ(bars[0].mark, "WA 123");
    EXPECT_TRUE(decode((www / "grafik_klienta.html").read()).contains("WA 123"));
    user.press("Esc");
    EXPECT_TRUE(ui::program_has_ended());
}

TEST_F(StartUp, TheWallBoardChosenAgainOnlyComesToTheFront) {
    start();
    choose("4 - START - GRAFIK KLIENTÓW");
    ASSERT_TRUE(user.is_open("vuk_t"));
    // The opening notice serves as the counter: a board opened a second time would raise it to 2,
    // one that is merely brought forward leaves it at 1.
    const qsizetype notices = user.notices().count("Inicjowanie modułu grafika dla klientów, czekaj...");
    EXPECT_EQ(notices, 1);
    choose("4 - START - GRAFIK KLIENTÓW");
    EXPECT_EQ(user.window(), "vuk_t");
    EXPECT_EQ(user.notices().count("Inicjowanie modułu grafika dla klientów, czekaj..."), notices);
}

TEST_F(StartUp, AMistypedSettingIsToldOnceAndAGarbledSettingsFileStopsTheStart) {
    const Path file = ctx.data_folder / "STD.MEM";
    file.write("std_ile = 2\nstd_stel = '22 555\n");
    start();
    EXPECT_THAT(user.message().text, HasText("Błąd w pliku ustawień " + file.native() + ", wiersz 2"));
    EXPECT_EQ(user.window(), "");

    // This file parses, but holds text where a number belongs. Such a value is passed over,
    // std_ile stays 2, and the start goes on.
    const QByteArray typed = "std_ile = \"dwa\"\n";
    file.write(typed);
    // Nobody attends the time clock: its start tells nobody, and goes on.
    start("c");
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_EQ(user.window(), "sys_menu");
    EXPECT_EQ(ctx.settings.std_.std_ile, 2);

    start();
    const Message told = user.message();
    EXPECT_EQ(told.title, "UWAGA");
    EXPECT_THAT(told.text, HasText(file.native() + ": std_ile = dwa"));
    // message() has already taken the one warning, so an empty list proves that there was no
    // second.
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_EQ(ctx.settings.std_.std_ile, 2);
    // The start leaves the mistyped file as it was, byte for byte.
    EXPECT_EQ(file.read(), typed);
    user.wait(8s);
    choose("1 - START - VUK");
    EXPECT_EQ(user.window(), "get_user");
}

TEST_F(StartUp, OnlyTheFullEndOfWorkSavesTheGeometry) {
    start("c");
    EXPECT_FALSE(user.is_open("starter"));
    choose("Zakończenie pracy");
    EXPECT_TRUE(ui::program_has_ended());
    EXPECT_FALSE((ctx.data_folder / "SCR.MEM").exists());
    // The windows still stand after the first end of work, so the second entry can be tried in the
    // same run and its effect told apart by SCR.MEM.
    choose("Zakończenie pracy programu");
    EXPECT_EQ(ctx.stored_settings(&Settings::scr).scr_w, ui::modeless_windows().back()->width());
}

TEST_F(StartUp, TheTerminalChosenAgainComesForwardWithTheFocusInItsReadingField) {
    start("c");
    choose("2 - START - VUK_CZAS");
    EXPECT_EQ(user.notices().last(), "Inicjowanie modułu rejestracji czasu obsługi, czekaj...");
    // Puts the frame in front, so that the terminal's return to the front can only come from the
    // second choice.
    user.find<QWidget>("lab_status").window()->activateWindow();
    choose("2 - START - VUK_CZAS");
    EXPECT_EQ(
        std::ranges::count_if(ui::modeless_windows(), [](const QWidget* w) { return w->objectName() == "vuk_c"; }), 1);
    EXPECT_EQ(user.window(), "vuk_c");
    EXPECT_EQ(user.focused(), "pole_read");
}

TEST_F(StartUp, ATechnicalBreakCountsDownInTheFileAndEndsTheProgram) {
    // An empty file announces a break without a time, and the countdown then takes 20 minutes.
    stop_file.write("");
    start("c");
    user.wait(30s);
    EXPECT_EQ(stop_file.read(), "20");
    user.wait(60s);
    stop_file.remove();  // called off
    // Time for the program to find the file gone before a new break is announced.
    user.wait(10s);

    stop_file.write("3  aktualizacja");
    // The first 30 seconds let the file be noticed and the next 60 take one minute off: 3 becomes
    // 2, written right-aligned in two characters with the remark kept behind it.
    user.wait(30s + 60s);
    EXPECT_EQ(stop_file.read(), " 2 aktualizacja");
    const QString notice = user.notices().last();
    EXPECT_TRUE(notice.startsWith("Krótka przerwa techniczna, wyjdź z programu...  (pozostało minut: 2)   ")) << notice;
    // The seconds left follow, right-aligned in 8 characters.
    EXPECT_TRUE(QRegularExpression("^ +[1-9][0-9]*$").match(notice.mid(71)).hasMatch()) << notice;
    // The text up to and including the three blanks after the bracket has 71 characters while the
    // minutes are a single digit, so mid(71) above begins with the padded seconds.
    EXPECT_EQ(notice.size(), 71 + 8);
    EXPECT_FALSE(ui::program_has_ended());
    user.wait(120s);
    EXPECT_EQ(stop_file.read(), "-1 aktualizacja");
    EXPECT_TRUE(ui::program_has_ended());
}

TEST_F(StartUp, TheCountdownNoticeStaysUntilTheBreakIsCalledOff) {
    // Searches the labels of every visible top-level window and compares only the beginning, as
    // the minutes and seconds behind it change.
    const auto notice_shown = [] {
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                if (window->isVisible() && label->text().startsWith("Krótka przerwa techniczna")) return true;
            }
        }
        return false;
    };
    stop_file.write("10");
    start("c");
    user.wait(30s + 5s);
    ASSERT_TRUE(notice_shown());
    stop_file.write(" 0");  // announced again without a time: the countdown goes on
    user.wait(5s);
    // A time of 0 counts as none given, so the file gets the 20 minutes that an empty one would.
    EXPECT_EQ(stop_file.read(), "20");
    user.wait(2s);
    EXPECT_TRUE(notice_shown());
    user.wait(3s);
    stop_file.remove();
    user.wait(5s);
    EXPECT_FALSE(notice_shown());
}

TEST_F(StartUp, ABreakThatHasBegunStopsRunningAndStartingCopies) {
    // 99 minutes cannot run out within this test, so the end below comes from the -1 alone, the
    // value a finished countdown leaves in the file.
    stop_file.write("99");
    start("c");
    user.wait(90s);
    stop_file.write("-1");
    user.wait(30s);
    EXPECT_EQ(user.message().title, "TRWA KRÓTKA PRZERWA TECHNICZNA (kod.3)");
    EXPECT_TRUE(ui::program_has_ended());
    start();
    EXPECT_EQ(user.message().title, "TRWA KRÓTKA PRZERWA TECHNICZNA (kod.1)");
}

TEST_F(StartUp, TheConsoleRunsLinesBehindItsPhrase) {
    start();
    choose("Wiersz  polecenia");
    user.enter("pole_haslo", "bim bam");
    // A modal window that could be minimised would hold up the program from nowhere to be seen.
    EXPECT_FALSE(user.front_form().windowFlags() & Qt::WindowMinimizeButtonHint);
    user.enter("pole_line", "select kod, imie from kody");
    EXPECT_TRUE(user.text("line_old").contains(admin_login));
    user.photograph();
    // A line that has been run can be picked again from the field's own list.
    user.choose("pole_line", "select kod, imie from kody");
    user.enter("pole_line", "select nonsens");
    EXPECT_EQ(user.messages().size(), 1);
    // A line that fails stays in the field to be corrected.
    EXPECT_EQ(user.text("pole_line"), "select nonsens");
}

}  // namespace vuk::test
