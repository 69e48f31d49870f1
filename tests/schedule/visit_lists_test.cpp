/*
 * Checks what staff read about a day and about a vehicle: the day's note, the list of its bookings
 * with their history, and the search for planned visits by registration. The rule tests call the
 * schedule functions directly, while the window tests type and click in the screens and read back
 * the grid, its colours and the printed layouts. Both work on rows made by one booking helper,
 * which puts them on a fixed Tuesday, the day after the test clock's date.
 */
#include "schedule/rules/visit_lists.h"

#include "kit/site/screen_test.h"
#include "platform/ui/grid_view.h"
#include "schedule/rules/day_actions.h"
#include "schedule/rules/day_notes.h"
#include "screens/schedule.h"

namespace vuk::test {

namespace {

using namespace schedule;

const Date tuesday(2026, 3, 17);

struct VisitLists : ScreenTest {
    // Returns the stored row, so that a test can pass it to change() for a value the parameters do
    // not cover, such as another date or a long description. The registration and cancellation
    // times are fixed because the history text is compared word for word.
    Schedul booking(int place, const QString& start, int minutes, bool cancelled = false,
                    const QString& registration = "WPR1234") {
        return add<Schedul>([&](Schedul& row) {
            row.data = tuesday;
            row.godzina = start;
            row.czas = minutes;
            row.pracownik = place;
            row.oznaczenie = registration;
            row.kln_opis = "Jan Kowalski";
            row.opis = "przegląd";
            row.poj_opis = "Opel Astra 1.6";
            row.time_rej = DateTime(Date(2026, 3, 10), 9, 0);
            row.user_rej = admin_login;
            if (cancelled) {
                row.time_sks = DateTime(Date(2026, 3, 12), 11, 30);
                row.user_sks = "XYZ";
            }
        });
    }
};

}  // namespace

TEST_F(VisitLists, KeepADaysNote) {
    // A note of nothing but white space is not stored.
    save_day_note(ctx, tuesday, false, " \n\t");
    EXPECT_FALSE(day_note(ctx, tuesday));
    save_day_note(ctx, tuesday, false, "dostawa opon\nszkolenie o 14:00");
    EXPECT_EQ(day_note(ctx, tuesday)->info, "dostawa opon\nszkolenie o 14:00");

    // Two workstations that both began a day without a note keep both texts: a second row of the day would never be
    // read, an obvious fault (lost data).
    save_day_note(second_workstation().ctx, tuesday, false, "awaria podnośnika");
    EXPECT_EQ(day_note(ctx, tuesday)->info, "dostawa opon\nszkolenie o 14:00\nawaria podnośnika");
    save_day_note(ctx, tuesday, true, "tylko to");
    EXPECT_EQ(day_note(ctx, tuesday)->info, "tylko to");
    // Emptying an existing note removes it, so the day reads as one without a note rather than one
    // with a blank text.
    save_day_note(ctx, tuesday, true, "");
    EXPECT_FALSE(day_note(ctx, tuesday));
    EXPECT_EQ(day_note_caption(tuesday), "2026.03.17 - wtorek");
}

TEST_F(VisitLists, ListADaysBookingsAtTheChosenPlaces) {
    booking(45, "08:00", 90);
    booking(46, "09:00", 45, true);
    booking(1017, "09:00", 20);
    booking(3, "10:00", 20);
    // Of the four bookings, places 45 and 46 belong to the chosen group, while 1017 and 3 do not.
    // The cancelled one at 46 is missing from bookings but still told in the history.
    const DayList list = day_list(ctx, tuesday, place_filter(all_places(3)));
    ASSERT_EQ(list.bookings.size(), 1u);
    EXPECT_EQ(list.bookings[0].pracownik, 45);
    EXPECT_TRUE(list.any);
    const QStringList lines = list.history.split("\n");
    // Minutes become hours with one decimal: 90 / 60 gives 1.5, and the 45 minutes further down
    // give 0.75, shown as 0.8.
    EXPECT_EQ(lines[0], "08:00  planowany czas: 1.5 h  [45] " + ctx.settings.grf.grf_naz[45]);
    EXPECT_EQ(lines[2], QString(80, u' ') + "Klient: WPR1234      Jan Kowalski");
    EXPECT_EQ(lines[8], "Zarejestrowano: 2026.03.10 09:00:00  Adam Nowak");
    EXPECT_TRUE(list.history.contains("S K A S O W A N O\n09:00  planowany czas: 0.8 h  [46]"));
    // The line ends right after the time: no name follows for the login XYZ, whereas the
    // registering login above is shown as a full name.
    EXPECT_TRUE(list.history.contains("\nSkasowano: 2026.03.12 11:30:00\n"));
    EXPECT_FALSE(list.history.contains("[1017]"));

    const DayList cancelled_only = day_list(ctx, tuesday, place_filter({46}));
    EXPECT_TRUE(cancelled_only.bookings.empty());
    // any also counts cancelled bookings, so a day with nothing but a cancelled visit differs from
    // an empty one, as place 47 shows.
    EXPECT_TRUE(cancelled_only.any);
    EXPECT_FALSE(day_list(ctx, tuesday, place_filter({47})).any);
}

TEST_F(VisitLists, ShowTheListWindow) {
    booking(1, "08:00", 90);
    booking(2, "09:00", 60);
    user.start([&] { screens::lista_wizyt(ctx, tuesday, "A"); });
    EXPECT_EQ(user.rows("Grid1"), 2);
    // The button is a switch: the first click narrows the list to place 2 and turns the button
    // green, the second brings the full list back.
    user.click("bt_s2");
    EXPECT_EQ(user.column("Grid1", "Stanow."), QStringList{"2"});
    EXPECT_EQ(user.face("bt_s2"), QColor(0, 255, 0));
    EXPECT_EQ(user.face("bt_s1"), QColor(224, 223, 227));
    user.click("bt_s2");
    EXPECT_EQ(user.rows("Grid1"), 2);
    EXPECT_EQ(user.current("Grid1", "Stanow."), "1");  // each rebuild starts at the first row
    user.photograph();
    // Cleared first, so that the date found afterwards must have been set by the print button.
    ctx.glob_data = {};
    user.click("bt_dr");
    EXPECT_EQ(prints.layouts(), QStringList{"graf_drk"});
    EXPECT_EQ(ctx.glob_data, tuesday);
    user.press("Esc");
}

TEST_F(VisitLists, FindPlannedVisitsByRegistration) {
    booking(1, "08:00", 90, false, "WPR1234");
    booking(2, "09:00", 60, true, "WPR1299");
    booking(3, "09:00", 60, false, "WX11");
    user.start([&] { screens::pok_zaps(ctx); });
    user.type("pole_seek", "w");
    // The lower-case letter finds marks in capitals, and the cancelled WPR1299 is listed with the
    // others.
    EXPECT_EQ(user.rows("Grid1"), 3);
    user.click_row("Grid1", 2);
    user.type("pole_seek", "wpr12");
    EXPECT_EQ(user.column("Grid1", "Oznaczenie"), (QStringList{"WPR1234", "WPR1299"}));
    // Row 2 was current before the search narrowed to two rows; the new list starts at its first
    // row.
    EXPECT_EQ(user.current("Grid1", "Oznaczenie"), "WPR1234");
    user.photograph();
    user.click("bt_drk");
    EXPECT_EQ(prints.layouts(), QStringList{"zaps_drk"});
    EXPECT_TRUE(prints.last().text.contains("WPR1234 2026.03.17 08:00 90 Opel Astra 1.6 przegląd"));
    user.type("pole_seek", "");
    // An empty search lists nothing, not every planned visit.
    EXPECT_EQ(user.rows("Grid1"), 0);

    // Yesterday grey, today green, later days red, in exactly these colours.
    for (const int days : {-1, 0}) {
        // The helper books on Tuesday the 17th, so each row is then moved to the 15th or the 16th,
        // the test clock's yesterday and today.
        const Schedul row = booking(4, "10:00", 30, false, "KR55");
        change(row, [&](Schedul& r) { r.data = test_moment.date() + days; });
    }
    user.type("pole_seek", "kr55");
    ASSERT_EQ(user.column("Grid1", "Data"), (QStringList{"2026.03.15", "2026.03.16"}));
    user.type("pole_seek", "w");
    // Each colour below is read from a row other than the current one, which is why a click on
    // another row comes before each check.
    user.click_row("Grid1", 2);
    EXPECT_EQ(user.painted("Grid1", 0), QColor(255, 0, 0));
    user.type("pole_seek", "kr55");
    user.click_row("Grid1", 1);
    EXPECT_EQ(user.painted("Grid1", 0), QColor(240, 240, 240));
    user.click_row("Grid1", 0);
    EXPECT_EQ(user.painted("Grid1", 1), QColor(0, 255, 0));
    user.type("pole_seek", "wpr12");
    user.click_row("Grid1", 1);
    user.press("Esc");  // from the list as from the field
    EXPECT_FALSE(user.is_open("pok_zaps"));
}

}  // namespace vuk::test
namespace vuk::test {

TEST_F(VisitLists, ShowTheLongestDescriptionsWhole) {
    const Schedul row = booking(1, "08:00", 90);
    change(row, [](Schedul& r) {
        // Eighteen characters fourteen times make 252, cut to 250; the remark's fourteen
        // characters eighteen times make 252 as well. With forty wide capitals as the client's
        // name, cut_texts must still find nothing clipped in either window.
        r.opis = QString("Wymiana rozrządu, ").repeated(14).left(250);
        r.uwagi = QString("Klient czeka; ").repeated(18).left(250);
        r.kln_opis = QString(40, u'W');
    });
    user.start([&] { screens::lista_wizyt(ctx, tuesday, "A"); });
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.close();
    user.start([&] { screens::pok_zaps(ctx); });
    user.type("pole_seek", "wpr");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
}

TEST_F(VisitLists, PlannedVisitsShowNoColumnsUntilAMarkIsFound) {
    booking(1, "08:00", 90, false, "WPR1234");
    user.start([&] { screens::pok_zaps(ctx); });
    const auto shown_columns = [&] {
        const auto& view = user.find<ui::GridView>("Grid1");
        QStringList shown;
        // Reads the captions of the columns left visible, since a hidden column still counts in
        // column_count().
        for (int column = 0; column < view.column_count(); ++column)
            if (!view.isColumnHidden(column)) shown << view.captions()[column];
        return shown;
    };
    EXPECT_EQ(shown_columns(), QStringList());
    user.type("pole_seek", "wpr");
    EXPECT_EQ(shown_columns().size(), 10);
    user.type("pole_seek", "wx");  // no mark begins so
    EXPECT_EQ(shown_columns(), QStringList());
    // Brings the columns back first, so that clearing the field has something to hide.
    user.type("pole_seek", "w");
    user.type("pole_seek", "");
    EXPECT_EQ(shown_columns(), QStringList());
}

}  // namespace vuk::test

namespace vuk::test {

// The search takes a mark of ten of the widest capitals whole, the list stands on the lists' background, and the
// window has only its print button: Esc closes it.
TEST_F(VisitLists, PlannedVisitsShowATenCapitalMarkOnTheListsBackground) {
    ctx.change_settings(&Settings::std_, [](StdSettings& std) { std.std_bcol = rgb(255, 255, 160); });
    booking(1, "08:00", 90, false, "WWWWWWWWWW");
    user.start([&] { screens::pok_zaps(ctx); });
    // Twelve letters are typed, and the field keeps ten of them, turned into capitals.
    user.type("pole_seek", "wwwwwwwwwwww");
    EXPECT_EQ(user.text("pole_seek"), "WWWWWWWWWW");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    EXPECT_EQ(user.find<ui::GridView>("Grid1").palette().color(QPalette::Base), QColor(255, 255, 160));
    EXPECT_FALSE(user.controls().join("\n").contains("QPushButton  \"Koniec\""));
    user.press("Esc");
    EXPECT_FALSE(user.is_open("pok_zaps"));
}

}  // namespace vuk::test
