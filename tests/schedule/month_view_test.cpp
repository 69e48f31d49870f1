/*
 * Drives the month schedule window with simulated clicks, typing and key presses, and checks its
 * captions, its grid and the rows left in the tables. The fixture stores one account and the
 * schedule settings, then a test either signs in through the login form or passes true to
 * main_grafik and goes straight to the window's controls. Clicks on days pass through the grid's
 * own geometry, and what the grid shows is read back from its month data. Month names and dates in
 * the checks depend on the fixed test moment. One test near the end runs on the sample site's data
 * instead of the fixture's.
 */
#include "kit/site/screen_test.h"
#include "lib/login.h"
#include "lib/work_calendar.h"
#include "schedule/forms/month/month_grid.h"
#include "schema/vuk/grafik.h"
#include "schema/vuk/kody.h"
#include "schema/vuk/prac.h"
#include "schema/vuk/schedul.h"
#include "screens/mainwin.h"
#include "screens/schedule.h"
#include "screens/settings.h"

namespace vuk::test {

namespace {

// Falls on Monday 16 March 2026. The checks rest on that: today + 2 must read "2026.03.18 -
// środa", and one month forward must be April.
const Date today = test_moment.date();

struct MonthView : ScreenTest {
    MonthView() {
        add<Kody>([](Kody& account) {
            account.kod = "JK";
            account.imie = "Jan";
            account.nazwisko = "Kowalski";
            // The table gets the result of stored_password, while open_logged_in types the plain
            // word. The identifier and the password here have to match the ones typed there.
            account.pasword = stored_password("wiosna");
            account.acc_mod = "SR";
        });
        ctx.change_settings(&Settings::grf, [](GrfSettings& grf) { grf.grf_graf = "MECH"; });
    }
    // Clears the user first, so that main_grafik has to go through the login form, then fills in
    // the account that the constructor stored.
    void open_logged_in() {
        ctx.user = {};
        user.start([this] { screens::main_grafik(ctx); });
        user.enter("pole_ident", "JK");
        user.enter("pole_haslo", "wiosna");
    }
    // Looks the grid up on each call, so a test may close and reopen the window between two uses
    // without holding a stale reference.
    schedule::MonthGrid& grid() { return user.find<schedule::MonthGrid>("sh_month"); }
    // The grid itself turns the day into a point, so the day has to be on the grid at that moment.
    // A neighbouring month's day shown there will do, such as 1 April while March is shown.
    void click_day(Date day, Qt::MouseButton button = Qt::LeftButton) {
        user.click_at("sh_month", grid().point_of(day), button);
    }
    // Returns a copy, which does not follow later changes of the grid, so call it again after each
    // action. A day that is not shown gives a default MonthDay.
    schedule::MonthDay cell(Date day) {
        for (const auto& shown : grid().month().days) {
            if (shown.day == day) return shown;
        }
        return {};
    }
};

}  // namespace

TEST_F(MonthView, OpensAfterTheLoginAndBooksAVisitThroughTheDayView) {
    open_logged_in();
    ASSERT_EQ(user.window(), "sched");
    EXPECT_TRUE(ctx.user.logged_in);
    EXPECT_EQ(user.text("lab_tytul"), "GRAFIK  -  A");
    EXPECT_EQ(user.text("lab_mies").trimmed(), "MARZEC");
    // The grid already shows the current month, so there is nothing to go back to. The button
    // becomes usable once another month is shown.
    EXPECT_FALSE(user.usable("bt_dzis"));
    EXPECT_FALSE(user.visible("bt_dr"));
    user.photograph();

    const Date wednesday = today + 2;
    click_day(wednesday);
    EXPECT_EQ(grid().hidden_shadow(), wednesday);
    ASSERT_EQ(user.window(), "pok_rez");
    EXPECT_EQ(user.text("lab_day"), "2026.03.18 - środa");
    user.click("bt_dodaj");
    ASSERT_EQ(user.window(), "new_wizyt");
    // The hour is picked with buttons rather than typed; the stored row must come out as "09:00".
    user.click("bs1");
    user.click("bt_h9");
    user.click("bt_c2");
    user.type("pole_ozn", "KR 5");
    user.type("pole_opis1", "przegląd");
    user.click("bt_zap");
    const auto rows = ctx.table<Schedul>().all();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].data, wednesday);
    EXPECT_EQ(rows[0].godzina, "09:00");

    user.switch_to("sched");
    EXPECT_EQ(cell(wednesday).count, 1);
    // The clicked day stands in hidden_shadow right after the click and must be gone by the end of
    // this wait, so the check for an empty date has to follow it.
    user.wait(std::chrono::milliseconds(600));
    EXPECT_TRUE(grid().hidden_shadow().empty());

    screens::main_grafik(ctx);  // a second start only brings it forward
    EXPECT_EQ(user.focused(), "bt_end");
}

TEST_F(MonthView, MonthsModesAndFreeDays) {
    set_rights("SR");
    user.start([this] { screens::main_grafik(ctx, true); });
    user.click("bt_mies_pl");
    EXPECT_EQ(user.text("lab_mies").trimmed(), "KWIECIEŃ");
    EXPECT_TRUE(user.usable("bt_dzis"));
    user.fill("spn_mies", "13");
    user.press("Tab");
    EXPECT_EQ(grid().month().month, 4);  // no such month: the grid stays
    // Year and month are both filled in before one Tab, which takes the grid from April 2026
    // straight to January 2027. The refused 13 is overwritten on the way.
    user.fill("spn_rok", "2027");
    user.fill("spn_mies", "1");
    user.press("Tab");
    EXPECT_EQ(grid().month().year, 2027);
    // One step back from January 2027 has to wrap round to month 12.
    user.click("bt_mies_mn");
    EXPECT_EQ(grid().month().month, 12);
    user.click("bt_dzis");
    EXPECT_EQ(grid().month().month, 3);

    // A right-click on a day of the next month frees it and turns to that month.
    const Date april_first(2026, 4, 1);
    click_day(april_first, Qt::RightButton);
    EXPECT_EQ(grid().month().month, 4);
    EXPECT_TRUE(cell(april_first).free);
    EXPECT_EQ(ctx.glob_data, april_first);  // the day handed on to the views opened next
    // The grid now shows April, so click_day works out a new point for the same date. The second
    // right-click takes the free mark off again.
    click_day(april_first, Qt::RightButton);
    EXPECT_FALSE(cell(april_first).free);

    user.click("Command5");
    EXPECT_EQ(user.text("lab_tytul"), "C R M");
    EXPECT_EQ(user.text("Command5"), "przełącz na GRAFIK");
    EXPECT_FALSE(user.usable("bt_seek"));
    EXPECT_FALSE(user.visible("bt_gr"));
    user.photograph("crm");
    click_day(today);
    EXPECT_FALSE(user.is_open("pok_rez"));  // the day's CRM tasks, not its reservations
    user.switch_to("sched");
    user.click("Command5");
    EXPECT_TRUE(user.visible("bt_dr"));
    EXPECT_EQ(user.text("bt_pok_day"), "Grafik  - dzisiaj");
    user.click("bt_gr");
    EXPECT_EQ(user.text("lab_tytul"), "GRAFIK  -  B");
    // Leaves March first; otherwise the check after Alt+G could not tell whether the grid came
    // back to the current month or had stayed there.
    user.click("bt_mies_pl");
    user.press("Alt+G");  // the access key outlives the changes of caption
    ASSERT_EQ(user.window(), "pok_rez");
    EXPECT_EQ(user.title(), "Grafik [B] - rezerwacje - mechanicy");
    user.switch_to("sched");
    EXPECT_EQ(grid().month().month, 3);  // back on the current month

    user.click("Command4");
    EXPECT_TRUE(screens::main_window_is_open(ctx));
}

TEST_F(MonthView, OptionsNeedTheirRightAndTheCalendarCheckAsksFirst) {
    // "S" contains neither "D" nor "R", so a left click on Command3 is refused. The calendar check
    // on the right click still runs with these rights.
    set_rights("S");
    user.start([this] { screens::main_grafik(ctx, true); });
    user.click("Command3");
    EXPECT_EQ(user.message().text, "Wymagane uprawnienia 'D'-dyspozytor lub 'R'-recepcja...");
    // The visit ends at 23:10, since 22:40 plus 30 minutes passes 23:00. The check moves it to
    // 21:50, but not before the question is answered with yes.
    const Schedul late = add<Schedul>([](Schedul& row) {
        row.data = today;
        row.pracownik = 1;
        row.godzina = "22:40";
        row.czas = 30;
    });
    user.right_click("Command3");
    EXPECT_EQ(user.answer(false).title, "TEST KALENDARZA");
    // The variable late is a copy from when the row was added; fresh reads the row again, so it
    // shows whether the refusal left the table alone.
    EXPECT_EQ(fresh(late).godzina, "22:40");
    user.right_click("Command3");
    user.answer(true);
    EXPECT_EQ(fresh(late).godzina, "21:50");
}

TEST_F(MonthView, HelpKeepsAnOpenHelpWindowAndPutsTheCursorInItsText) {
    user.start([this] { screens::main_grafik(ctx, true); });
    user.click("Command5");
    user.click("Command2");  // no help in the CRM mode
    EXPECT_FALSE(user.is_open("xol_help"));
    user.click("Command5");

    user.start([this] { screens::xol_help(ctx, "HASLA"); });
    // Takes the cursor out of the help text, so that finding it in pole_info later shows that
    // Command2 put it there.
    user.focus("bt_end");
    user.switch_to("sched");
    user.click("Command2");
    ASSERT_EQ(user.window(), "xol_help");
    EXPECT_EQ(user.text("lab_opis"), "Definiowanie indentyfikatorów i uprawnień");
    EXPECT_EQ(user.focused(), "pole_info");
    // Closes the window that was kept. With no help window in the way, the next click opens the
    // schedule's own help text.
    user.press("Esc");
    user.click("Command2");
    EXPECT_EQ(user.text("lab_opis"), "Grafik planowanych zleceń");
    EXPECT_EQ(user.focused(), "pole_info");
}

TEST_F(MonthView, TheSalesProgramsCrmViewOpensTheActivityPlanOfTheYearShown) {
    set_rights("SR");
    user.start([this] { screens::main_grafik(ctx, true); });
    user.click("Command5");
    EXPECT_FALSE(user.visible("bt_plan"));  // only the vehicle-sales program plans activities
    user.click("Command5");
    user.close();

    // Set after the first window is closed and before main_grafik starts again. Even with this
    // value bt_plan stays hidden until the CRM mode is switched on.
    ctx.glob_sys = "JAQ";
    user.start([this] { screens::main_grafik(ctx, true); });
    EXPECT_FALSE(user.visible("bt_plan"));
    user.click("Command5");
    user.fill("spn_rok", "2027");
    user.press("Tab");
    user.click("bt_plan");
    ASSERT_EQ(user.window(), "plan_obrs");
    EXPECT_EQ(user.title(), "Planowana aktywność pracowników - rok: 2027");
}
TEST_F(MonthView, PrintsTheMechanicsHoursOfTheMonth) {
    set_rights("SR");
    user.start([this] { screens::main_grafik(ctx, true); });
    // bt_dr is hidden in a newly opened window and appears after a switch to CRM and back, hence
    // the two clicks.
    user.click("Command5");
    user.click("Command5");
    user.click("bt_dr");
    EXPECT_EQ(user.message().text, "Żaden mechanik nie ma wpisanych godzin pracy na ten miesiąc...");

    add<Prac>([](Prac& employee) {
        employee.kod = 7;
        employee.nazwisko = "Kowal";
        employee.imie = "Jan";
    });
    add<Prac>([](Prac& employee) { employee.kod = 8; });  // at no workstation
    add<Prac>([](Prac& employee) {
        employee.kod = 9;
        employee.nazwisko = "Nowicki";
        employee.imie = "Piotr";
    });
    // Links workstations to employees: the index is the workstation, the value the employee's
    // code. The hours below are stored under workstations 3 and 4, and the print has to follow
    // this link to show codes 7 and 9.
    ctx.change_settings(&Settings::grf, [](GrfSettings& grf) { grf.grf_nrp[3] = 7, grf.grf_nrp[4] = 9; });
    // Covers Monday 16 to Friday 20 March. Workstation 3 works 510 minutes from 07:00, which gives
    // the "07:00 15:30" looked for in the print. Workstation 4 changes shift after two days, from
    // 08:00-16:00 to 12:00-20:00.
    for (int day = 0; day < 5; ++day) {
        add<Grafik>([&](Grafik& hours) {
            hours.data = today + day;
            hours.pracownik = 3;
            hours.godzina = "07:00";
            hours.czas = 510;
        });
        add<Grafik>([&](Grafik& hours) {
            hours.data = today + day;
            hours.pracownik = 4;
            hours.godzina = day < 2 ? "08:00" : "12:00";
            hours.czas = 480;
        });
    }
    user.click("bt_dr");
    const Print& print = prints.last();
    EXPECT_EQ(print.layout, "grafm");
    EXPECT_TRUE(print.text.contains("[0007] Kowal Jan")) << print.text.toStdString();
    EXPECT_TRUE(print.text.contains("07:00 15:30")) << print.text.toStdString();
    EXPECT_TRUE(print.text.contains("MARZEC 2026"));
    EXPECT_TRUE(print.text.contains("[0009] Nowicki Piotr")) << print.text.toStdString();
}

}  // namespace vuk::test

#include "kit/sample/sample_site.h"

namespace vuk::test {

using SampleMonthView = WithUser<SampleSiteTest>;

TEST_F(SampleMonthView, TheSampleWorkshopsMonth) {
    set_rights("R");
    user.start([&] { screens::main_grafik(ctx, true); });
    const auto& month = user.find<schedule::MonthGrid>("sh_month").month();
    // The sum is only required to be above zero, so visits can be added to the sample data without
    // touching this test.
    int visits = 0;
    for (const auto& day : month.days) visits += day.count;
    EXPECT_GT(visits, 0);
    user.photograph("przyklad");

    // In the CRM mode the same count field of a day holds its tasks, so the sum is taken again
    // from the month as it is now.
    user.click("Command5");
    int tasks = 0;
    for (const auto& day : user.find<schedule::MonthGrid>("sh_month").month().days) tasks += day.count;
    EXPECT_GT(tasks, 0);
    user.photograph("przyklad-crm");
}

TEST_F(MonthView, TooltipsStayShownUntilThePointerLeaves) {
    user.start([this] { screens::main_grafik(ctx, true); });
    // Qt's own tooltips go after about ten seconds; these stay while the pointer rests on the control.
    for (const QString control : {"Command3", "bt_seek", "bt_szukaj", "lab_szukaj"}) {
        EXPECT_GE(user.find<QWidget>(control).toolTipDuration(), 3600 * 1000) << control.toStdString();
    }
}

}  // namespace vuk::test
