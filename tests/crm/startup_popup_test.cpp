/*
 * Fills the task table with tasks due around one fixed day, opens the start-up list of employee 7
 * and reads back its grid, printout and spreadsheet. The fixture's task() writes a row and open()
 * starts the window, so a test adds its rows first. The other tests cover an unwritable file, an
 * empty list and the way on to the agenda.
 */
#include <QAbstractItemView>

#include "kit/site/screen_test.h"
#include "platform/formats/excel.h"
#include "screens/jaq.h"

namespace vuk::test {

namespace {

struct StartupPopup : ScreenTest {
    const Date today = ctx.today();

    // The responsible employee and the one who took the task are separate fields. The text carries
    // the due date.
    Crm task(const QString& status, Date due, int responsible, int taker = 0) {
        return add<Crm>([&](Crm& row) {
            row.status = status, row.termin = due, row.termin_g = "09:00", row.pracownik = responsible;
            row.prac_akt = taker, row.tresc = "zadanie z " + due.text(), row.em_osoba = "anna@example.com";
            row.zgoda = "T", row.zgoda_2 = "N", row.komentarz = "uwaga";
            row.kontrahent = 12, row.ktr_opis = "Transport Drogowy Wiśniewski Sp. z o.o.", row.osoba = "Anna Nowak";
            row.tel_osoba = "600 100 200", row.kat_opis = "kontakt po naprawie", row.przeznacz = "VUK";
            // Registered a week before the due date or before today, whichever is earlier. A task
            // due in 365 days gets today - 7, never a date still to come.
            row.time_rej = DateTime(std::min(due, today) - 7, 8);
            row.prac_opis = responsible == 7 ? "Ewa Lis" : "Piotr Wójcik";
        });
    }
    void open() {
        user.start([this] { screens::zadania(ctx, 7); });
    }
};

}  // namespace

TEST_F(StartupPopup, ListsOpenTasksOfTwoYearsAndThoseHeHasInProgress) {
    task("NEW", today - 730, 7);
    task("NEW", today - 731, 7);
    task("NEW", today + 365, 7);
    task("NEW", today, 0);  // for everyone: not his
    // Once in progress a task belongs to whoever took it: responsible 3 with taker 7 is listed,
    // responsible 7 with taker 3 is not.
    task("AKT", today, 3, 7);
    task("AKT", today, 7, 3);
    open();
    EXPECT_EQ(user.title(), "Zadania do wykonania dla: [7]");
    // The row in progress comes last although it is due before the second one, so the order is not
    // by date alone.
    EXPECT_EQ(user.column("grid_zadania", "termin"),
              (QStringList{(today - 730).text(), (today + 365).text(), today.text()}));
    EXPECT_FALSE(user.visible("lab_brak"));
    EXPECT_EQ(user.painted("grid_zadania", 1), QColor(0, 255, 0));  // due next year, painted as it is
    EXPECT_EQ(user.painted("grid_zadania", 2), QColor(0, 255, 255));
    const auto& grid = user.find<ui::GridView>("grid_zadania");  // a client's name is shown whole
    for (int column = 0; column < grid.column_count(); ++column)
        EXPECT_EQ(grid.cell_tooltip(0, column), "") << grid.captions()[column].toStdString() << " is cut";
    user.photograph();
}

TEST_F(StartupPopup, PrintsTheChosenPeriodsAndWritesThemToASheet) {
    for (int days : {-366, -365, -1, 0, 6, 7}) task("NEW", today + days, 7);
    open();
    user.click("bt_drukuj");  // today and the next six days
    EXPECT_EQ(user.message().text, "Wygenerowano plik: " + ctx.path("c:\\zadania_7").shown());
    const auto sheet = formats::read_excel(ctx.path("c:\\zadania_7.xls")).at(0);
    // The heading and the tasks due in 0 and 6 days; day 7 is already outside.
    ASSERT_EQ(sheet.rows.size(), 3U);
    EXPECT_EQ(sheet.rows[0].size(), 25U);
    EXPECT_EQ(sheet.rows[1][2].text(), (today + 6).text());  // latest first
    EXPECT_EQ(sheet.rows[1][12].text() + sheet.rows[1][17].text() + sheet.rows[1][18].text() + sheet.rows[1][24].text(),
              "anna@example.comTNuwaga");
    EXPECT_EQ(prints.layouts(), QStringList{"crm_druk"});
    EXPECT_TRUE(
        prints.last().text.contains("[12] Transport Drogowy Wiśniewski Sp. z o.o. Anna Nowak tel. 600 100 200 "
                                    "kontakt po naprawie"));

    user.click("ch_dzis"), user.click("ch_tydz"), user.click("ch_przet");
    user.click("bt_drukuj");
    user.message();
    EXPECT_EQ(formats::read_excel(ctx.path("c:\\zadania_7.xls")).at(0).rows.size(), 3U);  // -365 and -1
    // Lifts the one-year limit on overdue tasks: -366 joins -365 and -1, which with the heading
    // makes four rows. Day 7 stays out, as the empty print after ch_przet shows.
    user.click("ch_12m");
    user.click("bt_drukuj");
    user.message();
    EXPECT_EQ(formats::read_excel(ctx.path("c:\\zadania_7.xls")).at(0).rows.size(), 4U);
    user.click("ch_przet");
    user.click("bt_drukuj");
    EXPECT_EQ(user.message().text, "Nie ma nic do drukowania...");
}

// Said nothing of, a sheet that was not written would pass for one that was: an obvious fault (a failure unseen).
TEST_F(StartupPopup, AFileThatCannotBeWrittenIsReportedAsSuch) {
    task("NEW", today, 7);
    ctx.user.has_folder = "c:\\zablokowany";
    // A plain file stands under the folder's name, so nothing can be created beneath it.
    ctx.path("c:\\zablokowany").write("a file where the folder should be");
    open();
    user.click("bt_drukuj");
    EXPECT_TRUE(user.message().text.startsWith(
        "Nie mogę zapisać pliku: " + ctx.path("c:\\zablokowany\\zadania_7.xls").shown() + "\r"));
}

TEST_F(StartupPopup, WithNothingToDoItSaysSoAndCloses) {
    open();
    EXPECT_TRUE(user.visible("lab_brak"));
    EXPECT_EQ(user.find<QAbstractItemView>("grid_zadania").model()->columnCount(), 0);  // set up only for tasks
    // No button is pressed; the window has to go by itself.
    user.wait(3s);
    EXPECT_FALSE(user.is_open("zadania"));
}

TEST_F(StartupPopup, LeadsToTheAgenda) {
    task("NEW", today, 7);
    open();
    user.click("bt_grafik");
    EXPECT_EQ(user.window(), "crm_old");
}

}  // namespace vuk::test
