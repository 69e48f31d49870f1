#include "schedule/rules/wall_board.h"

#include <QImage>

#include "kit/site/screen_test.h"
#include "platform/base/code_page.h"
#include "platform/ui/ending.h"
#include "schedule/forms/board_view.h"
#include "screens/schedule.h"

namespace vuk::test {

namespace {

using schedule::BoardPicture;

struct WallBoard : ScreenTest {
    Schedul book(int adviser, const QString& start, int minutes, const QString& mark, const QString& kind = "P",
                 Date day = test_moment.date()) {
        return add<Schedul>([&](Schedul& row) {
            row.data = day;
            row.pracownik = adviser;
            row.godzina = start;
            row.czas = minutes;
            row.oznaczenie = mark;
            row.poj_opis = "Skoda Octavia 2.0 TDI";
            row.typ_zap = kind;
        });
    }
    BoardPicture picture(QSize size = {1024, 700}) { return schedule::board_picture(schedule::board_input(ctx, size)); }
    void open(const QString& start_switch = "T") {
        user.start([=, this] { screens::vuk_t(ctx, start_switch); });
    }
    const schedule::BoardView& board() { return user.find<schedule::BoardView>("board"); }
    QStringList marks() {
        QStringList shown;
        for (const auto& bar : board().picture().bars) shown << bar.mark;
        return shown;
    }
};

}  // namespace

TEST(WallBoardRules, ColumnsAndFirstHour) {
    GrfSettings grf;
    struct Case {
        int first, second, columns;
    };
    for (const Case& c :
         {Case{4, 4, 4}, Case{5, 8, 5}, Case{8, 3, 11}, Case{8, 8, 16}, Case{0, 4, 1}, Case{9, 9, 16}}) {
        grf.grf_dor[1] = c.first;
        grf.grf_dor[2] = c.second;
        EXPECT_EQ(schedule::board_columns(grf), c.columns) << c.first << " " << c.second;
    }
    // Started after midnight, the board begins at 00:00 rather than at an hour that does not exist.
    EXPECT_EQ(schedule::board_first_hour(0), 0);
    EXPECT_EQ(schedule::board_first_hour(10), 9);
    grf.grf_dlugosc = 12;
    EXPECT_EQ(schedule::board_hours(grf), 9);
}

TEST_F(WallBoard, DrawsTheBookingsThatStartWithinTheShownHours) {
    ctx.settings.grf.grf_dor[1] = 8;
    ctx.settings.grf.grf_dor[2] = 3;
    book(1001, "09:30", 45, "KR 12345");
    book(1001, "08:50", 60, "BEFORE");  // began before the first row, 09:00
    book(1002, "10:00", 3, "SHORT", "W");
    book(1011, "12:15", 30, "LAST");
    book(1012, "11:00", 30, "COLUMN12");  // schedule B's fourth adviser has no column
    const Schedul cancelled = book(1003, "10:30", 30, "GONE");
    change(cancelled, [&](Schedul& row) { row.time_sks = test_moment; });
    book(1004, "10:30", 30, "TOMORROW", "P", test_moment.date() + 1);

    const BoardPicture board = picture();
    ASSERT_EQ(board.columns.size(), 11U);
    EXPECT_EQ(board.first_hour, 9);
    EXPECT_EQ(board.rows[0].label(), "09:00");
    EXPECT_EQ(board.rows[3].label(), "12:00");
    EXPECT_TRUE(board.rows[3].shown);
    EXPECT_FALSE(board.rows[4].shown);
    ASSERT_EQ(board.bars.size(), 3U);

    const auto& reception = board.bars[0];
    EXPECT_EQ(reception.mark, "KR 12345");
    EXPECT_EQ(reception.vehicle, "Skoda Octavia 2.0 TDI");
    EXPECT_EQ(reception.box.top(), board.top + int(std::lround(30 * board.minute)) + 5);
    EXPECT_EQ(reception.box.left(), board.columns[0].left);

    const auto& handover = board.bars[1];
    EXPECT_EQ(handover.vehicle, "");
    EXPECT_EQ(handover.box.height(), int(std::lround(5 * board.minute)));  // 3 minutes are drawn as 5
    EXPECT_EQ(board.bars[2].adviser, 1011);
    for (const auto& bar : board.bars) {
        EXPECT_EQ(bar.box.width(), 71);  // (1024 - 240) / 11
        EXPECT_LT(bar.box.right(), board.size.width());
    }
}

TEST_F(WallBoard, ScalesItsTextWithTheScreen) {
    struct Case {
        QSize size;
        int advisers, points;
    };
    for (const Case& c : {Case{{1024, 700}, 4, 9}, Case{{1920, 1080}, 4, 24}, Case{{1920, 1080}, 11, 14}}) {
        ctx.settings.grf.grf_dor[1] = std::min(8, c.advisers);
        ctx.settings.grf.grf_dor[2] = c.advisers - 8;
        const BoardPicture board = picture(c.size);
        EXPECT_EQ(board.mark_points, c.points) << c.size.width() << " " << c.advisers;
        EXPECT_LE(board.mark_points * 9, board.columns[0].width + 9);  // a mark of ten letters fits its bar
        // The hours fill the screen whatever its height, and end above its bottom margin: shared out over the height
        // plus the margin, the last hour would run past the board and cut its last bookings (an obvious fault).
        EXPECT_NEAR(board.top + board.hours * board.pitch, c.size.height() - 30, board.hours);
    }
}

TEST_F(WallBoard, TheTimeLineStandsInTheSecondRowAndMovesOnAnHourAtTwoThirds) {
    const BoardPicture shown = picture();
    EXPECT_EQ(shown.time_line(10, 0), shown.rows[1].top);
    EXPECT_EQ(shown.time_line(10, 30), shown.rows[1].top + shown.pitch / 2);
    EXPECT_FALSE(shown.time_line(8, 0));

    open();
    EXPECT_EQ(board().clock(), "Cześć pracy !");  // until the clock's first tick
    user.photograph();
    EXPECT_EQ(board().picture().first_hour, 9);
    // Past two thirds of the board's height the present hour moves back up to the second row.
    ctx.clock.set(DateTime(test_moment.date(), 11, 45));
    user.wait(1s);
    EXPECT_EQ(board().picture().first_hour, 10);
    EXPECT_TRUE(board().clock().startsWith("11:45:0")) << board().clock().toStdString();
    ASSERT_TRUE(board().line());
    EXPECT_LT(*board().line(), board().height() * 2 / 3);
}

// A short visit's registration is drawn within its bar, where the rows below it do not cover it.
TEST_F(WallBoard, AShortVisitsMarkStaysInsideItsBar) {
    book(1001, "10:00", 15, "WGR 30840", "P");
    for (const QSize size : {QSize(1024, 700), QSize(1366, 768), QSize(1920, 1080)}) {
        BoardPicture board = picture(size);
        ASSERT_EQ(board.bars.size(), 1U);
        const QRect bar = board.bars[0].box;
        schedule::BoardView view;
        view.resize(size);
        const auto drawn = [&] {
            view.show(board, schedule::board_colours("B"));
            return view.grab().toImage();
        };
        const QImage marked = drawn();
        board.bars[0].mark.clear();
        board.bars[0].vehicle.clear();
        const QImage blank = drawn();
        int inside = 0, outside = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                if (marked.pixel(x, y) == blank.pixel(x, y)) continue;
                ++(bar.contains(x, y) ? inside : outside);
            }
        }
        EXPECT_GT(inside, 20) << size.width() << ": the mark is drawn";
        EXPECT_EQ(outside, 0) << size.width() << ": the mark overflows its bar of " << bar.height() << " px";
    }
}

// A bar's texts keep their sizes: in a short visit's bar they are what a long one's shows, cut at the bar's edge.
TEST_F(WallBoard, AShortBarCutsItsTextsRatherThanShrinkingThem) {
    book(1001, "10:00", 10, "WGR 30840");
    book(1002, "10:00", 120, "WGR 30840");
    open();
    QWidget* window = user.find<QWidget>("board").window();
    for (const QSize size : {QSize(1024, 700), QSize(1920, 1080)}) {
        window->resize(size);
        user.wait(1100ms);
        const BoardPicture& shown = board().picture();
        ASSERT_EQ(shown.size, board().size());
        EXPECT_EQ(shown.mark_points, shown.size.width() > 1200 ? 24 : 9);
        ASSERT_EQ(shown.bars.size(), 2U);
        const QRect short_bar = shown.bars[0].box, long_bar = shown.bars[1].box;
        ASSERT_EQ(short_bar.top(), long_bar.top());
        const QImage drawn = user.find<QWidget>("board").grab().toImage();
        const int shift = long_bar.left() - short_bar.left();
        int inked = 0, different = 0;
        for (int y = short_bar.top() + 1; y < short_bar.bottom(); ++y) {
            for (int x = short_bar.left() + 1; x < short_bar.right(); ++x) {
                inked += QColor(drawn.pixel(x, y)) != schedule::board_colours("B").bar_fill;
                different += drawn.pixel(x, y) != drawn.pixel(x + shift, y);
            }
        }
        EXPECT_GT(inked, 20) << size.width();
        EXPECT_EQ(different, 0) << size.width() << ": the short bar of " << short_bar.height() << " px";
    }
    user.photograph("short");
}

// Lines, separators and frames are painted in the scheme's own colours, not blurred toward the background.
TEST_F(WallBoard, PaintsItsLinesInTheSchemesColours) {
    book(1001, "10:00", 30, "KR 1", "W");
    for (const QString scheme : {"B", "W"}) {
        const schedule::BoardColours colours = schedule::board_colours(scheme);
        const BoardPicture board = picture();
        schedule::BoardView view;
        view.resize(board.size);
        view.show(board, colours);
        const QImage drawn = view.grab().toImage();
        const auto at = [&](int x, int y) { return QColor(drawn.pixel(x, y)); };
        const int middle = board.columns[1].left + 20;
        EXPECT_EQ(at(middle, board.rows[1].top), colours.ink) << scheme.toStdString() << ": an hour line";
        const QRect bar = board.bars[0].box;
        EXPECT_EQ(at(bar.left(), bar.center().y()), colours.bar_border) << scheme.toStdString() << ": a bar's frame";
        int dots = 0;
        for (int y = board.rows[2].top + 5; y < board.rows[2].top + 25; ++y) {
            const QColor seen = at(board.columns[1].left - 5, y);
            dots += seen == colours.separator;
            EXPECT_TRUE(seen == colours.separator || seen == colours.paper) << scheme.toStdString() << ": " << y;
        }
        EXPECT_GT(dots, 5) << scheme.toStdString() << ": a dotted separator";
    }
}

// The board counts what its last drawing of the bars made: a separator per column, and per booking its bar, its mark,
// a reception's vehicle and, in the light scheme, a shadow.
TEST_F(WallBoard, CountsTheObjectsOfItsLastBarDrawing) {
    book(1001, "10:00", 30, "KR 1", "W");
    book(1002, "10:30", 30, "KR 2", "P");
    for (const auto& [scheme, objects] : {std::pair{"B", 4 + 2 + 3}, std::pair{"W", 4 + 3 + 4}}) {
        ctx.settings.grf.grf_kolor = scheme;
        open();
        EXPECT_EQ(board().lp_t(), objects) << scheme;
        user.press("Esc");
    }
}

TEST_F(WallBoard, ItsTwoControlsStandClearOfTheHourScalesBar) {
    for (const QSize size : {QSize(1024, 700), QSize(1920, 1080)}) {
        const BoardPicture board = picture(size);
        for (const QRect& control : {board.close_box, board.maximise_box}) {
            EXPECT_LE(control.right() + 5, board.scale.right()) << size.width();
        }
    }
}

TEST_F(WallBoard, ShowsANewBookingFiveSecondsAfterTheMarker) {
    QImage face(120, 160, QImage::Format_RGB32);
    face.fill(QColor(70, 110, 160));
    const Path photo = site.scratch() / "anna.jpg";
    ASSERT_TRUE(face.save(photo.native()));
    ctx.settings.grf.grf_pdor[1] = photo.native();
    const Path www = (site.scratch() / "www").make_folder();
    ctx.settings.grf.grf_html = "T";
    ctx.settings.grf.grf_pth_html = www.native();
    book(1001, "10:00", 30, "WE 1111");
    open();
    EXPECT_EQ(marks(), QStringList{"WE 1111"});

    book(1002, "10:30", 30, "<b>WX</b>");
    schedule::change_marker(ctx).write("x");
    user.wait(1s);
    EXPECT_EQ(marks(), QStringList{"WE 1111"});  // waits for the booking's other rows
    user.wait(5s);
    EXPECT_EQ(marks(), (QStringList{"WE 1111", "<b>WX</b>"}));
    user.photograph("booked");
    EXPECT_FALSE(schedule::change_marker(ctx).exists());
    // Each rebuild publishes the page too, with the picture beside it.
    const QString page = decode((www / "grafik_klienta.html").read());
    EXPECT_TRUE(page.contains("&lt;b&gt;WX&lt;/b&gt;"));
    EXPECT_TRUE((www / "anna.jpg").is_file());
}

// While a marker's pause runs the board still moves on an hour when the time line passes two thirds of its height.
TEST_F(WallBoard, MovesOnAnHourDuringAMarkersPause) {
    open();
    schedule::change_marker(ctx).write("x");
    user.wait(1s);
    ctx.clock.set(DateTime(test_moment.date(), 11, 45));
    user.wait(1s);
    EXPECT_TRUE(schedule::change_marker(ctx).exists());
    EXPECT_EQ(board().picture().first_hour, 10);
    user.wait(4s);
    EXPECT_FALSE(schedule::change_marker(ctx).exists());
}

TEST_F(WallBoard, AClickOnTheBackgroundOrANewSizeRebuildsIt) {
    open();
    book(1001, "10:00", 30, "MOVED");                                        // written elsewhere, without a marker
    user.click_at("board", board().picture().columns[0].name_box.center());  // on a name: nothing
    EXPECT_TRUE(marks().isEmpty());
    user.click_at("board", {board().picture().scale.right() + 40, board().picture().rows[3].top + 30});
    EXPECT_EQ(marks(), QStringList{"MOVED"});
    // A day of rebuilds leaves nothing behind.
    QWidget* window = user.find<QWidget>("board").window();
    const auto objects = window->findChildren<QObject*>().size();
    for (int rebuild = 0; rebuild < 50; ++rebuild) user.click_at("board", {board().picture().scale.right() + 40, 30});
    EXPECT_EQ(window->findChildren<QObject*>().size(), objects);

    book(1002, "10:00", 30, "BIGGER");
    window->resize(1366, 768);
    user.wait(1s);
    EXPECT_EQ(marks(), (QStringList{"MOVED", "BIGGER"}));
    EXPECT_EQ(board().picture().size, board().size());
    EXPECT_GT(board().width(), 1300);
}

TEST_F(WallBoard, OpensOnTheWholeScreenAndEndsTheProgram) {
    ctx.settings.grf.grf_dor[1] = 8;
    ctx.settings.grf.grf_dor[2] = 2;
    for (int adviser = 1001; adviser <= 1010; ++adviser)
        book(adviser, "10:" + QString::number(adviser % 6) + "0", 25 + adviser % 4 * 20,
             "KR " + QString::number(adviser));
    open("tm");
    user.wait(1s);
    EXPECT_TRUE(board().maximised);
    QWidget* window = user.find<QWidget>("board").window();
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_EQ(window->windowFlags() & Qt::WindowType_Mask, Qt::Window);
    EXPECT_EQ(board().picture().size, board().size());
    EXPECT_EQ(board().size(), window->size());  // the picture reaches the screen's edges
    user.photograph("maximised");
    user.press("-");
    EXPECT_TRUE(ui::program_has_ended());
}

// In a window the board is a tool window, whose type asks the window manager for the small title bar, with neither a
// control box nor a close button; "Rozwiń" takes it onto the whole screen, and "Zamknij" ends the program.
TEST_F(WallBoard, IsAToolWindowWithASmallTitleBarUntilItFillsTheScreen) {
    open();
    QWidget* window = user.find<QWidget>("board").window();
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_FALSE(window->isFullScreen());
    user.click_at("board", board().picture().maximise_box.center());
    user.wait(1s);
    // Window managers fill the screen with a normal window only.
    EXPECT_EQ(window->windowFlags() & Qt::WindowType_Mask, Qt::Window);
    EXPECT_TRUE(window->isFullScreen());
    user.click_at("board", board().picture().close_box.center());
    EXPECT_TRUE(ui::program_has_ended());
}

TEST_F(WallBoard, EscEndsTheProgramAtOnce) {
    open();
    user.press("Esc");
    EXPECT_TRUE(ui::program_has_ended());
}

TEST_F(WallBoard, EndsTheProgramAtOneMinuteToMidnight) {
    ctx.settings.grf.grf_kolor = "W";
    book(1001, "22:30", 40, "NIGHT");
    ctx.clock.set(DateTime(test_moment.date(), 23, 58, 50));
    open();
    EXPECT_FALSE(board().maximised);
    user.photograph("light");
    user.wait(11s);
    EXPECT_TRUE(ui::program_has_ended());
}

}  // namespace vuk::test
