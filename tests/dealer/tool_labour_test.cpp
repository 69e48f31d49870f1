/*
 * Runs the labour form from the start of the external tool to the labour lines on the order. The
 * form starts the tool with the vehicle's VIN, watches the user's folder for the answer file,
 * lists the operations in it with their prices, and adds them to the order once a mechanic is
 * named. In the bus variant no tool is started and a pasted record takes the place of the file.
 * Words with damaged letters pass through a dictionary that collects them for translation. Time
 * moves through user.wait(), so a file or a change of focus is noticed after a wait.
 */
#include "dealer/rules/tool_labour.h"

#include <QClipboard>
#include <QGuiApplication>

#include "dealer/rules/dictionary.h"
#include "kit/site/order_site.h"
#include "kit/site/screen_test.h"
#include "platform/base/code_page.h"
#include "schema/vuk/main.h"
#include "schema/vuk/prac.h"
#include "screens/dealer.h"

namespace vuk::test {

namespace {

constexpr char vin[] = "WDB9066331S123456";

// One operation as the answer file holds it: a "03" line and then each value on a line of its own.
// Position decides the meaning, so empty values must be passed too.
QString record(const QStringList& values) { return "03\r\n" + values.join("\r\n") + "\r\n"; }

struct ToolLabour : WithUser<OrderTest> {
    ToolLabour() {
        add<Main>([](Main& card) { std::tie(card.pozycja, card.nr_nadwoz) = std::tuple(123, vin); });
        add<Prac>([](Prac& employee) {
            std::tie(employee.kod, employee.imie, employee.nazwisko) = std::tuple(12, "Marek", "Wiśniewski");
        });
        // Code "0" at 100 an hour, which makes the expected amounts a hundred times the hours.
        ctx.change_settings(&Settings::wskc, [](WskcSettings& rates) { rates.wskc_[0] = 100; });
        // The form looks for the answer file in the "epc_wis" folder below this one.
        ctx.user.has_folder = (site.scratch() / "user").make_folder().native();
        ctx.user.has_downw = (site.scratch() / "jobs").make_folder().native();
    }
    void open(bool bus = false) {
        // bus is copied into the lambda, so the lambda does not depend on this call's parameter.
        user.start([=, this] {
            screens::ewis_asra(
                ctx, {.vehicle = 123, .order = order.zlecenie, .discount = 10, .rate_code = "0", .bus_variant = bus});
        });
    }
    // In record order, so lines added by the form come after those already on the order.
    std::vector<ZlecDod> lines() const { return ctx.table<ZlecDod>().order_by(db::Column::recno()).all(); }
};

}  // namespace

TEST_F(ToolLabour, ListsTheAnswersOperationsAndSavesThemAsLabourLines) {
    // One labour line and one part take the numbers 1 and 2. Numbering runs across both kinds, so
    // the form's lines get 3 and 4.
    add_labour("rbg", 1);
    add_part(7, 1);
    // Times are in tenths of an hour: "12" is 1.2 and "5" is 0.5. Whatever follows a "|" on a line
    // is not part of the value.
    const QString answer = "nagłówek|x\r\n" +
                           record({"27", "0123", "01", "12", "A", "B", "Wymiana", "skrzyni", "biegów", "W?A?CIWA"}) +
                           record({"27", "0200", "05", "5|komentarz", "", "", "Regulacja", "", "", ""}) + "031\r\n";
    open();
    // The VIN is handed over in four pieces: WDB, 906633, 1S and 123456.
    EXPECT_EQ(programs.started.front().arguments.mid(0, 9),
              (QStringList{"-ASRA", "-WMC", "WDB", "-T", "906633", "-L", "1S", "-P", "123456"}));
    (site.scratch() / "jobs" / "jobord1.txt").write("inny pojazd");
    (site.scratch() / "user" / "epc_wis" / "ww004567.txt").write(encode(answer));
    user.wait(1s);
    EXPECT_EQ(user.column("Grid1", "Ilosć"), (QStringList{"1.20", "0.50"}));
    // 1.2 and 0.5 hours at 100 give 120.00 and 50.00, together 170.00.
    EXPECT_EQ(user.column("Grid1", "Kwota netto"), (QStringList{"120.00", "50.00"}));
    EXPECT_EQ(user.text("lab_netto"), "170.00 zł");
    EXPECT_EQ(user.cell("Grid1", 0, "Nazwa"), "WYMIANA SKRZYNI BIEGÓW W?A?CIWA");
    EXPECT_EQ(ctx.table<Dict>().count(), 1);  // the damaged word is collected
    // This file speaks of another vehicle, so the form must leave it alone.
    EXPECT_TRUE((site.scratch() / "jobs" / "jobord1.txt").exists());
    user.photograph();

    user.click("bt_save");
    EXPECT_EQ(user.message().text, "Musisz zdefiniować mechanika nr 1");
    user.fill("pm1", "12");
    user.fill("pm2", "12");
    user.fill("pu2", "30");
    user.fill("pm3", "12");
    // 30 and 80 for the second and third mechanic come to more than 100 percent, so saving is
    // blocked until the third share drops to 20.
    user.fill("pu3", "80");
    EXPECT_FALSE(user.usable("bt_save"));
    user.fill("pu3", "20");
    user.click("bt_save");
    const auto saved = lines();
    ASSERT_EQ(saved.size(), 3u);
    // The stored operation code joins the first three values of the record: "27", "0123" and "01".
    EXPECT_EQ(std::tie(saved[1].licz_porz, saved[1].oper_mb, saved[1].jednostki, saved[1].jedn_miary),
              std::tuple(3, "27012301", 1.2_d, "rbg"));
    EXPECT_EQ(std::tie(saved[2].licz_porz, saved[2].rabat, saved[2].udzial_2, saved[2].udzial_3),
              std::tuple(4, 10, 30, 20));
    // The first mechanic is left behind for the forms that follow.
    EXPECT_EQ(ctx.glob_mech, 12);
}

// Each rate code that the form takes is left with its hourly rate for the forms that follow, and a code picked on a
// rate button is remembered as such.
TEST_F(ToolLabour, LeavesTheRateItTookAndTheCodePicked) {
    set_flag(12, "1");
    ctx.change_settings(&Settings::wskc, [](WskcSettings& rates) { rates.wskc_[1] = 80, rates.wskc_[2] = 60; });
    user.start([this] { screens::ewis_asra(ctx, {.vehicle = 123, .order = order.zlecenie, .rate_code = "?"}); });
    // An unknown code falls back to "0", and its rate of 100 is left in the shared values even
    // though nobody picked it.
    EXPECT_EQ(user.text("bt_stawka"), "0");  // not a rate code
    EXPECT_EQ(std::tie(ctx.glob_st_k, ctx.glob_st_w), std::tuple("0", 100));
    user.click("bt_stawka");
    user.click("bt_1");
    EXPECT_EQ(user.text("lab_stawka"), "80.00 zł / rbg (klient)");
    EXPECT_EQ(std::tie(ctx.glob_st_k, ctx.glob_st_w, ctx.glob_st_ko), std::tuple("1", 80, "1"));
    // The mechanic's rate goes into the same shared values as the client's, so the last one picked
    // is what remains.
    user.click("bt_stawka_m");
    user.click("bt_2");
    EXPECT_EQ(user.text("lab_stawka_m"), "60.00 zł / rbg  (mechanik)");
    EXPECT_EQ(std::tie(ctx.glob_st_k, ctx.glob_st_w, ctx.glob_st_ko), std::tuple("2", 60, "2"));
    // The damage code is kept as typed.
    user.fill("pole_kod_u", "usz-1a");
    EXPECT_EQ(user.text("pole_kod_u"), "usz-1a");
    user.press("Esc");
}

// An empty answer leaves an empty list; a damaged one gives what its records hold; neither ends the form.
TEST_F(ToolLabour, TakesAnEmptyOrDamagedAnswer) {
    open();
    // The order number is filled to six digits, which makes order 4567 "ww004567.txt".
    const Path answer = site.scratch() / "user" / "epc_wis" / ("ww" + strzero(order.zlecenie, 6) + ".txt");
    answer.write(QByteArray());
    user.wait(1s);
    EXPECT_EQ(user.rows("Grid1"), 0);
    user.wait(500ms);  // the tool is given half a second to let go of it
    EXPECT_FALSE(answer.exists());
    EXPECT_TRUE(user.text("pole_status").endsWith("wczytano..."));
    user.click("bt_save");
    EXPECT_EQ(user.message().text, "Brak danych z WIS-ASRA...");
    // "03 |x" still opens a record, and the text before it is skipped. The next "03" falls inside
    // that record and counts as one of its values, so a single row results. "abc" stands where the
    // time belongs and is read as 0.
    answer.write(encode("śmieci\r\n03 |x\r\n27\r\n01\r\n\r\nabc\r\n03\r\n99\r\n"));
    user.wait(1s);
    EXPECT_EQ(user.column("Grid1", "Oznaczenie"), QStringList{"27-01-"});  // cut short by the end of the file
    EXPECT_EQ(user.column("Grid1", "Ilosć"), QStringList{"0.00"});
    EXPECT_EQ(user.cell("Grid1", 0, "Nazwa"), "");
    EXPECT_TRUE(user.is_open("ewis_asra"));
    user.press("Esc");
}

TEST_F(ToolLabour, APastedItemTakesWhatItLacksFromTheItemBeforeAndEveryItemTheLastDamageCode) {
    // Times are in hours here, not tenths. Item 2 has no group, time or texts and item 3 no group,
    // number or second text, so these come from the item before. The damage code appears in item 2
    // alone, yet it ends up on all three.
    const QString pasted =
        "<SAP-03>\n"
        "<LFD_VG>   1\n<KOGR>     27\n<AN>       0100\n<AW>       1.5\n<AT-Z1>    Pierwsza\n"
        "<AT-Z2>    druga linia\n"
        "<LFD_VG>   2\n<AN>       0200\n<SSL>      USZK-9\n"
        "<LFD_VG>   3\n<AW>       0\n<AT-Z1>    Trzecia\n"
        "</SAP-03>\n";
    // An opening tag with no fields behind it is reported as a fault in the result.
    EXPECT_EQ(dealer::read_pasted_record("<SAP-03>\nbez końca").fault, dealer::PastedRecord::Fault::NoTags);

    open(true);
    // The bus variant works from pasted text, so nothing may be launched.
    EXPECT_TRUE(programs.started.empty());
    user.wait(1s);
    EXPECT_TRUE(user.visible("pole_wklej"));
    EXPECT_EQ(user.focused(), "pole_wklej");
    user.focus("pm1");
    user.wait(1s);
    EXPECT_EQ(user.focused(), "pole_wklej");  // each tick gives the empty box the keyboard back
    QGuiApplication::clipboard()->setText(pasted);
    user.press("Ctrl+V");
    EXPECT_EQ(user.text("pole_wklej").trimmed(), pasted.trimmed());
    user.focus("pm1");
    user.wait(1s);
    EXPECT_EQ(user.focused(), "pm1");  // not while it holds the record
    user.click("bt_dekoduj");
    EXPECT_EQ(user.column("Grid1", "Oznaczenie"), (QStringList{"27-0100", "27-0200", "27-0200"}));
    EXPECT_EQ(user.column("Grid1", "Ilosć"), (QStringList{"1.50", "1.50", "0.00"}));
    EXPECT_EQ(user.column("Grid1", "Nazwa"),
              (QStringList{"PIERWSZA DRUGA LINIA", "PIERWSZA DRUGA LINIA", "TRZECIA DRUGA LINIA"}));
    EXPECT_EQ(user.column("Grid1", "SSL."), (QStringList{"USZK-9", "USZK-9", "USZK-9"}));
    user.fill("pm1", "12");
    user.photograph("bus");
    user.click("bt_save");
    const auto saved = lines();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(std::tie(saved[1].jednostki, saved[1].jedn_miary, saved[1].opis_1),
              std::tuple(1.5_d, "rbg", "PIERWSZA DRUGA LINIA"));
    // The unit tells the two cases apart: a real time gets "rbg", and a time of 0 gets "###".
    EXPECT_EQ(saved[2].jedn_miary, "###");  // a time given as 0 stays 0
    EXPECT_EQ(saved.front().ssl, "USZK-9");
}

// Blanks pasted into the box are text: the button offers to read them, and reading them says that nothing could be
// read.
TEST_F(ToolLabour, APasteOfBlanksIsOfferedAndToldUnreadable) {
    open(true);
    user.wait(1s);
    user.type("pole_wklej", "   \n  ");
    ASSERT_TRUE(user.visible("bt_dekoduj"));
    user.click("bt_dekoduj");
    EXPECT_EQ(user.message(), (Message{"Tekstu nie udało się wczytać...", "Nic z tego...", 4s}));
    // After the failed reading the button goes away again, while the form stays open with an empty
    // list.
    EXPECT_FALSE(user.visible("bt_dekoduj"));
    EXPECT_TRUE(user.is_open("ewis_asra"));
    EXPECT_EQ(user.rows("Grid1"), 0);
}

TEST_F(ToolLabour, TheDictionaryRepairsDamagedWordsInAnyLetterCase) {
    // Blanks at both ends are cut, but the double blank between the words stays. The damaged word
    // is collected on the way.
    EXPECT_EQ(dealer::trans_wis(ctx, "  Wymiana  KO?A "), "Wymiana  KO?A");
    // Without a translation the word comes back as the dictionary holds it, in capitals.
    EXPECT_EQ(dealer::trans_one(ctx, "ko?a"), "KO?A");  // found, not collected twice
    EXPECT_EQ(ctx.table<Dict>().count(), 1);
    // A second damaged word that stays untranslated, for the colour and filter checks below.
    dealer::trans_one(ctx, "ZAM?K");
    user.start([this] { screens::ewis_asra(ctx, {.vehicle = 123, .order = order.zlecenie}); });
    user.click("bt_slownik");
    EXPECT_EQ(user.cell("Grid1", 0, "Wersja oryginalna"), "KO?A");
    user.type("pole_pl", "KOŁA");
    user.click("bt_save");
    user.photograph();
    // Untranslated rows are yellow and the others light grey, as they are given.
    user.click_row("Grid1", 1);
    const auto painted = [this](int row) {
        auto& grid = user.find<ui::GridView>("Grid1");
        // Three pixels in from the cell's corner, to read the background and not the grid line or
        // the text.
        return grid.viewport()->grab().toImage().pixelColor(grid.cell_rect(row, 0).topLeft() + QPoint(3, 3));
    };
    EXPECT_EQ(painted(0), QColor(240, 240, 240));
    user.click_row("Grid1", 0);
    EXPECT_EQ(painted(1), QColor(255, 255, 0));
    user.click("bt_filter");
    EXPECT_EQ(user.column("Grid1", "Wersja oryginalna"), QStringList{"ZAM?K"});
    user.press("Esc");
    // The lower-case word is matched and replaced by the translation as it was typed, while the
    // word beside it keeps its case.
    EXPECT_EQ(dealer::trans_wis(ctx, "wymiana ko?a"), "wymiana KOŁA");
    // The login of whoever translated the word is stored with it.
    EXPECT_EQ(ctx.table<Dict>().where(&Dict::tekst_pl, "KOŁA").require().user_trn, admin_login);
}

TEST_F(ToolLabour, GivesUpAfterTenMinutesWithoutTheUser) {
    open();
    user.wait(300s);
    EXPECT_TRUE(user.is_open("ewis_asra"));
    // 300 and 301 seconds make 601, just past the ten minutes. The message then stays for a moment
    // before the form closes by itself.
    user.wait(301s);
    EXPECT_TRUE(user.text("pole_status").endsWith("\n...znudziło mi się..."));
    user.wait(5s);
    EXPECT_FALSE(user.is_open("ewis_asra"));
}

// A hundred operations, each named at the full width of its two description lines, are shown whole.
TEST_F(ToolLabour, AHundredFullWidthOperationsAreShownWhole) {
    QString answer = "nagłówek|x\r\n";
    for (int line = 0; line < 100; ++line) {
        // The running number keeps the hundred operations distinct, and "999" is the widest time,
        // 99.9 hours.
        answer += record({"27", QString::number(1000 + line), "01", "999", "A", "B", "Wymiana przewodów hamulcowych",
                          "osi przedniej po obu stronach pojazd", "SPRAWDZENIE SZCZELNOŚCI UKŁADU",
                          "i odpowietrzenie wg instrukcji"});
    }
    open();
    (site.scratch() / "user" / "epc_wis" / "ww004567.txt").write(encode(answer + "031\r\n"));
    user.wait(1s);
    EXPECT_EQ(user.rows("Grid1"), 100);
    // An empty result means that no text on the form is cut off.
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("full-width");
}

// The dictionary shows a hundred damaged words and their translations whole at their full widths, in the list and in
// the fields under it.
TEST_F(ToolLabour, TheDictionaryShowsFullWidthWordsWhole) {
    for (int entry = 0; entry < 100; ++entry) {
        add<Dict>([&](Dict& row) {
            // 38 characters and a running number keep the words distinct at almost the same width.
            row.tekst_brd = QString("WYMIANA PRZEWODU HAMULCOWEGO ELASTYCZNEG?").left(38) + QString::number(10 + entry);
            row.tekst_pl = QString("WYMIANA PRZEWODU HAMULCOWEGO ELASTYCZNEGO").left(38) + QString::number(10 + entry);
            // Users and times are filled for all three events, so that no column is left empty and
            // passes without being measured.
            std::tie(row.user_rej, row.user_trn, row.user_pop) = std::tuple("WWWW", "WWWW", "WWWW");
            row.time_rej = row.time_trn = row.time_pop = DateTime(Date(2026, 12, 31), 23, 59, 59);
        });
    }
    user.start([this] { screens::ewis_asra(ctx, {.vehicle = 123, .order = order.zlecenie}); });
    user.click("bt_slownik");
    // Stops the test here if the dictionary did not open, as the checks below would otherwise read
    // the labour form.
    ASSERT_EQ(user.window(), "slownik");
    EXPECT_EQ(user.rows("Grid1"), 100);
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("full-width");
}

}  // namespace vuk::test
