/*
 * Checks the time clock's records, from the rule that words a record's comment to the page where
 * they are searched, corrected, filtered and exported. The rule is tested on a bare row; the other
 * tests fill the table, open the page and read the result from the grid, the table or the exported
 * sheet. The last test is one sitting: its steps share the current row, the rights and the filter,
 * so their order matters.
 */
#include "worktime/rules/clock_records.h"

#include "kit/site/screen_test.h"
#include "platform/formats/excel.h"
#include "schema/vuk/main.h"
#include "schema/vuk/prac.h"
#include "schema/vuk/zlecenia.h"
#include "screens/worktime.h"

namespace vuk::test {

namespace {

struct ClockRecords : ScreenTest {
    // Puts each number in both of its fields, so that a test can tell which of the two a
    // correction changes. An empty stop leaves the record open.
    ListaZl add_row(int order, int mechanic, Date day, const QString& start, const QString& stop) {
        return add<ListaZl>([&](ListaZl& row) {
            row.zlecenie = row.kod_zlec = order;
            row.mechanik = row.kod_mech = mechanic;
            row.dnia = day;
            row.start = start;
            row.stop = stop;
        });
    }
    void open() {
        show_page(screens::employees_page(ctx));
        user.click("pg_prac_2");
    }
};

}  // namespace

TEST(ClockComments, GiveTheHoursOfTheDay) {
    ListaZl row;
    row.dnia = Date(2026, 3, 16);
    row.start = "08:00:00";
    EXPECT_EQ(worktime::record_comment(row), "operacja niezakończona");
    row.stop = "09:15:00";
    EXPECT_EQ(worktime::record_comment(row), "= 1.25 h");
    // A stop before the start is neither refused nor carried over midnight: 07:30 less 08:00 is
    // minus half an hour.
    row.stop = "07:30:00";
    EXPECT_EQ(worktime::record_comment(row), "= -0.50 h");
}

TEST_F(ClockRecords, TheSearchTakesTheNumberFirstThenTheDate) {
    add_row(2026, 11, Date(2026, 3, 12), "08:00:00", "09:00:00");
    // 150 is this row's order and the next row's mechanic, so typing 150 shows that the order's
    // number goes first.
    add_row(150, 12, Date(2026, 3, 13), "08:00:00", "09:00:00");
    add_row(4567, 150, Date(2026, 3, 14), "08:00:00", "09:00:00");
    add_row(77, 13, Date(2025, 6, 1), "08:00:00", "09:00:00");
    open();
    struct Case {
        QString typed, order;
    };
    // The cases share one window, so a search begins at the row that the one before it found: abc
    // stays on order 77 because the date before it led there.
    for (const Case& c : {Case{"150", "150"}, Case{"4567", "4567"}, Case{"12", "150"},  // no order 12, but mechanic 12
                          Case{"2026.03.14", "2026"},  // the date's year is an order's number, which wins
                          Case{"2025.06.01", "77"},    // no order or mechanic 2025: the day
                          Case{"abc", "77"}}) {        // nothing found: the row where the search began
        user.type("pole_szukaj", c.typed);
        EXPECT_EQ(user.current("Grid1", "Zlecenie"), c.order) << c.typed.toStdString();
    }
}

TEST_F(ClockRecords, CorrectsFiltersAndExports) {
    for (const auto& [code, first, surname] : {std::tuple(11, "Jan", "Kowalczyk"), std::tuple(12, "Piotr", "Sikora")}) {
        add<Prac>([&](Prac& row) {
            row.kod = code;
            row.imie = first;
            row.nazwisko = surname;
        });
    }
    add<Main>([](Main& card) {
        std::tie(card.pozycja, card.nr_rej_pl) = std::tuple(21, "WGR30840");
        std::tie(card.marka, card.model, card.wersja) = std::tuple("Astor", "Cargo", "2.3 D Maxi");
    });
    add<Zlecenia>([](Zlecenia& order) {
        std::tie(order.zlecenie, order.pozycja, order.data) = std::tuple(4567, 21, Date(2026, 3, 12));
    });
    add_row(4567, 11, Date(2026, 3, 12), "08:00:00", "");
    add_row(4567, 12, Date(2026, 3, 13), "08:00:00", "09:30:00");
    add_row(999005, 11, Date(2026, 3, 14), "09:00:00", "09:20:00");
    open();
    EXPECT_EQ(user.column("Grid1", "Komentarz"), (QStringList{"operacja niezakończona", "= 1.50 h", "= 0.33 h"}));
    EXPECT_EQ(user.cell("Grid1", 2, "Opis zlecenia"), "śniadanie");
    EXPECT_EQ(user.cell("Grid1", 0, "Opis mechanika"), "Kowalczyk Jan");
    user.photograph();
    // An open record is yellow and a closed one light grey, as they are given.
    user.click_row("Grid1", 1);
    // Row 1 is the current one by now, so rows 0 and 2 show their own colours and not the
    // selection.
    EXPECT_EQ(user.painted("Grid1", 0), QColor(255, 255, 0));
    EXPECT_EQ(user.painted("Grid1", 2), QColor(240, 240, 240));
    // The correction works on the current row, so go back to mechanic 11's open record.
    user.click_row("Grid1", 0);

    set_rights("S");
    user.click("bt_popraw");
    EXPECT_EQ(user.message().text, "Korygować zapisy może niestety tylko D-dyspozytor...");
    user.click("bt_usun");
    EXPECT_EQ(user.message().text, "Wymagane uprawnienia 'D'-dyspozytor...");
    set_rights("D");
    user.click("bt_popraw");
    EXPECT_EQ(user.focused(), "pole_zlec");
    user.type("pole_zlec", "4568");
    user.type("pole_stop", "10:00:00");
    user.click("bt_zapisz");
    const ListaZl corrected = ctx.table<ListaZl>().where(&ListaZl::mechanik, 11).first().value();
    // The typed number goes to zlecenie alone; kod_zlec keeps the 4567 it was added with.
    EXPECT_EQ((std::tuple(corrected.zlecenie, corrected.kod_zlec, corrected.stop)), std::tuple(4568, 4567, "10:00:00"));

    // Even with the right "D" nothing is deleted: the caption changes, the button is gone about
    // two seconds later, and the three records remain.
    user.click("bt_usun");
    EXPECT_EQ(user.text("bt_usun"), ":))");
    user.wait(2100ms);
    EXPECT_FALSE(user.visible("bt_usun"));
    EXPECT_EQ(ctx.table<ListaZl>().count(), 3);

    user.click_row("Grid1", 0);
    // Filters by the current row's mechanic: 11 has the records of the 12th and the 14th.
    user.click("bt_m");
    EXPECT_EQ(user.rows("Grid1"), 2);
    const Path folder = site.scratch() / "raporty";
    user.type("pole_folder", folder.native());
    // With pole_od left empty, the file's name has eight spaces in place of the first date's
    // digits.
    user.type("pole_do", "2026.03.13");
    user.click("bt_wyslij");
    const auto told = user.message();
    EXPECT_EQ(told.title, "Gotowe !");
    EXPECT_EQ(told.text, "Plik " + (folder / "RC_        _20260313").shown() + " w formacie XLS został wyeksportowany");
    const auto sheets = formats::read_excel(folder / "RC_        _20260313.xls");
    ASSERT_EQ(sheets.size(), 1u);
    ASSERT_EQ(sheets[0].rows.size(), 2u);  // the names, and mechanic 11 up to the 13th
    EXPECT_EQ(sheets[0].rows[0].size(), 8u);

    user.click("bt_all");
    EXPECT_EQ(user.rows("Grid1"), 3);

    // A search that finds nothing still replaces the filter, and stays on the row where it began.
    user.click_row("Grid1", 1);
    user.click("bt_m");
    ASSERT_EQ(user.rows("Grid1"), 1);
    user.type("pole_szukaj", "77");
    EXPECT_EQ(user.rows("Grid1"), 3);
    EXPECT_EQ(user.current("Grid1", "Mechanik"), "12");
}

}  // namespace vuk::test
