/*
 * Sends mouse and key events to a shown grid and checks the cell texts, the current row and the
 * calls its handlers receive. One fixture fills the grid from three lines in memory; the other
 * reads 1500 generated records from a temporary database through a query. In the first, handlers
 * append to a shared list of strings, so comparing that list checks both which calls came and in
 * what order. In the second, records are numbered from 1, so a number tells which row is current
 * or at the top.
 */
#include "platform/ui/grid.h"

#include <QtTest/qtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>

#include "kit/base/testing.h"
#include "platform/db/maintenance.h"
#include "platform/ui/grid_rows.h"
#include "platform/ui/tints.h"
#include "schema/vuk/main.h"

namespace vuk::ui {
namespace {

using testing::ElementsAre;

void open(GridView& grid) {
    grid.resize(760, 300);
    grid.show();
    grid.activateWindow();
    QCoreApplication::processEvents();
}

void click(GridView& grid, int row, int column, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(grid.viewport(), button, {}, grid.reveal(row, column).center());
}

void click_header(GridView& grid, int column) {
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, grid.header_rect(column).center());
}

// The whole cell must lie inside the viewport, so a row cut off at the edge does not count as in
// view.
bool current_is_in_view(GridView& grid) {
    return grid.viewport()->rect().contains(grid.cell_rect(grid.current_row(), 0));
}

/// Closes each message box that `action` brings up, and counts them.
int boxes_shown_by(const Action& action) {
    int boxes = 0;
    // With an interval of 0 the timer also fires in the nested event loop of a modal box. That
    // closes the box while `action` is still waiting for it; otherwise the test would hang there.
    QTimer closer;
    closer.callOnTimeout([&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++boxes;
            box->close();
        }
    });
    closer.start(0);
    action();
    // A failure in painting is reported by a later turn of the event loop.
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    return boxes;
}

struct Line {
    int recno = 0;
    QString name;
    Decimal price;
    bool chosen = false;
};

class VectorGrid : public testing::Test {
protected:
    // The order of the columns gives the numbers used in the tests, from 0 for "Nr" to 3 for
    // "Wybór"; a column added later gets 4. The second line has a zero price, markup and a line
    // break because the tests of texts and of a failing column depend on them.
    void SetUp() override {
        grid.column("Nr", &Line::recno);
        grid.column("Nazwa", &Line::name);
        grid.column("Cena", &Line::price).blank_zero();
        grid.column("Wybór", &Line::chosen);
        grid.set_rows({{1, "Świeca", 12345.6_d}, {2, "<b>Olej</b>\r\n5W30", 0}, {3, "Tarcza", 99}});
        grid.on_current([this](const Line& line) { events << QString("current %1").arg(line.recno); });
        open(grid);
    }

    Grid<Line> grid{"lines"};
    QStringList events;
};

TEST_F(VectorGrid, ShowsValuesAsPeopleReadThemAndFillsItsWidth) {
    EXPECT_EQ(grid.cell_text(0, 2), "12 345.60");
    EXPECT_EQ(grid.cell_text(1, 2), "");
    // The line break becomes one space and the markup stays literal text. The tool tip escapes it,
    // since Qt could otherwise take the string for rich text.
    EXPECT_EQ(grid.cell_text(1, 1), "<b>Olej</b> 5W30");
    EXPECT_THAT(tint::plain_tip(grid.cell_text(1, 1)), test::HasText("&lt;b&gt;Olej"));
    EXPECT_EQ(grid.horizontalHeader()->length(), grid.viewport()->width());

    grid.column_named("Nazwa").caption("Towar").visible(false);
    QCoreApplication::processEvents();
    EXPECT_THAT(grid.captions(), ElementsAre("Nr", "Towar", "Cena", "Wybór"));
    EXPECT_EQ(grid.columnWidth(1), 0);
    EXPECT_EQ(grid.horizontalHeader()->length(), grid.viewport()->width());
}

TEST_F(VectorGrid, OnlyTheUsersMovesAreAnnounced) {
    grid.on_click([this](const Line& line) { events << QString("click %1").arg(line.recno); });
    grid.on_right_click([this](const Line& line) { events << QString("right %1").arg(line.recno); });
    // Selecting from code is silent, and Down on the last row moves nothing. Up then gives
    // "current 2"; a click on that same row adds just "click 2", while the right click on another
    // row makes it current first. The point at y = 250 lies below the three rows, so it adds
    // nothing.
    grid.select_last();
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Up);
    click(grid, 1, 1);
    click(grid, 0, 1, Qt::RightButton);
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, {20, 250});

    QLineEdit search;
    grid.navigate_from(&search);
    QTest::keyClick(&search, Qt::Key_PageDown);
    EXPECT_THAT(events, ElementsAre("current 2", "click 2", "current 1", "right 1", "current 3"));
}

TEST_F(VectorGrid, AHandlersRowSurvivesAReloadAndUnusedKeysGoToTheForm) {
    const auto taken = [this](Qt::Key key) {
        // The event is sent directly, not through QTest, so that its accepted flag can be read
        // afterwards. A key event starts out accepted; false means that the grid ignored it.
        QKeyEvent event(QEvent::KeyPress, key, {});
        QCoreApplication::sendEvent(&grid, &event);
        return event.isAccepted();
    };
    EXPECT_FALSE(taken(Qt::Key_Return));
    EXPECT_FALSE(taken(Qt::Key_Escape));

    grid.on_activate([this](const Line& line) { events << "chose " + line.name; });
    grid.on_key(Qt::Key_Delete, [this](const Line& line) {
        // Clearing the grid before reading `line` is the point here: the reference must stay valid
        // although its row is gone. The second Delete finds no row and calls nothing.
        grid.clear();
        events << "removed " + line.name;
    });
    EXPECT_TRUE(taken(Qt::Key_Enter));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.cell_rect(2, 1).center());
    QTest::keyClick(&grid, Qt::Key_Delete);
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_FALSE(taken(Qt::Key_Return));
    EXPECT_THAT(events, ElementsAre("chose Świeca", "current 3", "chose Tarcza", "removed Tarcza"));
}

TEST_F(VectorGrid, NewRowsAndSortingKeepTheCurrentRow) {
    grid.select_index(2);
    // Record 3 moves from index 2 to index 0 and stays current. Had the position been kept
    // instead, record 5 would be current.
    grid.set_rows({{3, "Tarcza"}, {4, "Żarówka"}, {5, "Łożysko"}});
    EXPECT_EQ(grid.current()->recno, 3);

    grid.sortable();
    click_header(grid, 1);
    // Polish collation puts Ł before T and Ż last; by code points "Tarcza" would come first.
    EXPECT_EQ(grid.row_at(0).name, "Łożysko");
    click_header(grid, 1);
    EXPECT_EQ(grid.row_at(0).name, "Żarówka");
    EXPECT_EQ(grid.current()->recno, 3);

    // The current record is missing from the new rows. It stood at index 1 in the descending
    // order, so the row now at index 1, record 5, takes its place.
    grid.set_rows({{4, "Żarówka"}, {5, "Łożysko"}});
    EXPECT_EQ(grid.current()->recno, 5);
    grid.select_none();
    grid.set_rows({{4, "Żarówka"}});
    EXPECT_FALSE(grid.current());
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(VectorGrid, CellsAreTickedAndTypedIntoAndBadInputIsKept) {
    grid.column_named("Wybór").editable();
    grid.column_named("Cena").editable().editable_when([](const Line& line) { return line.recno != 3; });
    // Looked up anew at each use, because an editor exists just while a cell is being edited;
    // otherwise the result is null.
    const auto editor = [this] { return grid.findChild<QLineEdit*>("cell_editor"); };

    // The click ticks row 1 and Space ticks row 0. A digit then opens the price editor although
    // the tick column was clicked.
    click(grid, 1, 3);
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Space);
    QTest::keyClick(&grid, '7');
    QTest::keyClicks(editor(), ",5x");
    EXPECT_EQ(boxes_shown_by([&] { QTest::keyClick(editor(), Qt::Key_Return); }), 1);
    ASSERT_EQ(editor()->text(), "7,5x");
    QTest::keyClick(editor(), Qt::Key_Backspace);
    // Down stores 7,5 as 7.5 and moves to row 1. There Escape drops the typed 1, and on row 2 the
    // condition refuses an editor for record 3.
    QTest::keyClick(editor(), Qt::Key_Down);

    QTest::keyClick(&grid, '1');
    QTest::keyClick(editor(), Qt::Key_Escape);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, '1');
    EXPECT_EQ(editor(), nullptr);

    const std::vector<Line> lines = grid.rows();
    EXPECT_EQ(lines[0].price, 7.5_d);
    EXPECT_EQ(lines[1].price, 0);
    EXPECT_TRUE(lines[0].chosen && lines[1].chosen && !lines[2].chosen);
}

TEST_F(VectorGrid, AColumnThatFailsIsReportedAndLeavesTheOthers) {
    const int boxes = boxes_shown_by([&] {
        // The price in row 1 is 0, so the division fails there and the cell shows "?".
        grid.column("Iloraz", [](const Line& line) { return 1 / line.price; });
        grid.grab();
    });
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(grid.cell_text(1, 4), "?");
    EXPECT_EQ(grid.cell_text(2, 1), "Tarcza");
}

class QueryGrid : public testing::Test {
protected:
    static constexpr int count = 1500;

    void SetUp() override {
        db::create_container(folder / "VUK.DBC", {&Main::definition()});
        cards = database.open(folder / "VUK.DBC").table<Main>();
        std::vector<Main> rows(count);
        // The number is raised in the last assignment, after the other fields have used it. Each
        // make gets 500 records, which gives long runs of equal keys, and multiples of 7 are
        // marked "T".
        for (int number = 1; Main & card : rows) {
            card.marka = std::array{"SKODA", "FIAT", "OPEL"}[number % 3];
            card.wlasny = number % 7 == 0 ? "T" : "";
            card.pozycja = number++;
        }
        db::insert_rows(cards, rows);

        grid.column("Pozycja", &Main::pozycja).sorts_by(Main::by::main7);
        grid.column("Marka", &Main::marka).sorts_by(Main::by::main1);
        grid.column("Wartość", [this](const Main& card) {
            ++computed;
            return card.pozycja * 101.5_d;
        });
        grid.colour([](const Main& card) { return card.wlasny == "T" ? QColor(255, 255, 0) : QColor(); });
        grid.set_query(cards.order_by(Main::by::main7));
        open(grid);
    }

    std::optional<Main> card(int number) const { return cards.match(Main::by::main7, {number}).first(); }
    int current() const { return grid.current().value_or(Main()).pozycja; }
    int top() const { return grid.row_at(grid.rowAt(0)).pozycja; }
    void remove(int number) {
        // The record must exist, since the result of `card` is dereferenced without a check.
        database.write([&](db::Tx& tx) { tx.remove(*card(number)); });
    }

    // Members are destroyed in reverse order: the grid goes before the counter and table its
    // callbacks use, and the database before its folder.
    test::TempFolder folder;
    db::Database database;
    db::Table<Main> cards;
    int computed = 0;
    Grid<Main> grid{"cards"};
};

TEST_F(QueryGrid, ComputesOnlyWhatIsInViewAndOnlyOnce) {
    grid.grab();
    const int first = computed;
    EXPECT_LT(first, 30);
    QTest::keyClick(&grid, Qt::Key_Down);
    grid.grab();
    // The next row was already in view, so its value is not computed again; a reload discards the
    // computed values.
    EXPECT_EQ(computed, first);
    grid.reload();
    EXPECT_GT(computed, first);
    EXPECT_EQ(grid.row_colour(6), QColor(255, 255, 0));
}

TEST_F(QueryGrid, PaintsTheColoursAsGivenWhenAskedTo) {
    const auto painted = [&](int row) {
        const QRect cell = grid.cell_rect(row, 0);
        return grid.viewport()->grab().toImage().pixelColor(cell.topLeft() + QPoint(3, 3));
    };
    EXPECT_NE(painted(6), QColor(255, 255, 0)) << "softened";
    grid.exact_colours();
    EXPECT_EQ(painted(6), QColor(255, 255, 0));
}

TEST_F(QueryGrid, ArrowsVisitEveryRowOfAnOrderWithEqualKeysBothWays) {
    click_header(grid, 1);
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(grid.order_column(), 1);
    const std::vector<Main> expected = cards.order_by(Main::by::main1).all();

    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    // With 500 equal keys in a run, loading by the key alone could skip or repeat records.
    // Comparing with the full list catches both. The last Down has nowhere to go, so the way back
    // starts on the last record.
    for (const Main& row : expected) {
        ASSERT_EQ(current(), row.pozycja);
        ASSERT_TRUE(current_is_in_view(grid));
        ASSERT_LE(grid.row_count(), GridRows::most_loaded);
        QTest::keyClick(&grid, Qt::Key_Down);
    }
    for (const Main& row : expected | std::views::reverse) {
        ASSERT_EQ(current(), row.pozycja);
        ASSERT_TRUE(current_is_in_view(grid));
        QTest::keyClick(&grid, Qt::Key_Up);
    }
}

TEST_F(QueryGrid, ScrollingAwayKeepsTheCurrentRowAndAKeyReturnsToIt) {
    QScrollBar* bar = grid.verticalScrollBar();
    for (int step = 1; step <= 1000; ++step) {
        bar->triggerAction(QScrollBar::SliderSingleStepAdd);
        ASSERT_EQ(top(), 1 + step);
    }
    grid.reload();
    EXPECT_EQ(top(), 1001);
    EXPECT_EQ(current(), 1);
    // The key counts from the current row, 1, not from the 1001 at the top, and scrolls back to
    // it.
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(current(), 2);
    EXPECT_TRUE(current_is_in_view(grid));

    bar->setSliderDown(true);
    bar->setSliderPosition(bar->maximum());
    bar->setSliderDown(false);
    EXPECT_GT(top(), count - 20);
}

TEST_F(QueryGrid, ASeekPositionsItAndAMissLeavesNoCurrentRow) {
    EXPECT_TRUE(grid.select(card(900)));
    EXPECT_EQ(current(), 900);
    EXPECT_TRUE(current_is_in_view(grid));
    grid.move_by(-500);
    EXPECT_EQ(current(), 400);
    EXPECT_TRUE(grid.select_where([](const Main& row) { return row.pozycja > 1400; }));
    EXPECT_EQ(current(), 1401);

    // No record has this number, so an empty optional is passed. The old current row is given up,
    // and the reload does not bring one back.
    EXPECT_FALSE(grid.select(card(9999)));
    grid.reload();
    EXPECT_FALSE(grid.current());
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(current(), count);
    EXPECT_TRUE(current_is_in_view(grid));
}

TEST_F(QueryGrid, ReloadingAndFilteringStayOnTheRowOrBesideIt) {
    grid.select(card(700));
    const int line = top();
    database.write([&](db::Tx& tx) { tx.change(*card(700), [](Main& row) { row.marka = "AUDI"; }); });
    grid.reload();
    EXPECT_EQ(grid.cell_text(grid.current_row(), 1), "AUDI");
    EXPECT_EQ(top(), line);

    remove(700);
    grid.reload();
    // The following row takes over from a removed one; when the last is removed below, the one
    // before it does.
    EXPECT_EQ(current(), 701);
    grid.order_by(Main::by::main11);
    // Record 701 is not marked "T"; 707 = 7 * 101 is the next that is. No column sorts by this
    // order, hence the -1.
    EXPECT_EQ(current(), 707);
    EXPECT_EQ(grid.order_column(), -1);

    grid.order_by(Main::by::main7);
    grid.select_last();
    remove(count);
    grid.reload();
    EXPECT_EQ(current(), count - 1);

    grid.change_query(grid.query().where(&Main::marka, "FORD"));
    EXPECT_TRUE(grid.empty());
    EXPECT_FALSE(grid.current());
}

}  // namespace
}  // namespace vuk::ui
