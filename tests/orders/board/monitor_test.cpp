// The monitor, on the sample site's open orders.
#include <QSpinBox>

#include "orders/rules/board/monitor.h"

#include "kit/sample/sample_site.h"
#include "kit/site/rows.h"
#include "kit/site/screen_test.h"
#include "schema/vuk/prac.h"
#include "screens/orders.h"

namespace vuk::test {

namespace {

using namespace orders::board;
using testing::ElementsAre;

// Opens the board and clicks through to the monitor before each test, so a test body starts with
// the monitor in front, showing the stays. Anything that must be in place before the monitor opens
// can't be set up in a test body.
class MonitorTest : public WithUser<SampleSiteTest> {
public:
    MonitorTest() {
        show_page(screens::board_page(ctx));
        user.click("bt_mon");
    }

    /// Each order's type and time.
    QStringList cell(const QString& name) const { return user.column(name, "Typ/Czas"); }
    // Takes two clicks on the same button, counted from the view of stays that the constructor
    // leaves open.
    void show_deadlines() {
        user.click("bt_zkr");
        user.click("bt_zkr");
    }
};

// From 8, 24, 72: a typed limit is raised to at least twice the one below it, so 10 in second
// place becomes 16 and 40 in third becomes 48; the first is never under 2. A limit above gives way
// only when the new one reaches it: 30 turns 24 into 60, yet 72 stays, being above 60. Typing 50
// pushes both, to 100 and 200, and 600 stops them at 999.
TEST(BandLimitsTest, KeepApart) {
    const struct {
        int index, typed;
        std::array<int, 3> expected;
    } cases[] = {{0, 1, {2, 24, 72}},   {1, 10, {8, 16, 72}},    {2, 40, {8, 24, 48}},
                 {0, 30, {30, 60, 72}}, {0, 50, {50, 100, 200}}, {0, 600, {600, 999, 999}}};
    for (const auto& [index, typed, expected] : cases) {
        // Each case starts from fresh limits, so no case builds on the one before it.
        BandLimits limits{{8, 24, 72}};
        limits.set(index, typed);
        EXPECT_EQ(limits.values, expected) << typed;
    }
}

TEST_F(MonitorTest, BandsTheStayAndSavesItsLimitsOnlyWithThePeriod) {
    const auto paper = [&] { return user.find<QWidget>("g2_1").window()->palette().color(QPalette::Window); };
    EXPECT_EQ(paper(), QColor(240, 240, 240));
    // The stay's title says "teraz" until its clock first ticks, and then the time.
    EXPECT_EQ(user.title(), "Struktura czasu pobytu (od momentu otwarcia zlecenia do teraz)");
    user.wait(1s);
    EXPECT_EQ(user.title(), "Struktura czasu pobytu (od momentu otwarcia zlecenia do " + ctx.today().text() + " " +
                                ctx.now().hhmm() + ")");
    // Rows run from the longest stay down, and a stay shown as 24.0 still counts in the band that
    // ends at 24.
    EXPECT_THAT(cell("g2_1"), ElementsAre("C 24.0", "P 20.0", "P 10.0"));
    EXPECT_EQ(user.cell("g2_1", 2, "Start") + "|" + user.cell("g2_1", 2, "Stop"), "  .  .|  .  .");
    EXPECT_EQ(user.text("bt_1"), "     0") << "a foreman's number stands right-aligned in six characters";
    EXPECT_THAT(cell("g3_1"), ElementsAre("G 50.0", "B 49.0", "P 26.0"));
    EXPECT_EQ(user.text("p3_1") + user.text("c3_1") + user.text("c4_1"), "P - 1G - 1");
    user.photograph();

    // 48 is exactly twice the second limit, 24, so it is taken as typed. The stays of 50.0 and
    // 49.0 then pass from the third band to the fourth.
    user.fill("sp3", "48");
    user.wait(2s);
    EXPECT_THAT(cell("g4_1"), ElementsAre("P 98.0", "G 50.0", "B 49.0"));
    // The lists already follow the new limit, but the stored settings keep 72 until Command2 is
    // clicked.
    EXPECT_EQ(ctx.stored_settings(&Settings::mon).mon_sp[3], 72);
    user.click("Command2");
    EXPECT_EQ(ctx.stored_settings(&Settings::mon).mon_sp[3], 48);
    EXPECT_EQ(ctx.stored_settings(&Settings::mon).mon_int, 6);

    ctx.settings.mst.mst_[1] = 12;
    // Choosing one foreman filters the lists: the fourth band goes from three rows to none, and
    // the same three must return with bt_c.
    user.click("bt_1");
    EXPECT_THAT(cell("g4_1"), ElementsAre());
    // Drawn in the colours given, not in the style's lighter shades of them.
    const auto button = [&](const QString& name) { return user.face(name); };
    EXPECT_EQ(std::tuple(button("bt_1"), button("bt_2")), std::tuple(QColor(0, 255, 0), QColor(240, 240, 240)));
    // The button that brings every foreman back bears no caption.
    EXPECT_EQ(user.text("bt_c"), "");
    user.click("bt_c");
    EXPECT_THAT(cell("g4_1"), ElementsAre("P 98.0", "G 50.0", "B 49.0"));
    EXPECT_EQ(button("bt_1"), QColor(240, 240, 240));

    // Pressed again, the board's button only takes the user to the open monitor's "Koniec".
    user.switch_to("board");
    user.click("bt_mon");
    EXPECT_EQ(std::tuple(user.window(), user.focused()), std::tuple("monit", "bt_end"));
}

TEST_F(MonitorTest, TakesALimitOnlyOnceItIsWhole) {
    const auto& limit = user.find<QSpinBox>("sp3");
    EXPECT_EQ(std::tuple(limit.minimum(), limit.maximum(), limit.singleStep()), std::tuple(0, 999, 2));
    const auto limits = [&] { return user.text("sp1") + " " + user.text("sp2") + " " + user.text("sp3"); };
    // The "1" of "150" alone would be raised to twice the second limit.
    user.type("sp3", "150");
    // The field already reads 150 while the label still names 72: the label shows which limit is
    // in force, and leaving the field puts the typed one there.
    EXPECT_EQ(std::tuple(limits(), user.text("lsp")), std::tuple("8 24 150", ">72 h"));
    user.press("Tab");
    EXPECT_EQ(std::tuple(limits(), user.text("lsp")), std::tuple("8 24 150", ">150 h"));
    // Return settles a limit just as Tab does. 50 is above twice 8 and below 150, so neither
    // neighbour moves.
    user.type("sp2", "50");
    user.press("Return");
    EXPECT_EQ(limits(), "8 50 150");
    user.focus("sp3");
    user.press("Up");
    EXPECT_EQ(std::tuple(limits(), user.text("lsp")), std::tuple("8 50 152", ">152 h"))
        << "an arrow's step counts at once";
    // With limits 50 and 152, the stay of 98.0 comes down from the fourth band and 49.0 drops out
    // of the third.
    user.wait(2s);
    EXPECT_THAT(cell("g3_1"), ElementsAre("P 98.0", "G 50.0"));
}

TEST_F(MonitorTest, SoundsTheAlarmUntilAStatusIsDeclared) {
    show_deadlines();
    EXPECT_THAT(cell("g1_1"), ElementsAre("P -15"));
    EXPECT_THAT(cell("g3_1"), ElementsAre("P -30", "G 80"));
    user.photograph("terminy");
    // The marks of the bands' colours are rounded.
    const QWidget& shape = user.find<QWidget>("sh1");
    // Grabs the mark's rectangle out of the whole window, so that its corners show what lies
    // behind the mark.
    const QImage mark = shape.window()->grab({shape.mapTo(shape.window(), QPoint()), shape.size()}).toImage();
    EXPECT_EQ(mark.pixelColor(mark.width() / 2, mark.height() / 2), QColor(255, 0, 0));
    EXPECT_NE(mark.pixelColor(0, 0), QColor(255, 0, 0));
    // The first list hides with a beep at 3 s and the second 100 ms later, which makes two beeps.
    user.wait(3100ms);
    EXPECT_EQ(desktop.beeps, 2);
    EXPECT_FALSE(user.visible("g1_1"));
    // Behind the first station's lists of the first bands stand the "!", and a "<" before each limit.
    EXPECT_EQ(user.text("Label4") + user.text("Label12") + user.text("Label1"), "!!<");
    EXPECT_TRUE(user.visible("Label4"));
    // Lets the hidden lists come back, as the next step double-clicks a row in one of them.
    user.wait(600ms);

    const auto window_has = [&](const QString& control, Qt::WindowType hint) {
        return user.find<QWidget>(control).window()->windowFlags().testFlag(hint);
    };
    user.double_click_row("g1_1", 0);
    user.photograph();
    EXPECT_FALSE(window_has("Grid1", Qt::WindowCloseButtonHint) || window_has("Grid1", Qt::WindowMinimizeButtonHint));
    user.double_click_row("Grid1", 0);
    user.photograph();
    EXPECT_FALSE(window_has("bt_120", Qt::WindowCloseButtonHint));
    user.click("bt_120");
    user.click("bt_opoz");
    EXPECT_EQ(user.cell("Grid1", 0, "Opóźn."), "120");
    // Nothing is clicked here: the list of the band gives way to the monitor by itself. The wait
    // also passes a full minute, so the order at -15 reads -16, now in the fourth band because a
    // delay was declared.
    user.wait(61s);
    EXPECT_EQ(user.window(), "monit");
    EXPECT_THAT(cell("g1_1"), ElementsAre());
    EXPECT_THAT(cell("g4_1"), testing::Contains("P -16"));
}

TEST_F(MonitorTest, KeepsTheDayItsDeadlinesWereShownFor) {
    // Must come before the deadlines are shown, since the title takes its day then. Fifteen
    // minutes from 23:50 lead to 00:05 of the next year.
    ctx.clock.set(DateTime(Date(2026, 12, 31), 23, 50));
    show_deadlines();
    user.wait(std::chrono::minutes(15));
    EXPECT_EQ(ctx.today(), Date(2027, 1, 1));
    EXPECT_EQ(user.title(), "TERMINY WYDANIA POJAZDU (w dniu dzisiejszym: 2026.12.31)");
}

TEST_F(MonitorTest, HidesTheAlarmedListsOneByOneWithABeepEach) {
    show_deadlines();
    const auto shown = [&] { return std::tuple(user.visible("g1_1"), user.visible("g2_1"), desktop.beeps); };
    user.wait(3s);
    EXPECT_EQ(shown(), std::tuple(false, true, 1));
    user.wait(100ms);
    EXPECT_EQ(shown(), std::tuple(false, false, 2));
    // Half a second after the last one's pause.
    user.wait(550ms);
    // The lists return together 600 ms after the second beep: its own 100 ms pause, then the half
    // second.
    EXPECT_EQ(shown(), std::tuple(false, false, 2));
    user.wait(50ms);
    EXPECT_EQ(shown(), std::tuple(true, true, 2));
    user.wait(5s);
    // One list hidden and one beep more: the next round is caught in the 100 ms between its two
    // lists.
    EXPECT_EQ(shown(), std::tuple(false, true, 3));
}

TEST_F(MonitorTest, ShowsALongStayInFiveCharacters) {
    // 50 days are 1200 hours, so the stay of 98.0 becomes 1298. With its decimal it would take six
    // characters, so the decimal is dropped.
    ctx.clock.advance(50 * 24 * 3600);
    user.click("bt_c");
    EXPECT_THAT(cell("g4_1"), testing::Contains("P 1298"));
}

TEST_F(MonitorTest, ListsABandOfOneStationAndRewritesOnlyItsMinutesLeft) {
    show_deadlines();
    // Order 9 is outside the list opened next; its 5 is a marker that would be overwritten if the
    // minutes were rewritten for more than the listed orders.
    const Zlecenia elsewhere = change(find_order(ctx, 9).value(), [](Zlecenia& row) { row.czas_tmp = 5; });
    user.double_click_row("g1_1", 0);
    EXPECT_EQ(user.rows("Grid1"), 1);
    EXPECT_EQ(fresh(elsewhere).czas_tmp, 5);
}

TEST_F(MonitorTest, NamesNoTypeForAnEstimate) {
    show_deadlines();
    user.double_click_row("g1_1", 0);
    // Changed while the list is already open, so the form opened next has to show the order as it
    // now stands.
    change(find_order(ctx, user.cell("Grid1", 0, "Zlecenie").toInt()).value(),
           [](Zlecenia& row) { row.typ_zlec = OrderType::Estimate; });
    user.double_click_row("Grid1", 0);
    EXPECT_EQ(user.text("lab_typ"), "");
}

// Showing a status in the list that the table refused would report a failure as success.
TEST_F(MonitorTest, DoesNotShowAStatusThatWasNotStored) {
    show_deadlines();
    user.double_click_row("g1_1", 0);
    const int number = user.cell("Grid1", 0, "Zlecenie").toInt();
    user.double_click_row("Grid1", 0);
    // Changes the stored order behind the open form, which is what makes the table refuse the
    // status.
    change(find_order(ctx, number).value(), [](Zlecenia& row) { row.status = "Z"; });
    user.click("bt_powazne");
    EXPECT_EQ(user.message().title, "Nic nie zapisano");
    user.press("Esc");
    EXPECT_EQ(user.cell("Grid1", 0, "Opóźn."), "0") << "no status, as before";
}

// The list of a band and an order's deadline status show whole a large site's order: a full-width vehicle, buyer,
// contact and adviser, and number 999999.
TEST_F(MonitorTest, ShowsALargeSitesOrderWhole) {
    show_deadlines();
    user.double_click_row("g1_1", 0);
    const Zlecenia listed = find_order(ctx, user.cell("Grid1", 0, "Zlecenie").toInt()).value();
    user.click("bt_end");
    add_full_width_client(*this, 999998);
    add<Prac>([](Prac& adviser) {
        adviser.kod = 999999;
        // The surname has 32 characters and the first names 31; both are cut to 30.
        adviser.nazwisko = QString("Brzęczyszczykiewicz-Wielkopolski").left(30);
        adviser.imie = QString("Grzegorz Przemysław Maksymilian").left(30);
    });
    change(find_vehicle(ctx, listed.pozycja).value(), [](Main& card) {
        std::tie(card.marka, card.model, card.wersja) =
            std::tuple("MERCEDES-BENZ TRUCKS", "SPRINTER 519 CDI 4X4", "FURGON WYSOKI DŁUGI 3.5T 190KM AUTOMAT 4");
        std::tie(card.nr_rej_pl, card.nr_nadwoz) = std::tuple("WPI 12345 ABCDE", "WDB9066331S123456789");
    });
    change(listed, [](Zlecenia& row) {
        // The buyer and adviser numbers must match the client and adviser added above.
        row.zlecenie = 999999, row.nabywca = 999998, row.mechanik = 999999;
        row.osoba = "Wiśniewska-Kowalczyk Małgorzata Przybyszewska-Nowa";
        row.tel_osoba = "+48 61 123 45 67 wew. 1234";
    });
    user.double_click_row("g1_1", 0);
    // Stops the test if the first row is another order, as the checks below would then measure
    // ordinary texts.
    ASSERT_EQ(user.cell("Grid1", 0, "Zlecenie"), "999999");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("full-width");
    user.double_click_row("Grid1", 0);
    ASSERT_EQ(user.window(), "monit_in");
    expect_whole(user.front_form());
    user.photograph("full-width");
    user.close();
    user.click("bt_end");
    // The monitor's own lists, shown again for the order as it now stands.
    show_deadlines();
    show_deadlines();
    ASSERT_EQ(user.window(), "monit");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("full-width");
}

}  // namespace

}  // namespace vuk::test
