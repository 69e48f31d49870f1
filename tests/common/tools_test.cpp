/*
 * Runs the program's tool screens as a simulated user: accounts, printers, the attendance
 * register, biorhythms, the about box and the message for an unreachable file. Each test prepares
 * tables, settings or files first, opens the screen, and then checks stored rows, prints, texts or
 * single pixels. Time moves only when a test advances the clock or waits, which lets the idle and
 * one-minute rules be checked exactly. An empty window name means that no form is left open.
 */
#include "common/tools.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include "kit/site/large_site.h"
#include "lib/attendance.h"
#include "lib/biorhythm.h"
#include "lib/printer_list.h"
#include "lib/sign_in.h"
#include "platform/ui/ending.h"
#include "screens/common.h"

namespace vuk::test {

namespace {

// The account tests call open_users first, because the button that enter_user clicks can be used
// only once the general password has been accepted.
struct Tools : ScreenTest {
    // The row count is checked before the password is entered, so every test that comes through
    // here also proves that no account shows too early.
    void open_users(const QString& password = general_password) {
        user.start([this] { common::sys_kody(ctx); });
        EXPECT_EQ(user.rows("Grid1"), 0);
        user.enter("pole_haslo", password);
    }
    // The values are deliberately untidy: lower-case names and rights, a folder with a longer path
    // and another language. Callers can then see what saving makes of them. Nothing is checked
    // here, since the save may also be refused.
    void enter_user(const QString& login) {
        user.click("bt_add");
        user.type({{"pole_ident", login},
                   {"pole_imie", "anna"},
                   {"pole_nazwisko", "wiśniewska"},
                   {"pole_stat", "s,r"},
                   {"pole_folder", "c:\\moje pliki"},
                   {"pole_lang", "en"}});
        user.click("bt_save");
    }
};

}  // namespace

TEST_F(Tools, AWrongGeneralPasswordShowsNoUser) {
    user.start([this] { common::sys_kody(ctx); });
    // Typing alone leaves the field open, so the masking can be seen: two characters show as two
    // marks. Entering, below, also confirms the password, and a wrong one closes the screen.
    user.type("pole_haslo", "00");
    EXPECT_EQ(user.find<QLineEdit>("pole_haslo").displayText(), "##");
    user.enter("pole_haslo", "0000");
    EXPECT_EQ(user.window(), "");
}

TEST_F(Tools, AddsCorrectsAndPrintsUsers) {
    open_users();
    enter_user("aw");
    // Typed as "aw" but found as "AW": logins are stored in capitals.
    const Kody added = find_account(ctx, "AW").value();
    EXPECT_EQ((QStringList{added.imie, added.acc_mod, added.folder, added.lang}),
              (QStringList{"Anna", "S,R", "c:\\", "PL"}));
    EXPECT_EQ(user.text("lab_info"), "nie ma hasła");

    user.click("bt_edit");
    user.type("pole_rt", "15");
    user.type("pole_stat", "a,d,s,z,k,b,m,r,u");  // the rights take 15 characters at most
    user.click("bt_save");
    EXPECT_EQ(fresh(added).rabat_t, 15);
    // 17 characters were typed; the first 15 end at R, so ",U" is lost.
    EXPECT_EQ(fresh(added).acc_mod, "A,D,S,Z,K,B,M,R");
    user.photograph();
    // The login time must be in the table before printing, as the list is expected to show it.
    change(find_account(ctx, "ADM").value(),
           [](Kody& account) { account.log_in = DateTime(Date(2026, 3, 16), 7, 58, 12); });
    user.click("bt_print");
    EXPECT_TRUE(prints.last().text.contains("AW Wiśniewska Anna A,D,S,Z,K,B,M,R"));
    EXPECT_TRUE(prints.last().text.contains("2026.03.16 07:58:12"));

    // The same login again is refused, and the count stays at two: ADM and AW.
    enter_user("aw");
    EXPECT_EQ(user.message().title, "Podałeś istniejący identyfikator...");
    EXPECT_EQ(ctx.table<Kody>().count(), 2);
}

// The location code belongs to the family's other programs: it is shown read-only, and takes three digits or plain
// Latin letters at most.
TEST_F(Tools, TheLocationCodeKeepsToDigitsAndPlainLetters) {
    open_users();
    user.click("bt_add");
    EXPECT_FALSE(user.usable("pole_lok"));
    // The field cannot be typed into, so its validator is asked directly.
    const QValidator* validator = user.find<QLineEdit>("pole_lok").validator();
    ASSERT_NE(validator, nullptr);
    for (const auto& [text, taken] : {std::pair("A1z", true), std::pair("Q9", true), std::pair("Ł12", false),
                                      std::pair("AB12", false), std::pair("a-1", false)}) {
        // QValidator::validate takes the text and the cursor position by non-const reference, so
        // each round needs its own variables.
        QString typed = text;
        int at = 0;
        // Anything but Invalid counts as taken, including a text that is only partly complete.
        // "Ł12" fails for its letter, "AB12" for its four characters and "a-1" for its hyphen.
        EXPECT_EQ(validator->validate(typed, at) != QValidator::Invalid, taken) << text;
    }
}

TEST_F(Tools, ClearsAPasswordAndBlocksAUser) {
    // ZZ comes after ADM in the list, so row 0 is the administrator and row 1 this account.
    add<Kody>([](Kody& account) {
        account.kod = "ZZ";
        account.acc_mod = "S";
    });
    open_users();
    EXPECT_TRUE(user.stays_on_top() && user.has_close_box());
    EXPECT_FALSE(user.front_form().windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(user.title(), "Definiowanie listy użytkowników systemu");
    EXPECT_EQ(user.front_form().height(), 600);  // grown from the password alone to the whole form
    user.click_row("Grid1", 0);
    user.click("bt_haslo");
    EXPECT_FALSE(user.usable("bt_haslo"));
    // The same login and password are tried after each step. First the cleared password must be
    // set again; after the block the answer is Blocked, so a block is reported ahead of a cleared
    // password.
    EXPECT_EQ(sign_in(ctx, {admin_login, admin_password}), SignIn::RepeatPassword);
    user.click("bt_blokada");
    EXPECT_TRUE(user.current("Grid1", "Nazwisko").endsWith("blokada"));
    EXPECT_EQ(sign_in(ctx, {admin_login, admin_password}), SignIn::Blocked);
    // A blocked user's row is darker grey than the others, each as given.
    EXPECT_EQ(user.painted("Grid1", 1), QColor(240, 240, 240));
    // The selection moves away so that row 0 shows its own colour and not that of the current row.
    user.click_row("Grid1", 1);
    EXPECT_EQ(user.painted("Grid1", 0), QColor(200, 200, 200));
}

TEST_F(Tools, TheUserAdministrationsGateNewUserAndRefusedSave) {
    // These values have to be in the row before the screen opens, because the new user further
    // down takes them over from the fields.
    change(find_account(ctx, "ADM").value(), [](Kody& account) {
        std::tie(account.lang, account.user_down, account.folder_prt, account.nr_dor) =
            std::tuple("DE", "d:\\epc", "d:\\drukarki", 7);
    });
    user.start([this] { common::sys_kody(ctx, "HOXWIN"); });
    EXPECT_EQ(user.front_form().height(), 50);  // only the general password shows
    user.enter("pole_haslo", general_password);
    EXPECT_EQ(user.title(), "Definiowanie listy użytkowników systemu HOXWIN");
    // The legend names the eleven right letters.
    QStringList legend;
    // Legend labels are recognised by their form: one or two capitals, a hyphen and a small
    // letter, as in "KL-zarządz.klientami". Labels that mention HOX are left out.
    for (const QLabel* label : user.front_form().findChildren<QLabel*>()) {
        if (label->text().contains(QRegularExpression("^[A-Z]{1,2}-[a-z]")) && !label->text().contains("HOX"))
            legend << label->text();
    }
    // Sorted so that the comparison does not depend on the order of the labels in the form.
    legend.sort();
    EXPECT_EQ(legend, (QStringList{"A-administrator", "B-bank", "D-dyspozytor (kierownik)", "G-gwarancje", "K-kasa",
                                   "KL-zarządz.klientami", "M-mistrz", "R-recepcja", "S-sprzedaż (doradca)", "U-uczeń",
                                   "Z-zakupy (magazynier)"}));
    user.click("bt_print");
    EXPECT_TRUE(prints.last().text.contains("Lista użytkowników systemu HOX")) << prints.last().text;

    // A new user starts from what the fields showed for the language, the downloads, the printers and the adviser.
    user.click_row("Grid1", 0);
    user.click("bt_add");
    EXPECT_EQ(
        (QStringList{user.text("pole_lang"), user.text("pole_down"), user.text("pole_fol_prt"), user.text("pole_dor")}),
        (QStringList{"DE", "d:\\epc", "d:\\drukarki", "7"}));
    // The login is not carried over, unlike the four fields above.
    EXPECT_EQ(user.text("pole_ident"), "");

    // A login already taken is refused, and the fields are left read-only.
    user.type({{"pole_ident", "adm"}, {"pole_imie", "Ewa"}});
    // "adm" meets the existing ADM despite the different case, and the table keeps its single row.
    user.click("bt_save");
    EXPECT_EQ(user.message().title, "Podałeś istniejący identyfikator...");
    EXPECT_FALSE(user.usable("pole_imie"));
    EXPECT_FALSE(user.usable("bt_save"));
    EXPECT_TRUE(user.usable("bt_add"));
    EXPECT_EQ(ctx.table<Kody>().count(), 1);
}

TEST_F(Tools, APrinterCountsOnlyWhileItsBoxIsCleared) {
    user.start([this] { common::ustaw_druk(ctx); });
    EXPECT_FALSE(user.usable("bvuk_1"));
    // The answers to the printer choice, used in order: "Biuro" goes to vuk_1 and "Hala" to vuk_4.
    printers.choices = {"Biuro", "Hala"};
    for (const QString slot : {"vuk_1", "vuk_4"}) {
        // The box has to be cleared first, since its button is locked while it is ticked.
        user.click("c" + slot);
        user.click("b" + slot);
    }
    // A second click ticks the box again, so the slot reads as empty below although "Hala" was
    // chosen for it.
    user.click("cvuk_4");
    user.photograph();
    user.click("bt_save");
    EXPECT_EQ(ask_druk(ctx, PrintSlot::Original, true), "Biuro");
    EXPECT_EQ(ask_druk(ctx, PrintSlot::GoodsIssue, true), "");
    // The second button saves as well.
    user.start([this] { common::ustaw_druk(ctx); });
    user.click("cvuk_1");
    user.click("bt_save2");
    EXPECT_EQ(ask_druk(ctx, PrintSlot::Original, true), "");
}

TEST_F(Tools, ANetworkPrintersNameIsShownWholeInEitherColumn) {
    const QString name = "\\\\SERWER-GLOWNY\\HP LaserJet Pro MFP M428f PCL-6 (Recepcja serwisu)";
    // Written before the screen opens, which fills its fields from this list. Each line holds a
    // program code, a slot number and a printer name, separated by tabs; the two lines land in
    // tvuk_1 and tqum_4, one in each column.
    prepare_printer_list(ctx).write(("\"VUK\"\t1\t\"" + name + "\"\r\n\"QUM\"\t4\t\"" + name + "\"\r\n").toUtf8());
    user.start([this] { common::ustaw_druk(ctx); });
    for (const char* box : {"tvuk_1", "tqum_4"}) {
        const auto& field = user.find<QLineEdit>(box);
        // QLineEdit keeps two pixels clear on either side of its text, hence the 4 taken off
        // besides the margins.
        const int room = field.contentsRect().marginsRemoved(field.textMargins()).width() - 4;
        EXPECT_EQ(field.text(), name);
        EXPECT_LE(field.fontMetrics().horizontalAdvance(field.text()), room) << box;
    }
    user.photograph("network printer");
}

TEST_F(Tools, EntriesAndExitsAlternateAMinuteApart) {
    // Each step gives the seconds to wait, the direction and the start of the expected refusal,
    // empty when the passage is accepted. Leaving 59 seconds after an entry is too soon; one
    // second later it is accepted. The last step enters again without having left, which a new day
    // allows.
    const std::tuple<int, const char*, const char*> steps[] = {
        {0, Passage::Out, "Żeby WYJŚĆ"},
        {0, Passage::In, ""},
        {59, Passage::Out, "Pomiędzy z"},
        {1, Passage::In, "Żeby WEJŚĆ"},
        {0, Passage::Out, ""},
        {60, Passage::Out, "Żeby WYJŚĆ"},
        {0, Passage::In, ""},
        {86400, Passage::In, ""},
    };
    for (const auto& [seconds, direction, reason] : steps) {
        ctx.clock.advance(seconds);
        // Ten characters are enough to tell the refusals apart: "Żeby WYJŚĆ" is exactly that long.
        EXPECT_EQ(rej_ob(ctx, direction).left(10), reason) << ctx.now().text();
    }
    // Only the entry made after the day's jump belongs to the current day's list.
    EXPECT_EQ(ref_ob(ctx).size(), 1u);
}

TEST_F(Tools, TheAttendanceRegisterAsksForALoginAndClosesWhenIdle) {
    // The days before are in the register, but not in the day's list.
    const Date yesterday = ctx.today() - 1;
    for (const auto& [login, hour, minute, direction] :
         {std::tuple("AW", 7, 52, Passage::In), std::tuple("ADM", 8, 5, Passage::In),
          std::tuple("AW", 16, 3, Passage::Out), std::tuple("ADM", 17, 40, Passage::Out)}) {
        Lob row;
        std::tie(row.user, row.time_rej, row.dir) = std::tuple(login, DateTime(yesterday, hour, minute), direction);
        insert(attendance_table(ctx), row);
    }
    // Set before the register opens; the colour is looked for in its list further down.
    ctx.change_settings(&Settings::std_, [](StdSettings& std) { std.std_bcol = rgb(255, 255, 160); });
    user.start([this] { screens::rej_czas(ctx); });
    EXPECT_FALSE(user.has_close_box());
    // Both buttons are locked while the login is asked.
    const auto usable_behind = [](const char* name) {
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == "rej_czas") return window->findChild<QWidget*>(name)->isEnabled();
        }
        return false;
    };
    user.click("bt_in");
    EXPECT_EQ(user.window(), "get_user");
    EXPECT_FALSE(usable_behind("bt_in") || usable_behind("bt_out"));
    // Giving up the login unlocks both buttons and records nothing.
    user.press("Esc");
    EXPECT_TRUE(user.usable("bt_in") && user.usable("bt_out"));
    EXPECT_EQ(user.rows("Grid1"), 0);
    // Entry and exit follow with no time between them, so the exit is refused for coming within
    // the minute and only the entry at 10:00:00 is listed.
    for (const QString button : {"bt_in", "bt_out"}) {
        user.click(button);
        user.enter("pole_ident", admin_login);
        user.enter("pole_haslo", admin_password);
    }
    EXPECT_EQ(user.column("Grid1", "Wejście"), QStringList{"10:00:00"});
    EXPECT_TRUE(user.text("pole_info").startsWith("Pomiędzy"));
    // Without this the row would be painted as selected and hide the colour from the settings.
    user.find<ui::GridView>("Grid1").select_none();
    EXPECT_EQ(user.painted("Grid1", 0), QColor(255, 255, 160));  // the lists' colour of the settings, as it is
    user.photograph();
    user.right_click("bt_end");
    // The right click lists the whole register: yesterday's two entries and two exits, then
    // today's entry.
    EXPECT_EQ(user.column("Grid1", "Kierunek"), (QStringList{"I", "I", "O", "O", "I"}));
    user.photograph();
    user.press("Esc");

    // The message goes within six seconds, while the window itself closes only after a much longer
    // idle time.
    user.wait(6s);
    EXPECT_EQ(user.text("pole_info"), "");
    user.wait(95s);
    EXPECT_EQ(user.window(), "");
}

TEST_F(Tools, Biorhythms) {
    const Date birth(1990, 5, 1);
    // Seven days are a quarter of the 28-day cycle, where the curve is at its extreme, given here
    // as -150. Fourteen days are half a cycle, so two such people agree in 0 %.
    EXPECT_EQ(uklad(birth, birth + 7, Cycle::Psychical), -150);
    EXPECT_EQ(affinity_percent(birth, birth + 14, Cycle::Psychical), 0);
    EXPECT_FALSE(can_chart_biorhythm(birth, birth - 1, ctx.today()));

    user.start([this] { common::game1(ctx); });
    EXPECT_TRUE(user.stays_on_top());
    // Born today, charted for today: the chosen day's dots hang from the axis at the tall tick's left edge.
    const QImage chart = user.find<QWidget>("baza").grab().toImage();
    EXPECT_EQ(chart.pixelColor(404, 164), QColor(255, 0, 0));  // the intellectual dot, drawn last
    EXPECT_EQ(chart.pixelColor(401, 135), QColor(Qt::black));
    EXPECT_EQ(chart.pixelColor(401, 164), QColor(Qt::black));  // the tick is added after the day's dots, over them
    EXPECT_EQ(chart.pixelColor(399, 135), QColor(Qt::white));
    user.fill("pole_data", birth.text());
    user.photograph();
    user.press("Esc");

    user.start([this] { common::game2(ctx); });
    EXPECT_TRUE(user.stays_on_top());
    // Ten days apart in the 23-day cycle: 1 - 10 / 11.5 gives 13.04 %, shown as 13.
    EXPECT_EQ(user.text("lab_fiz"), "Cykl fizyczny -  13 %");
    // Ten days apart in a cycle of 28 agree in 28.57 %: shown as 29, and the bar takes 28.57 % of its 936 pixels.
    EXPECT_EQ(user.text("lab_psy"), "Cykl psychiczny -  29 %");
    EXPECT_EQ(user.find<QWidget>("sh_psy").width(), 267);
    user.photograph();
    // The dates now lie 46 days apart, two whole physical cycles, hence 100 %. Had the future date
    // below been accepted, the distance would be 59 days and the figure 13 % again.
    user.fill("pole_data2", (ctx.today() - 10 - 46).text());
    user.fill("pole_data1", (ctx.today() + 3).text());  // not born yet: nothing changes
    EXPECT_EQ(user.text("lab_fiz"), "Cykl fizyczny - 100 %");
}

// Base classes are constructed in the order listed, so DeepFolder is ready before ScreenTest is
// built; swapping them would reverse that.
struct ToolsOnADeepFolder : DeepFolder, ScreenTest {};

TEST_F(ToolsOnADeepFolder, TheAboutBoxShowsTheAuthorsHeadingAndTheWholeDataFolder) {
    user.start([this] { common::sys_info(ctx); });
    EXPECT_TRUE(user.visible("aut1"));  // the maker's lines, blank as the defaults have them, under "AUTOR"
    const auto& folder = user.find<QLabel>("lab_folder");
    EXPECT_EQ(folder.text(), ctx.data_folder.shown().toLower());
    // Makes sure the path is long enough for the width check below to mean something.
    EXPECT_GT(folder.text().size(), 100);
    EXPECT_LE(folder.fontMetrics().horizontalAdvance(folder.text()), folder.contentsRect().width());
    user.photograph("deep folder");
    user.press("Esc");
}

// The settings file is removed first, so the folder read back at the end can only have been
// written by this run.
TEST_F(Tools, GivingUpTheFolderChoiceOfTheAboutBoxStillSavesTheFolderInUse) {
    (ctx.program_folder / "WIN_VUK.MEM").remove();
    user.start([this] { common::sys_info(ctx); });
    user.click("bt_zmien");
    EXPECT_EQ(user.text("pole_folder"), ctx.data_folder.shown());
    // Cancelling the choice still saves the folder and ends the program, just as entering a new
    // one does.
    user.click("bt_cancel");
    EXPECT_EQ(common::saved_data_folder(ctx.program_folder), ctx.data_folder.shown());
    EXPECT_TRUE(ui::program_has_ended());
}

TEST_F(Tools, TheAboutBoxClosesItselfButNotUnderTheFolderChoice) {
    user.start([this] { common::sys_info(ctx); });
    user.photograph();
    user.wait(10s);
    EXPECT_EQ(user.window(), "");

    user.start([this] { common::sys_info(ctx); });
    user.click("bt_zmien");
    // Twice the time that closed the box above: an open folder choice holds it open.
    user.wait(20s);
    EXPECT_TRUE(user.is_open("info_prg"));
    user.enter("pole_folder", "d:\\dane");
    EXPECT_EQ(common::saved_data_folder(ctx.program_folder), "d:\\dane");
    EXPECT_TRUE(ui::program_has_ended());
}

TEST_F(Tools, AFileThatCannotBeReachedEndsTheProgramOnceTheUserHasRead) {
    // The file's name becomes part of the message text, and the program counts as ended once the
    // message has been read.
    user.start([this] { screens::bldbf(ctx, "MAIN.DBF"); });
    EXPECT_EQ(user.message(),
              (Message{"Wciśnij ENTER a potem uruchom program ponownie...", "BRAK DOSTĘPU DO PLIKU: MAIN.DBF"}));
    EXPECT_TRUE(ui::program_has_ended());
}

}  // namespace vuk::test
