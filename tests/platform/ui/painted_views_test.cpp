/*
 * Checks widgets that paint themselves, and the time axis, by asking a widget where a minute or a
 * bar lies and then clicking there or reading the pixel from a grabbed image. Times are minutes
 * since midnight throughout. Widgets are given their size before positions are asked for, because
 * the positions depend on it. Handlers collect what they are told in lists, which are compared at
 * the end of a test.
 */
#include <QtTest/qtest.h>

#include <QWheelEvent>

#include "kit/base/testing.h"
#include "platform/ui/bar_chart.h"
#include "platform/ui/picture.h"
#include "platform/ui/time_bar.h"
#include "platform/ui/timeline.h"
#include "platform/ui/tints.h"

namespace vuk::ui {
namespace {

using testing::ElementsAre;

// For example, at(9, 30) is 570.
constexpr int at(int hour, int minute = 0) { return hour * 60 + minute; }

// A move changes no button, so the event's own button is none and `held` tells which are down
// during a drag.
void move_mouse(QWidget& widget, QPoint point, Qt::MouseButtons held = {}) {
    QMouseEvent event(QEvent::MouseMove, point, widget.mapToGlobal(point), Qt::NoButton, held, {});
    QCoreApplication::sendEvent(&widget, &event);
}

void turn_wheel(QWidget& widget, QPoint point, int notches) {
    // Qt counts 120 units for one notch of a common wheel; negative values turn it towards the
    // user.
    QWheelEvent event(point, widget.mapToGlobal(point), {}, {0, 120 * notches}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &event);
}

TEST(TimeAxis, CutsSpansAndLandsBookingsInsideTheDay) {
    const TimeAxis axis;
    // The day runs from 6:00 to 22:00 and a span is drawn at least 5 minutes long. So 5:30 for 60
    // is cut to 6:00 for 30, and 5:00 for 30, which ends before the day, still shows as 5 minutes
    // at 6:00. The last case keeps its start and runs past 22:00 to 22:03.
    for (const auto& [start, minutes, drawn_start, drawn_minutes] :
         std::vector<std::array<int, 4>>{{at(9), 3, at(9), 5},
                                         {at(5, 30), 60, at(6), 30},
                                         {at(5), 30, at(6), 5},
                                         {at(20), 180, at(20), 120},
                                         {at(21, 58), 30, at(21, 58), 5}}) {
        EXPECT_EQ(axis.drawn(start, minutes).start, drawn_start);
        EXPECT_EQ(axis.drawn(start, minutes).minutes, drawn_minutes);
    }
    // A start goes to the nearest 5 minutes, but the end of the day comes first: 22:00 less 47
    // minutes is 21:13, which is no multiple of 5.
    EXPECT_EQ(axis.landing(at(8, 7), 60), at(8, 5));
    EXPECT_EQ(axis.landing(at(5), 60), at(6));
    EXPECT_EQ(axis.landing(at(21, 50), 47), at(21, 13));
    EXPECT_EQ(axis.nearest(at(6, 4), 10), at(6));
    // A half step rounds up. Below, 21:56 would round to 22:00, which is outside the day, so it
    // stops at 21:59.
    EXPECT_EQ(axis.nearest(at(6, 5), 10), at(6, 10));
    EXPECT_EQ(axis.nearest(at(21, 56), 10), at(21, 59));
}

TEST(TimeBar, AClickGivesTheMinuteAndTheTopmostSpan) {
    TimeBar bar;
    // The day has 960 minutes, so 1200 pixels give more than one per minute and the clicked
    // minutes can be compared exactly.
    bar.resize(1200, bar.sizeHint().height());
    // The spans overlap from 10:30 to 11:00, and there the later one in the list lies on top.
    bar.set_day({.spans = {{at(10), 60, Qt::green, "first", 1}, {at(10, 30), 60, Qt::cyan, "second", 2}}});
    std::vector<std::pair<int, int>> clicks;
    bar.on_click([&](const TimeBar::Hit& hit) { clicks.emplace_back(hit.minute, hit.span ? hit.span->id : 0); });
    for (int minute : {at(10, 10), at(10, 45), at(15)})
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.point_of(minute));

    EXPECT_THAT(clicks, ElementsAre(std::pair(at(10, 10), 1), std::pair(at(10, 45), 2), std::pair(at(15), 0)));
    EXPECT_EQ(bar.tooltip_at(bar.point_of(at(10, 45))), "second");
    bar.tell_time();
    EXPECT_EQ(bar.tooltip_at(bar.point_of(at(10, 45))), "10:45\nsecond");
    EXPECT_EQ(bar.tooltip_at(bar.point_of(at(15))), "15:00");
}

TEST(TimeBar, ASpanWithAShadowCastsItToTheRightAndBelow) {
    TimeBar bar;
    bar.resize(960, bar.sizeHint().height());
    bar.set_day({.spans = {{at(10), 60, Qt::yellow, {}, 1, QColor(0, 0, 255)}, {at(14), 60, Qt::yellow, {}, 2}}});
    const QImage image = bar.grab().toImage();
    auto blue_at = [&](int x, int y) { return image.pixelColor(x, y) == QColor(0, 0, 255); };
    const QPoint first = bar.point_of(at(10, 30)), second = bar.point_of(at(14, 30));
    // Goes down from the middle of the first span until the shadow's exact blue appears; reaching
    // the image's height would mean there is none.
    int below = first.y();
    while (below < image.height() && !blue_at(first.x(), below)) ++below;
    EXPECT_LT(below, image.height());             // under the shadowed span's lower edge
    EXPECT_FALSE(blue_at(first.x(), first.y()));  // the span itself lies over its shadow
    int right = bar.point_of(at(11)).x();
    while (right < image.width() && !blue_at(right, first.y())) ++right;
    EXPECT_LE(right - bar.point_of(at(11)).x(), 3);
    // The second span has no shadow colour, so the whole column of pixels through its middle must
    // be free of blue.
    for (int y = 0; y < image.height(); ++y) EXPECT_FALSE(blue_at(second.x(), y)) << y;
}

TEST(TimeBar, RoomAfterTheEndTakesTheSpansThatStartThereAtTheirOwnTime) {
    TimeBar bar;
    bar.compact();
    // 960 minutes of the day and 125 after it make 1085 pixels at one per minute, so 22:00 stands
    // near 960 and the room ends at 24:05.
    bar.resize(1085, bar.sizeHint().height());
    const DayBar day{.spans = {{at(22), 30, Qt::green, {}, 1}, {at(23, 30), 30, Qt::green, {}, 2}}, .room_after = 125};
    bar.set_day(day);
    EXPECT_NEAR(bar.point_of(at(22)).x(), 960, 2);  // the day keeps its scale and leaves the room to the right
    const auto id_at = [&](int minute) {
        const auto hit = bar.hit_at(bar.point_of(minute));
        return hit.span ? hit.span->id : 0;
    };
    EXPECT_EQ(id_at(at(22, 2)), 1);
    EXPECT_EQ(id_at(at(22, 20)), 0);  // the shortest length, wherever the span ends
    EXPECT_EQ(id_at(at(23, 32)), 2);
    EXPECT_LT(bar.point_of(at(23, 35)).x(), bar.width());
}

TEST(TimeBar, ExactColoursAndHourTicksAboveTheBar) {
    TimeBar bar;
    bar.caption_times({at(6)});
    bar.resize(960, bar.sizeHint().height());
    const QColor wheat(245, 222, 179);
    bar.set_day(
        {.spans = {{at(10), 60, wheat, {}, 1}}, .hour_marks = false, .exact_colours = true, .ticks_above = true});
    const QImage image = bar.grab().toImage();
    const QPoint inside = bar.point_of(at(10, 30));
    EXPECT_EQ(image.pixelColor(inside), wheat);
    // Goes up from inside the span; the first pixel of another colour must be its black outline.
    int edge = inside.y();
    while (edge > 0 && image.pixelColor(inside.x(), edge) == wheat) --edge;
    EXPECT_EQ(image.pixelColor(inside.x(), edge), QColor(Qt::black));
    // The first dark pixel from the top: a tick stands higher than the bar's own frame.
    const auto first_dark = [&](int minute) {
        // Returns the image's height when the column has no dark pixel, so a missing tick compares
        // as lowest.
        const int x = bar.point_of(minute).x();
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y).lightness() < 60) return y;
        return image.height();
    };
    const auto width_of_tick = [&](int minute) {
        const int x = bar.point_of(minute).x(), y = first_dark(minute);
        int width = 0;
        // Counts the dark pixels among the seven around the tick's top, where a comparison adds 0
        // or 1. Measuring at the top keeps the bar's frame out of the count.
        for (int dx = -3; dx <= 3; ++dx) width += image.pixelColor(x + dx, y).lightness() < 60;
        return width;
    };
    EXPECT_LT(first_dark(at(9)), first_dark(at(9, 30)));
    EXPECT_EQ(width_of_tick(at(9)), 1);
    EXPECT_EQ(width_of_tick(at(12)), 3);
}

TEST(TimeBar, CaptionedTimesStandAboveABarThatLinesUpWithTheCompactOnesBelow) {
    TimeBar captioned, plain;
    captioned.caption_times({at(12)});
    plain.compact();
    EXPECT_GT(captioned.sizeHint().height(), plain.sizeHint().height());
    captioned.resize(960, captioned.sizeHint().height());
    plain.resize(960, plain.sizeHint().height());
    for (int minute : {at(6), at(12), at(22)}) EXPECT_EQ(captioned.point_of(minute).x(), plain.point_of(minute).x());
    const QImage image = captioned.grab().toImage();
    // The difference in height is the strip that holds the captions; the search for ink stays
    // within it.
    const int above = captioned.sizeHint().height() - plain.sizeHint().height();
    auto inked = [&](int from_x, int to_x) {
        for (int x = from_x; x < to_x; ++x)
            for (int y = 0; y < above; ++y)
                if (image.pixelColor(x, y).lightness() < 200) return true;
        return false;
    };
    const int noon = captioned.point_of(at(12)).x(), nine = captioned.point_of(at(9)).x();
    EXPECT_TRUE(inked(noon - 20, noon + 20));
    EXPECT_FALSE(inked(nine - 20, nine + 20));
}

class TimelineTest : public testing::Test {
protected:
    void SetUp() override {
        timeline.resize(600, 1100);
        // Bookings 7 and 8 overlap from 9:30 to 10:00, and the second column is empty. `point_of`
        // and `header_rect` take a column's index, while handlers report its id, 23 or 24.
        timeline.set_plan({.columns = {{.id = 23, .title = "Kanał", .frames = {{7, at(9), 60}, {8, at(9, 30), 60}}},
                                       {.id = 24, .title = "Podnośnik"}}});
        timeline.show();
    }
    // Kept out of SetUp because bookings cannot be moved until a move handler is set, which one
    // test checks.
    void allow_moves() {
        timeline.on_move([this](const Timeline::Slot& slot) {
            events << QString("%1 to %2 at %3 for %4")
                          .arg(slot.frame_id)
                          .arg(slot.column_id)
                          .arg(hhmm(slot.start))
                          .arg(slot.minutes);
        });
    }
    void drag(Qt::MouseButton button, QPoint from, QPoint to) {
        QTest::mousePress(&timeline, button, {}, from);
        move_mouse(timeline, to, button);
        QTest::mouseRelease(&timeline, button, {}, to);
    }

    Timeline timeline;
    QStringList events;
};

TEST_F(TimelineTest, ClicksTellTheColumnTheMinuteAndTheBooking) {
    const auto note = [this](const QString& kind) {
        // `kind` is captured by value, since the handler is called long after the reference passed
        // to `note` has ended.
        return [this, kind](const Timeline::Hit& hit) {
            events << QString("%1 %2 %3 %4")
                          .arg(kind)
                          .arg(hit.column_id)
                          .arg(hhmm(hit.minute))
                          .arg(hit.frame ? hit.frame->id : 0);
        };
    };
    timeline.on_click(note("click"));
    timeline.on_double_click(note("double"));
    timeline.on_right_click(note("right"));
    timeline.on_header_click(note("header"));

    QTest::mouseClick(&timeline, Qt::LeftButton, {}, timeline.point_of(0, at(9, 45)));
    QTest::mouseClick(&timeline, Qt::RightButton, {}, timeline.point_of(0, at(9, 10)));
    QTest::mouseClick(&timeline, Qt::LeftButton, {}, timeline.header_rect(1).center());
    // At 9:45 both bookings run and the later one is hit; at 9:10 there is just booking 7. A
    // header has no minute of its own and reports the start of the day.
    EXPECT_THAT(events, ElementsAre("click 23 09:45 8", "right 23 09:10 7", "header 24 06:00 0"));
    QTest::mouseDClick(&timeline, Qt::LeftButton, {}, timeline.point_of(1, at(14)));
    // Just the last entry is compared, because QTest sends an ordinary click ahead of the double
    // one.
    EXPECT_EQ(events.back(), "double 24 14:00 0");
    EXPECT_GT(timeline.frame_rect(8).left(), timeline.frame_rect(7).left());
}

TEST_F(TimelineTest, TheCurrentTimeLineRunsUnderTheBookingsAndOverTheEmptyDay) {
    timeline.set_now(at(9, 45));
    const QImage image = timeline.grab().toImage();
    const QPoint in_booking = timeline.point_of(0, at(9, 45)), free = timeline.point_of(1, at(9, 45));
    // Makes sure the point really lies in the booking; on empty ground the check below would test
    // nothing.
    ASSERT_TRUE(timeline.frame_rect(8).contains(in_booking));
    const auto red = [&](QPoint point) { return image.pixelColor(point) == QColor(tint::alarm); };
    EXPECT_FALSE(red(in_booking));  // the booking's text stays readable
    EXPECT_TRUE(red(free));
}

TEST_F(TimelineTest, ABookingIsDraggedOrLiftedAndLengthened) {
    // The grip is 10 minutes into booking 7 and keeps that distance: dropped at 13:17 the booking
    // would start at 13:07, which lands on 13:05.
    const QPoint grip = timeline.point_of(0, at(9, 10));
    drag(Qt::LeftButton, grip, timeline.point_of(1, at(13, 17)));
    EXPECT_FALSE(timeline.moving());
    allow_moves();
    drag(Qt::LeftButton, grip, timeline.point_of(1, at(13, 17)));

    // A right click lifts the booking without a held button, so the wheel can change its length
    // before it is put down. The 74 minutes must end by 22:00, which gives a start of 20:46.
    QTest::mouseClick(&timeline, Qt::RightButton, {}, grip);
    // Fifteen notches make the outline 15 pixels higher, 14 minutes at this size; it lands so as to end at 22:00.
    turn_wheel(timeline, grip, -15);
    drag(Qt::RightButton, grip, timeline.point_of(0, at(21, 50)));
    EXPECT_THAT(events, ElementsAre("7 to 24 at 13:05 for 60", "7 to 23 at 20:46 for 74"));
}

TEST_F(TimelineTest, AMoveThatIsGivenUpChangesNothing) {
    allow_moves();
    const QPoint grip = timeline.point_of(0, at(9, 10));
    // Released 5 pixels from the left edge, the booking lands nowhere and no move is reported.
    drag(Qt::RightButton, grip, {5, 500});
    const std::vector<Action> ways_out{
        [&] { QTest::keyClick(&timeline, Qt::Key_Escape); },
        [&] { QTest::mouseClick(&timeline, Qt::RightButton, {}, timeline.point_of(0, at(10, 20))); },
        [&] { timeline.set_plan(timeline.plan()); }};
    for (const Action& give_up : ways_out) {
        // Lifts the booking again for each way out, so a way that left the move running would also
        // upset the next round.
        QTest::mouseClick(&timeline, Qt::RightButton, {}, grip);
        EXPECT_TRUE(timeline.moving());
        give_up();
        EXPECT_FALSE(timeline.moving());
    }
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(TimelineTest, ThePointerFollowsTheMouseInStepsAndTheWheelSetsItsLength) {
    timeline.show_pointer(30);
    EXPECT_FALSE(timeline.pointed());
    const QPoint point = timeline.point_of(1, at(11, 17));
    move_mouse(timeline, point);
    turn_wheel(timeline, point, -2);
    // 11:17 goes to 11:20, and two notches towards the user add 5 minutes each to the 30.
    EXPECT_EQ(timeline.pointed()->start, at(11, 20));
    EXPECT_EQ(timeline.pointed()->minutes, 40);

    timeline.set_pointer_step(1);
    move_mouse(timeline, point);
    // With a step of 1 the start stays at 11:17 and a notch away from the user takes off one
    // minute. The wheel turns over the outline's middle, later than the start, yet the start does
    // not move.
    turn_wheel(timeline, timeline.outline_rect().center(), 1);
    EXPECT_EQ(timeline.pointed()->start, at(11, 17));
    EXPECT_EQ(timeline.pointed()->minutes, 39);
}

TEST(BarChart, BarsAreInProportionAndNoneVanishes) {
    BarChart chart;
    chart.resize(500, 200);
    chart.set_chart({.categories = {"I", "II"}, .series = {{"Plan", {20000, 10000}}, {"Realiz.", {-300}}}});
    // `bar_rect` takes the series first and then the category, so this compares 20000 with 10000
    // in one series. The -300 is far too small for the scale but still gets a bar one pixel high.
    EXPECT_DOUBLE_EQ(chart.bar_rect(0, 0).height(), 2 * chart.bar_rect(0, 1).height());
    EXPECT_EQ(chart.bar_rect(1, 0).height(), 1);
    EXPECT_EQ(chart.tooltip_at(chart.bar_rect(0, 0).center().toPoint()), "I\nPlan: 20 000\nRealiz.: -300");
}

// The shorter names stand under all the bars as soon as one name does not fit; without them a name is cut short.
// The tool tips keep the names.
TEST(BarChart, ShorterCaptionsStandInWhenANameDoesNotFit) {
    BarChart chart;
    const QStringList names{"Kwiecień", "Maj"}, captions{"Kwi", "Maj"};
    // Returns the captions as drawn at the given width, and checks along the way that the tool tip
    // has the full name.
    const auto shown = [&](int width, const QStringList& given) {
        chart.resize(width, 200);
        chart.set_chart({.categories = names, .captions = given, .series = {{"Plan", {1, 1}}}});
        EXPECT_EQ(chart.tooltip_at(chart.bar_rect(0, 0).center().toPoint()), "Kwiecień\nPlan: 1");
        return QStringList{chart.caption(0), chart.caption(1)};
    };
    EXPECT_EQ(shown(500, captions), names);
    EXPECT_EQ(shown(100, captions), captions);
    const QStringList cut = shown(100, {});
    EXPECT_TRUE(cut[0].endsWith(u'…')) << cut[0];
    EXPECT_EQ(cut[1], "Maj");
}

TEST(Picture, AClickIsInThePicturesPixelsAndABadFileEmptiesIt) {
    const test::TempFolder folder;
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::gray);
    image.save((folder / "car.bmp").native());
    (folder / "bad.jpg").write("not a picture");

    Picture picture;
    picture.resize(402, 402);
    // The file was saved as "car.bmp", so the load must find it whatever the case of the letters.
    ASSERT_TRUE(picture.load(folder / "CAR.BMP"));
    picture.on_click([&](QPoint pixel) { picture.set_marks({pixel}); });
    // A frame of 1 pixel leaves 400 by 400, where the 100 by 50 image is drawn four times larger
    // and centred, 100 pixels down. So x is (121 - 1) / 4 = 30 and y is (181 - 101) / 4 = 20.
    QTest::mouseClick(&picture, Qt::LeftButton, {}, {121, 181});
    EXPECT_THAT(picture.marks(), ElementsAre(QPoint(30, 20)));

    // A failed load also drops the picture shown before, so an old image cannot pass for the new
    // one.
    EXPECT_FALSE(picture.load(folder / "bad.jpg"));
    EXPECT_TRUE(picture.empty());
}

}  // namespace
}  // namespace vuk::ui
