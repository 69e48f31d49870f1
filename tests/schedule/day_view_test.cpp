#include <QClipboard>

#include "kit/sample/sample_site.h"
#include "kit/site/screen_test.h"
#include "lib/visits.h"
#include "lib/work_calendar.h"
#include "platform/ui/time_bar.h"
#include "platform/ui/timeline.h"
#include "platform/ui/tints.h"
#include "schedule/forms/workstation_strip.h"
#include "schedule/rules/day_actions.h"
#include "schedule/rules/day_notes.h"
#include "schedule/rules/salesmen_day.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/grafik.h"
#include "schema/vuk/schedul.h"
#include "screens/jaq.h"
#include "screens/mainwin.h"
#include "screens/schedule.h"

namespace vuk::test {

namespace {

constexpr int at(int hour, int minute = 0) { return hour * 60 + minute; }
const Date today = test_moment.date();

/// Stands in for the booking form, and notes what the views write into it.
class BookingStandIn : public Screen, public screens::BookingWindow {
public:
    BookingStandIn(Context& ctx, QStringList& calls) : Screen(ctx, "new_wizyt", "Nowa rezerwacja"), calls_(calls) {
        layout(Column{label("lab_x", "rezerwacja"), Buttons{cancel_button()}});
    }
    const Context& booking_context() const override { return ctx; }
    void take_day(Date day) override { calls_ << "day " + day.text(); }
    void take_column(int position, Date day) override {
        calls_ << QString("column %1 %2").arg(position).arg(day.text());
    }
    void take_time(Date day, const QString& start, int minutes) override {
        calls_ << QString("time %1 %2 %3").arg(day.text(), start).arg(minutes);
    }

private:
    QStringList& calls_;
};

struct DayViews : ScreenTest {
    DayViews() {
        ctx.change_settings(&Settings::grf, [](GrfSettings& grf) {
            grf.grf_ile[2] = 3;
            grf.grf_naz[23] = "Kanał";
            grf.grf_naz[24] = "Podnośnik 1";
            grf.grf_naz[25] = "Podnośnik 2";
            grf.grf_dor[2] = 2;
            grf.grf_dor_names[9] = "Ola Wrona";
            grf.grf_dor_names[10] = "Adam Gil";
            grf.grf_graf = "MECH";
        });
        set_rights("SR");
    }
    Schedul book(int number, const QString& start, int minutes, const QString& mark = "WA 1234") {
        return add<Schedul>([&](Schedul& row) {
            row.data = today;
            row.pracownik = number;
            row.godzina = start;
            row.czas = minutes;
            row.oznaczenie = mark;
            row.kln_opis = "Nowak Jan";
            row.opis = "Przegląd okresowy";
            row.wizyta = "2026031600001";
        });
    }
    void works(int number, const QString& from, int minutes) {
        add<Grafik>([&](Grafik& hours) {
            hours.data = today;
            hours.pracownik = number;
            hours.godzina = from;
            hours.czas = minutes;
        });
    }
    void open(bool view_only = false) {
        user.start([=, this] { screens::rob_rezerw(ctx, today, "B", view_only); });
    }
    ui::Timeline& timeline() { return user.find<ui::Timeline>("sh_plan"); }
    schedule::WorkstationStrip& strip() { return user.find<schedule::WorkstationStrip>("sh_day"); }
    QStringList marks_in(int column) {
        QStringList seen;
        for (const PlanFrame& frame : timeline().plan().columns.at(column).frames) seen << frame.lines.value(0).left(7);
        return seen;
    }
    QPoint on_booking(int id) { return timeline().frame_rect(id).center(); }
};

}  // namespace

TEST_F(DayViews, ShowsTheWorkstationsAndSwitchesToTheAdvisers) {
    book(23, "08:00", 90, "KR 1");
    book(24, "09:00", 30, "KR 2");
    book(1009, "07:30", 30, "KR 3");
    works(23, "07:00", 480);
    open();
    EXPECT_EQ(user.title(), "Grafik [B] - rezerwacje - mechanicy");
    ASSERT_EQ(timeline().plan().columns.size(), 3);
    EXPECT_EQ(timeline().plan().columns[1].title, "Podnośnik 1");
    EXPECT_EQ(marks_in(0), QStringList{"KR 1  ="});
    EXPECT_EQ(timeline().plan().columns[0].footer, "19%");
    EXPECT_EQ(user.text("bt_dor"), "Grafik doradców");
    EXPECT_TRUE(user.visible("bt31"));
    user.photograph();

    user.click("bt_dor");
    EXPECT_EQ(user.title(), "Grafik [B] - rezerwacje - doradcy serwisowi");
    EXPECT_EQ(timeline().plan().columns[0].title, "Ola Wrona");
    EXPECT_EQ(marks_in(0), QStringList{"KR 3 07"});
    EXPECT_EQ(user.find<ui::TimeBar>("sh_mech1").day().title, "[23]   Kanał");
    EXPECT_FALSE(user.visible("bt_pl"));
    const auto share = [&] {
        const double bars = user.find<QWidget>("box_mech").width();
        return timeline().width() / (timeline().width() + bars);
    };
    EXPECT_NEAR(share(), 0.6, 0.03);
    user.photograph("doradcy");
    ctx.change_settings(&Settings::grf, [](GrfSettings& grf) { grf.grf_dor[2] = 5; });
    user.click("bt_dor");
    user.click("bt_dor");
    EXPECT_EQ(timeline().plan().columns.size(), 5);
    EXPECT_NEAR(share(), 0.7, 0.03);

    user.click("bt_next");
    EXPECT_EQ(user.text("lab_day"), "2026.04.16 - czwartek");
    EXPECT_FALSE(user.visible("bt31"));
    EXPECT_TRUE(timeline().plan().columns[0].frames.empty());
}

// The month schedule comes back to the day that the view last left for it: on a change of month, on the jump to
// today and on closing, but not on a day's button.
TEST_F(DayViews, HandsTheMonthScheduleTheDayItLeaves) {
    open();
    const Date before = ctx.glob_data;
    user.click("bt20");
    EXPECT_EQ(ctx.glob_data, before);
    user.click("bt_next");
    EXPECT_EQ(ctx.glob_data, Date(2026, 4, 20));
    user.click("bt25");
    EXPECT_EQ(ctx.glob_data, Date(2026, 4, 20));
    user.click("Command1");
    EXPECT_EQ(ctx.glob_data, Date(2026, 4, 25));
}

// A booking shorter than 20 minutes is too low for the usual caption: its caption is set smaller, whole in height.
TEST_F(DayViews, AShortBookingsCaptionIsSmallerAndFitsItsBar) {
    const Schedul short_one = book(1009, "09:30", 15, "WPI38201");
    book(1010, "09:30", 20, "WPI38202");
    ctx.change_settings(&Settings::grf, [](GrfSettings& grf) { grf.grf_graf = "DOR"; });
    open();
    ASSERT_EQ(user.title(), "Grafik [B] - rezerwacje - doradcy serwisowi");
    EXPECT_TRUE(timeline().plan().columns[0].frames.at(0).small_print);
    EXPECT_FALSE(timeline().plan().columns[1].frames.at(0).small_print);
    const QImage picture = timeline().grab().toImage();
    // No letter of the caption touches the bar's top or bottom edge, where a cut would leave it.
    const QRect bar = timeline().frame_rect(static_cast<int>(short_one.recno));
    const auto inked = [&](int y) {
        int dark = 0;
        for (int x = bar.left() + 4; x < bar.left() + bar.width() / 2; ++x)
            dark += picture.pixelColor(x, y).value() < 100;
        return dark;
    };
    EXPECT_GT(inked(bar.center().y()), 0);
    EXPECT_EQ(inked(bar.top() + 1), 0);
    EXPECT_EQ(inked(bar.bottom() - 1), 0);
    EXPECT_GE(bar.height(), 9);
}

// An adviser's column is nine tenths of its pitch; his bookings stand 12 pixels in, 70 % of the column wide, one over
// another where they overlap.
TEST_F(DayViews, TheAdvisersBookingsStandAtTheirPlaceInTheColumn) {
    const Schedul first = book(1009, "09:00", 60, "KR 1");
    const Schedul over = book(1009, "09:30", 60, "KR 2");
    ctx.change_settings(&Settings::grf, [](GrfSettings& grf) { grf.grf_graf = "DOR"; });
    open();
    const QRect column = timeline().header_rect(0);
    const int pitch = timeline().header_rect(1).left() - column.left();
    EXPECT_NEAR(column.width(), pitch * 0.9, 1);
    for (const Schedul& booking : {first, over}) {
        const QRect bar = timeline().frame_rect(static_cast<int>(booking.recno));
        EXPECT_EQ(bar.left() - column.left(), 12);
        EXPECT_NEAR(bar.width(), column.width() * 0.7, 1);
    }
}

// The workstations' rows beside the advisers share the height of the plan, however many there are.
TEST_F(DayViews, TheWorkstationsRowsShareTheHeightOfThePlan) {
    ctx.change_settings(&Settings::grf, [](GrfSettings& grf) { grf.grf_graf = "DOR"; });
    open();
    const int plan_height = user.find<QWidget>("sh_plan").height();
    EXPECT_GE(user.find<QWidget>("sh_mech1").height() * 3, plan_height * 0.8);
    user.close();

    ctx.change_settings(&Settings::grf, [](GrfSettings& grf) { grf.grf_ile[2] = 22; });
    open();
    EXPECT_EQ(user.find<QWidget>("sh_plan").height(), plan_height);
    const QRect first = user.find<QWidget>("sh_mech1").geometry();
    const QRect last = user.find<QWidget>("sh_mech22").geometry();
    EXPECT_LE(last.bottom() - first.top(), plan_height);
    EXPECT_GE((last.top() - first.top()) / 21 * 22, plan_height * 0.9);
}

// A workstation's row is drawn in the top nine tenths of its height, over a grey shadow 2 pixels right and down, with
// its hours ("dostępne: ...") on the line below its title.
TEST_F(DayViews, TheWorkstationsRowHasItsShadowAndItsHoursUnderItsTitle) {
    ctx.change_settings(&Settings::grf, [](GrfSettings& grf) { grf.grf_graf = "DOR"; });
    open();
    auto& row = user.find<ui::TimeBar>("sh_mech1");
    const QImage picture = row.grab().toImage();
    const int x = row.point_of(at(18)).x();
    int lowest_shadow = -1, shadowed = 0;
    for (int y = 0; y < picture.height(); ++y) {
        if (picture.pixelColor(x, y) != QColor(192, 192, 192)) continue;
        lowest_shadow = y;
        ++shadowed;
    }
    EXPECT_EQ(shadowed, 2);
    EXPECT_NEAR(lowest_shadow, picture.height() * 0.9 + 2, 2);

    const int line = QFontMetrics(row.font()).height();
    const auto inked = [&](int left, int right, int top, int bottom) {
        int dark = 0;
        for (int across = left; across < right; ++across) {
            for (int y = top; y < bottom; ++y) dark += picture.pixelColor(across, y).value() < 100;
        }
        return dark;
    };
    EXPECT_EQ(inked(picture.width() / 2, picture.width() - 4, 0, line), 0);
    EXPECT_GT(inked(4, 60, line, 2 * line), 0);
}

// A workstation's row with a booking has ticks along its bottom: 5 pixels at full hours, 8 at noon and 16:00, 2 at
// half hours.
TEST_F(DayViews, TheWorkstationsRowHasItsHalfHourTicks) {
    book(23, "08:00", 60);
    ctx.change_settings(&Settings::grf, [](GrfSettings& grf) { grf.grf_graf = "DOR"; });
    open();
    auto& row = user.find<ui::TimeBar>("sh_mech1");
    const QImage picture = row.grab().toImage();
    const auto tick = [&](int minute) {
        const int x = row.point_of(minute).x();
        int high = 0;
        // Up from the bar's bottom edge, at nine tenths of the row.
        for (int y = qRound(picture.height() * 0.9) - 2; y > 0 && picture.pixelColor(x, y) == ui::tint::faint_ink; --y)
            ++high;
        return high;
    };
    EXPECT_EQ(tick(at(12)), 8);
    EXPECT_EQ(tick(at(16)), 8);
    EXPECT_EQ(tick(at(14)), 5);
    EXPECT_EQ(tick(at(14, 30)), 2);
}

// A caption keeps its blanks as they stand ("  =", " min.   ("): two bookings whose texts differ only in their runs of
// blanks are drawn differently.
TEST_F(DayViews, ACaptionKeepsItsRunsOfBlanks) {
    const Schedul wide = book(1009, "09:00", 60, "KR   1");
    const Schedul narrow = book(1010, "09:00", 60, "KR 1");
    ctx.change_settings(&Settings::grf, [](GrfSettings& grf) { grf.grf_graf = "DOR"; });
    open();
    const QImage picture = timeline().grab().toImage();
    const auto caption = [&](const Schedul& booking) {
        const QRect bar = timeline().frame_rect(static_cast<int>(booking.recno));
        return picture.copy(bar.adjusted(2, 2, -2, -bar.height() / 2));
    };
    EXPECT_NE(caption(wide), caption(narrow));
}

// The entry kind's letter stands in bold red just right of the adviser's booking, not inside it.
TEST_F(DayViews, TheEntryKindsLetterStandsRightOfTheBar) {
    const Schedul reception = book(1009, "09:00", 60, "KR 1");
    change(reception, [](Schedul& row) { row.typ_zap = "P"; });
    ctx.change_settings(&Settings::grf, [](GrfSettings& grf) { grf.grf_graf = "DOR"; });
    open();
    const QImage picture = timeline().grab().toImage();
    const QRect bar = timeline().frame_rect(static_cast<int>(reception.recno));
    const auto red_between = [&](int from, int to) {
        int red = 0;
        for (int x = from; x < to; ++x) {
            for (int y = bar.top(); y < bar.top() + 14; ++y) red += picture.pixelColor(x, y) == QColor(255, 0, 0);
        }
        return red;
    };
    EXPECT_EQ(red_between(bar.left(), bar.right()), 0);
    EXPECT_GT(red_between(bar.right() + 3, bar.right() + 20), 0);
}

// In a workstation's row the working hours are white along its bottom 15 pixels, the bookings grey (192,192,192)
// along its bottom 25, and the current-time marker 10 pixels high at its bottom edge.
TEST_F(DayViews, TheWorkstationsRowShowsItsHoursAndBookingsAlongItsBottom) {
    works(23, "07:00", 480);
    book(23, "11:00", 120);
    ctx.change_settings(&Settings::grf, [](GrfSettings& grf) { grf.grf_graf = "DOR"; });
    open();
    auto& row = user.find<ui::TimeBar>("sh_mech1");
    const QImage picture = row.grab().toImage();
    const auto high = [&](int minute, const QColor& colour) {
        const int x = row.point_of(minute).x();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) count += picture.pixelColor(x, y) == colour;
        return count;
    };
    EXPECT_NEAR(high(at(8, 10), QColor(255, 255, 255)), 15, 1);   // the row's frame line over its last pixel
    EXPECT_NEAR(high(at(12, 10), QColor(192, 192, 192)), 25, 2);  // inside its black frame
    EXPECT_EQ(high(at(10), ui::tint::alarm), 10);
}

// A working-hours bar of a workstation's row is as wide as its minutes at the row's scale, rounded, as its bookings
// are, so that a booking of the same hours covers it exactly.
TEST_F(DayViews, AWorkstationsWorkingHoursAreTheirLengthAtTheScaleRounded) {
    const std::vector<std::pair<QString, int>> blocks{{"12:07", 67},  {"13:31", 43}, {"14:29", 91},
                                                      {"16:13", 131}, {"18:41", 59}, {"20:03", 71}};
    for (const auto& [from, minutes] : blocks) works(23, from, minutes);
    ctx.change_settings(&Settings::grf, [](GrfSettings& grf) { grf.grf_graf = "DOR"; });
    open();
    auto& row = user.find<ui::TimeBar>("sh_mech1");
    const QImage picture = row.grab().toImage();
    const QColor white(255, 255, 255);
    int uneven = 0;
    for (const auto& [from, minutes] : blocks) {
        const int start = minutes_of_day(from).value();
        const qreal scaled = minutes * row.pixels_per_minute();
        uneven += std::abs(scaled - std::floor(scaled) - 0.5) < 0.45;
        const QPoint middle = row.point_of(start + minutes / 2);
        int y = picture.height() - 1;
        while (y > 0 && picture.pixelColor(middle.x(), y) != white) --y;
        ASSERT_GT(y, 0) << from.toStdString();
        int left = middle.x(), right = middle.x();
        while (picture.pixelColor(left - 1, y) == white) --left;
        while (picture.pixelColor(right + 1, y) == white) ++right;
        // The fill lies inside the lines at which a span of the same hours draws its frame, its length apart.
        EXPECT_EQ(right - left + 2, qRound(scaled)) << from.toStdString() << " for " << minutes;
    }
    EXPECT_GT(uneven, 0) << "the scale should not be whole pixels here";
}

TEST_F(DayViews, BarsFramesAndShadowsArePaintedInTheirOwnColours) {
    const Schedul waiting = book(24, "09:00", 90, "KR 2");
    change(waiting, [](Schedul& row) { row.typ = "1"; });
    book(23, "10:00", 60, "KR 1");
    works(24, "07:00", 600);
    open();
    const QImage picture = timeline().grab().toImage();
    const QRect bar = timeline().frame_rect(static_cast<int>(waiting.recno));
    EXPECT_EQ(picture.pixelColor(bar.center()), QColor(250, 128, 114));
    EXPECT_EQ(picture.pixelColor(bar.left(), bar.center().y()), QColor(0, 0, 0));            // its frame
    EXPECT_EQ(picture.pixelColor(bar.bottomRight() + QPoint(1, 2)), QColor(128, 128, 128));  // its shadow
    // The column's own colour, and the working hours white in a black frame, down its left side.
    const int afternoon = timeline().point_of(0, at(15, 10)).y();
    EXPECT_EQ(picture.pixelColor(timeline().header_rect(0).center().x(), afternoon), QColor(255, 235, 205));
    EXPECT_EQ(picture.pixelColor(timeline().header_rect(1).left() + 10, afternoon), QColor(255, 255, 255));
    // The present time, 10:00, is a line 5 pixels thick.
    const QPoint now = timeline().point_of(2, at(10));
    int thick = 0;
    for (int y = now.y() - 6; y <= now.y() + 6; ++y) thick += picture.pixelColor(now.x(), y) == ui::tint::alarm;
    EXPECT_EQ(thick, 5);
    // Noon's line is twice as thick as one o'clock's.
    const auto line_height = [&](int minute) {
        const QPoint at_line = timeline().point_of(2, minute);
        const QColor ground = picture.pixelColor(at_line.x(), at_line.y() - 8);
        int drawn = 0;
        for (int y = at_line.y() - 4; y <= at_line.y() + 4; ++y) drawn += picture.pixelColor(at_line.x(), y) != ground;
        return drawn;
    };
    EXPECT_EQ(line_height(at(12)), 2);
    EXPECT_EQ(line_height(at(13)), 1);
    // The workstations' buttons are grey, and green once chosen.
    const QPoint button = timeline().header_rect(0).topLeft() + QPoint(5, 5);
    EXPECT_EQ(picture.pixelColor(button), QColor(224, 223, 227));
    EXPECT_EQ(timeline().plan().header_points, 9);
    user.click_at("sh_plan", button);
    EXPECT_EQ(timeline().grab().toImage().pixelColor(button), QColor(0, 255, 0));
    user.photograph("kolory");
}

// The working-day band is 5 pixels wider than the columns on each side, and the current-time line reaches 5 pixels
// past the band, in the workstations' view and the advisers' alike, with no dot at its end.
TEST_F(DayViews, TheCurrentTimeLineSpansTheColumnsAndTenPixelsMore) {
    for (const char* kind : {"MECH", "DOR"}) {
        SCOPED_TRACE(kind);
        ctx.change_settings(&Settings::grf, [&](GrfSettings& grf) { grf.grf_graf = kind; });
        open();
        const QImage picture = timeline().grab().toImage();
        const auto reach = [&](int y, const QColor& colour) {
            int first = -1, last = -1;
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixelColor(x, y) != colour) continue;
                if (first < 0) first = x;
                last = x;
            }
            return std::pair{first, last - first + 1};
        };
        EXPECT_NEAR(reach(timeline().point_of(0, at(11, 15)).y(), QColor(240, 255, 200)).second,
                    timeline().columns_width() + 10, 1);
        const int y = timeline().point_of(0, at(10)).y();
        const auto [first, width] = reach(y, ui::tint::alarm);
        EXPECT_NEAR(width, timeline().columns_width() + 20, 1);
        int thick = 0;
        for (int row = y - 6; row <= y + 6; ++row) thick += picture.pixelColor(first, row) == ui::tint::alarm;
        EXPECT_EQ(thick, 5);
        user.close();
    }
}

// The working hours are drawn at the workstation's productivity: half as wide at 50 %, one and a half times as wide
// at 150 %, reaching over the next column.
TEST_F(DayViews, TheWorkingHoursAreAsWideAsTheProductivity) {
    ctx.change_settings(&Settings::grf, [](GrfSettings& grf) {
        grf.grf_prc[23] = 100;
        grf.grf_prc[24] = 150;
        grf.grf_prc[25] = 50;
    });
    works(23, "07:00", 600);
    works(24, "07:00", 600);
    works(25, "18:00", 120);
    open();
    const QImage picture = timeline().grab().toImage();
    const auto bar_width = [&](int column, int minute) {
        const int y = timeline().point_of(0, minute).y();
        const auto black = [&](int x) { return picture.pixelColor(x, y) == QColor(0, 0, 0); };
        int x = timeline().header_rect(column).left();
        while (x < picture.width() && !black(x)) ++x;  // the bar's left edge
        const int left = x;
        for (++x; x < picture.width() && !black(x); ++x) {
        }
        return x - left;
    };
    const int full = bar_width(0, at(15, 10));
    // Columns are whole pixels wide and may differ by one, which the half more makes one and a half.
    EXPECT_NEAR(bar_width(1, at(15, 10)), full * 1.5, 3);
    EXPECT_NEAR(bar_width(2, at(19, 10)), full / 2.0, 2);
}

TEST_F(DayViews, AFreeDayCannotBeChosenButTheMonthButtonsReachIt) {
    FreeDay month;
    month.rok = 2026;
    month.miesiac = 4;
    set_day(month, 16, {"W", "08:00", "16:00"});
    insert(month);
    open();
    user.click("bt_next");
    EXPECT_EQ(user.text("lab_day"), "2026.04.16 - czwartek");
    EXPECT_FALSE(user.usable("bt16"));
    EXPECT_TRUE(user.usable("bt15"));
    EXPECT_EQ(timeline().plan().bands.at(0).start, at(8));
    EXPECT_EQ(timeline().plan().bands.at(0).minutes, 480);
}

// Moving keeps the booking's own length rather than one measured back from the drawn outline: an obvious fault
// otherwise, which would cut a booking clipped at the window's edge to its visible part, lengthen a short one to the
// drawn minimum, and shift others by a minute of rounding, all by a mere move.
TEST_F(DayViews, AMoveKeepsTheStoredLengthUnlessTheWheelChangesIt) {
    const Schedul early = book(23, "05:30", 60);  // cut short at the window's start
    open();
    const QPoint grip = on_booking(early.recno);
    user.drag("sh_plan", grip, grip + timeline().point_of(1, at(7)) - timeline().point_of(0, at(7)));
    Schedul moved = fresh(early);
    EXPECT_EQ(moved.pracownik, 24);
    EXPECT_EQ(moved.czas, 60);
    EXPECT_EQ(moved.data, today);
    EXPECT_EQ(moved.user_upd, admin_login);

    user.click_at("sh_plan", on_booking(early.recno), Qt::RightButton);
    EXPECT_TRUE(timeline().moving());
    EXPECT_EQ(timeline().outline_rect().left() - timeline().frame_rect(int(early.recno)).left(), 15);
    user.wheel("sh_plan", timeline().outline_rect().center(), 200);
    user.click_at("sh_plan", timeline().outline_rect().center(), Qt::RightButton);
    EXPECT_EQ(fresh(early).czas, 5);
}

// A notch of the wheel over a lifted booking's outline changes its height by one pixel; the length written is that
// height in minutes.
TEST_F(DayViews, AWheelNotchChangesALiftedBookingByOnePixel) {
    const Schedul booking = book(23, "08:00", 60);
    open();
    user.click_at("sh_plan", on_booking(booking.recno), Qt::RightButton);
    const int home = timeline().outline_rect().height();
    user.wheel("sh_plan", timeline().outline_rect().center(), -3);
    EXPECT_EQ(timeline().outline_rect().height(), home + 3);
    user.wheel("sh_plan", timeline().outline_rect().center(), 1);
    EXPECT_EQ(timeline().outline_rect().height(), home + 2);
    user.click_at("sh_plan", timeline().outline_rect().center(), Qt::RightButton);
    EXPECT_EQ(fresh(booking).czas, qRound((home + 2) / timeline().minute_height()));
}

// A booking lifted by a right click is dragged by the middle of its outline, wherever the mouse takes hold of it.
TEST_F(DayViews, ALiftedBookingsOutlineIsCentredOnTheMouse) {
    const Schedul booking = book(23, "08:00", 60);
    open();
    user.click_at("sh_plan", on_booking(booking.recno), Qt::RightButton);
    const QRect outline = timeline().outline_rect();
    const QPoint target = timeline().point_of(1, at(13));
    user.drag("sh_plan", outline.topLeft() + QPoint(3, 3), target, Qt::RightButton);
    const Schedul moved = fresh(booking);
    EXPECT_EQ(moved.pracownik, 24);
    // The outline's top stands half its height above the mouse, and the start is rounded down to five minutes.
    const double pixels = timeline().minute_height();
    const int top =
        at(6) + static_cast<int>((target.y() - outline.height() / 2.0 - timeline().point_of(0, at(6)).y()) / pixels);
    EXPECT_NEAR(minutes_of_day(moved.godzina).value_or(0), top - top % 5, 5);
}

TEST_F(DayViews, ABookingMadeElsewhereShowsWithinASecond) {
    open();
    EXPECT_TRUE(marks_in(2).isEmpty());
    book(25, "12:00", 60, "PO 77");
    user.wait(std::chrono::milliseconds(1100));
    EXPECT_EQ(marks_in(2), QStringList{"PO 77  "});
}

TEST_F(DayViews, GroupsAndChosenHeadersLimitTheColumns) {
    ctx.change_settings(&Settings::grf, [](GrfSettings& grf) {
        grf.grf_l[2][1] = "23,25";
        grf.grf_o[2][1] = "Kanały";
    });
    open();
    EXPECT_TRUE(user.usable("bg1"));
    EXPECT_FALSE(user.usable("bg2"));
    user.click("bg1");
    ASSERT_EQ(timeline().plan().columns.size(), 2);
    EXPECT_EQ(timeline().plan().columns[1].id, 25);

    user.click("bg5");
    user.click_at("sh_plan", timeline().header_rect(1).center());
    user.click("bt_pl");
    ASSERT_EQ(timeline().plan().columns.size(), 1);
    EXPECT_EQ(timeline().plan().columns[0].id, 24);
    user.click("bt_pl");  // with nothing chosen, all come back
    EXPECT_EQ(timeline().plan().columns.size(), 3);

    // Opened again for its own schedule, the view keeps what it shows; for another it shows all of that one.
    user.click("bg1");
    user.start([&] { screens::rob_rezerw(ctx, today + 1, "B"); });
    EXPECT_EQ(timeline().plan().columns.size(), 2);
    EXPECT_EQ(user.text("lab_day"), "2026.03.17 - wtorek");
    EXPECT_EQ(user.focused(), "bt_dodaj");
    user.start([&] { screens::rob_rezerw(ctx, today, "A"); });
    EXPECT_EQ(timeline().plan().columns.size(), 10);
    EXPECT_EQ(user.title(), "Grafik [A] - rezerwacje - mechanicy");
}

TEST_F(DayViews, TheWheelNudgesABarAtMostNinePixelsEitherWay) {
    const Schedul row = book(23, "08:00", 60);
    open();
    const auto left = [&] { return timeline().frame_rect(int(row.recno)).left(); };
    const int home = left();
    for (int turn = 0; turn < 10; ++turn) user.wheel("sh_plan", timeline().frame_rect(int(row.recno)).center(), 1);
    EXPECT_EQ(left() - home, 9);
    for (int turn = 0; turn < 30; ++turn) user.wheel("sh_plan", timeline().frame_rect(int(row.recno)).center(), -1);
    EXPECT_EQ(left() - home, -9);
}

TEST_F(DayViews, TheDispatcherSetsAWorkstationsHoursButCannotOpenItsDay) {
    set_rights("D");
    open();
    user.click_at("sh_plan", timeline().point_of(1, at(12)), Qt::LeftButton, true);
    const auto refused = user.message();
    EXPECT_EQ(refused.text, "Wymagane uprawnienia 'S'-sprzedawca lub 'R'-recepcja...");
    EXPECT_EQ(refused.title, "Nic z tego...");
    user.click_at("sh_plan", timeline().point_of(1, at(12)), Qt::RightButton);
    ASSERT_EQ(user.window(), "graf_dnia");
    EXPECT_EQ(user.title(), "Podnośnik 1  2026.03.16");
    EXPECT_TRUE(user.stays_on_top());
    user.press("Esc");

    set_rights("S");
    user.click_at("sh_plan", timeline().point_of(1, at(12)), Qt::RightButton);
    EXPECT_EQ(user.message().text, "Wymagane uprawnienia 'D'-dyspozytor lub 'R'-recepcja...");
}

TEST_F(DayViews, AViewerMayLookButNotBookOrMove) {
    const Schedul booking = book(23, "09:00", 60);
    open(true);
    EXPECT_FALSE(user.usable("bt_dodaj"));
    EXPECT_FALSE(user.usable("bt_info"));
    EXPECT_TRUE(user.usable("bt_dor"));
    user.click_at("sh_plan", on_booking(booking.recno));
    user.click_at("sh_plan", on_booking(booking.recno), Qt::RightButton);
    EXPECT_FALSE(timeline().moving());
    EXPECT_EQ(user.window(), "pok_rez");
}

TEST_F(DayViews, TheProgramsButtonStartsTheFullProgramWithTheStationsDocumentHeader) {
    // The schedule was started on its own, so the main program's start has not read the headers yet.
    ctx.change_settings(&Settings::std_, [](StdSettings& firm) { firm.std_os_def = 1; });
    ctx.change_settings(&Settings::info_d, [](InfoDSettings& headers) { headers.info_d_u1 = "Oddział Radom"; });
    ctx.settings.info_d = {};
    open();
    user.click("bt_vuk");
    EXPECT_TRUE(screens::main_window_is_open(ctx));
    EXPECT_EQ(ctx.settings.std_.std_d_u1, "Oddział Radom");
}

TEST_F(DayViews, BookingNeedsAnAdviserOrTheReceptionAndFillsAnOpenBookingForm) {
    set_rights("D");
    open();
    user.click("bt_dodaj");
    EXPECT_EQ(user.message().text, "Wymagane uprawnienia 'S'-sprzedawca lub 'R'-recepcja...");

    set_rights("R");
    QStringList calls;
    user.start([&] { ui::show_modeless(std::make_unique<BookingStandIn>(ctx, calls)); });
    user.switch_to("pok_rez");
    user.click("bt_dodaj");
    user.click_at("sh_plan", timeline().point_of(2, at(15)), Qt::LeftButton, true);
    EXPECT_EQ(calls, (QStringList{"day 2026.03.16", "column 25 2026.03.16"}));
}

TEST_F(DayViews, ADoubleClickOnAnAdvisersColumnOpensHisDayWithNoStartTaken) {
    ctx.change_settings(&Settings::grf, [](GrfSettings& grf) { grf.grf_graf = "DOR"; });
    ctx.glob_czas = "14:20";  // a start taken in an earlier day
    ctx.glob_minuty = 40;
    open();
    user.click_at("sh_plan", timeline().point_of(1, at(14)), Qt::LeftButton, true);
    EXPECT_EQ(user.window(), "pok_stan");
    EXPECT_EQ(ctx.glob_czas, "00:00");
    EXPECT_EQ(ctx.glob_minuty, 0);
    EXPECT_EQ(user.text("lab_naz"), "Doradca: Adam Gil");
    user.press("Esc");
    EXPECT_EQ(user.window(), "pok_rez");
}

TEST_F(DayViews, TheWorkstationDayHandsThePointedTimeToTheBookingForm) {
    book(3, "09:00", 30);
    book(24, "09:00", 30);
    book(1001, "09:00", 30);  // an adviser's booking makes no mark
    QStringList calls;
    user.start([&] { ui::show_modeless(std::make_unique<BookingStandIn>(ctx, calls)); });
    ctx.glob_data = today - 7;
    user.start([&] { screens::pok_stan(ctx, 24, today, "B", 0); });
    EXPECT_EQ(user.text("bt_ok"), "00:00");
    EXPECT_EQ(user.text("lab_naz"), "Podnośnik 1");
    EXPECT_EQ(user.text("lab_czas"), "0 min.");
    auto& day = strip();
    EXPECT_EQ(day.plan().marks.at(0).text, " = = ");
    EXPECT_EQ(day.pointer_rect().height(), 30);
    user.click("bt_ok");  // nothing pointed yet
    EXPECT_TRUE(user.is_open("pok_stan"));

    user.hover("sh_day", day.point_at(at(11, 17)));
    user.wheel("sh_day", day.point_at(at(11, 17)), -3);
    EXPECT_EQ(user.text("bt_ok"), "11:20 - minut:  45");
    EXPECT_EQ(user.text("lab_czas"), "0.8 h");
    user.photograph();
    user.click("bt_ok");
    EXPECT_FALSE(user.is_open("pok_stan"));
    EXPECT_EQ(calls, QStringList{"time 2026.03.16 11:20 45"});
    EXPECT_EQ(ctx.glob_data_sc, today);
    EXPECT_EQ(ctx.glob_data, today);
    EXPECT_EQ(ctx.glob_czas + " " + QString::number(ctx.glob_minuty), "11:20 45");
}

TEST_F(DayViews, TheWorkstationDayHasAMinuteToEveryPixel) {
    user.start([&] { screens::pok_stan(ctx, 24, today, "B", 50); });
    auto& day = strip();
    EXPECT_EQ(user.text("lab_czas"), "50 min.");
    const int top = schedule::WorkstationStrip::strip_top;
    // Pixels below the top of the scale, and the time pointed there; ten-minute steps round halves up.
    const std::pair<int, QString> coarse[] = {
        {4, "06:00"}, {5, "06:10"}, {15, "06:20"}, {317, "11:20"}, {959, "21:59"}};
    for (const auto& [pixels, time] : coarse) {
        user.hover("sh_day", {100, top + pixels});
        EXPECT_EQ(user.text("bt_ok").left(5), time) << pixels;
    }
    // The choice, its day and its length ride with the pointer, whose top is the mouse's to the pixel.
    user.hover("sh_day", {100, top + 503});
    EXPECT_EQ(day.pointer_rect().top(), top + 503);
    EXPECT_EQ(user.find<QWidget>("bt_ok").y(), top + 503 - 10);
    EXPECT_EQ(user.find<QWidget>("lab_data").y(), top + 503 - 17);
    EXPECT_EQ(user.find<QWidget>("lab_czas").y(), top + 503 + 4);
    EXPECT_EQ(user.text("lab_data"), "2026.03.16");

    user.click_at("sh_day", {100, top + 317}, Qt::RightButton);
    EXPECT_EQ(user.find<QWidget>("bt_ok").palette().color(QPalette::Button), QColor(255, 255, 0));
    for (const auto& [pixels, time] : {std::pair(0, "06:00"), std::pair(317, "11:17"), std::pair(959, "21:59")}) {
        user.hover("sh_day", {100, top + pixels});
        EXPECT_EQ(user.text("bt_ok").left(5), time) << pixels;
    }
    user.click_at("sh_day", {100, top + 10}, Qt::RightButton);
    EXPECT_EQ(user.find<QWidget>("bt_ok").palette().color(QPalette::Button), QColor(0, 255, 0));

    // The wheel: five minutes a notch over the scale, one over the pointer, never below none.
    user.hover("sh_day", {100, top + 120});
    user.wheel("sh_day", {100, top + 120}, -2);
    EXPECT_EQ(user.text("bt_ok"), "08:00 - minut:  60");
    user.wheel("sh_day", day.pointer_rect().center(), 3);
    EXPECT_EQ(user.text("bt_ok"), "08:00 - minut:  57");
    user.wheel("sh_day", {100, top + 120}, 20);
    EXPECT_EQ(user.text("bt_ok"), "08:00 - minut:   0");
    user.wheel("sh_day", {100, top + 120}, -200);
    EXPECT_EQ(user.text("bt_ok"), "08:00 - minut: ***");
    EXPECT_EQ(user.text("lab_czas"), "16.7 h");
}

TEST_F(DayViews, TheWorkstationDaysBookingsStandSideBySideInTheirOwnColours) {
    const Schedul first = book(24, "09:00", 30, "KE 1");
    const Schedul second = book(24, "09:00", 90, "DR 2");
    change(second, [](Schedul& row) { row.typ = "1"; });
    add<FreeDay>([](FreeDay& month) {
        month.rok = 2026, month.miesiac = 3, month.typ_graf = "F";
        month.od_16 = "08:00", month.do_16 = "17:00";
    });
    user.start([&] { screens::pok_stan(ctx, 24, today, "B", 0); });
    auto& day = strip();
    const int top = schedule::WorkstationStrip::strip_top;
    const QRect left = day.bar_rect(0), right = day.bar_rect(1);
    EXPECT_EQ(left, QRect(200, top + 180, 170, 30));
    EXPECT_EQ(right, QRect(205, top + 180, 170, 90));
    EXPECT_EQ(day.plan().bands.at(0).start, at(8));

    const QImage picture = day.grab().toImage();
    EXPECT_EQ(picture.pixelColor(right.center()), QColor(250, 128, 114));
    EXPECT_EQ(picture.pixelColor(right.bottomRight() + QPoint(2, 2)), QColor(192, 192, 192));  // the shadow
    EXPECT_EQ(picture.pixelColor(right.left(), right.center().y()), QColor(0, 0, 0));          // the frame
    EXPECT_EQ(picture.pixelColor(QPoint(left.left() + 2, left.center().y())), QColor(245, 222, 179));
    // Ticks every five minutes, twice as long on the tens.
    EXPECT_EQ(picture.pixelColor(6 + 15, top + 10), QColor(0, 0, 0));
    EXPECT_EQ(picture.pixelColor(6 + 15, top + 15), QColor(255, 255, 255));
    EXPECT_EQ(picture.pixelColor(6 + 5, top + 15), QColor(0, 0, 0));
    user.photograph("dwie-wizyty");

    user.click_at("sh_day", right.center() + QPoint(0, 30));
    EXPECT_EQ(user.window(), "pok_graf1");
    (void)first;
}

TEST_F(DayViews, UnderTheShowroomsCodeAnOpenTestDriveTakesThePointedTime) {
    ctx.glob_sys = "JAQ";
    user.start([&] { screens::new_jazd(ctx, today, 2, "10:00", 60); });
    user.start([&] { screens::pok_stan(ctx, 1002, today, "", 0); });
    user.hover("sh_day", strip().point_at(at(14, 30)));
    user.click_at("sh_day", strip().point_at(at(14, 30)), Qt::LeftButton, true);
    EXPECT_FALSE(user.is_open("pok_stan"));
    EXPECT_FALSE(user.is_open("crm_newo"));
    EXPECT_EQ(user.window(), "new_jazd");
    EXPECT_EQ(user.text("pole_godzina") + "|" + user.text("pole_czas"), "14:30|30");
    EXPECT_EQ(user.focused(), "pole_opis1");
}

TEST_F(DayViews, UnderAnyOtherProgramCodeTheDayHandsOverAsTheShowroomsDoes) {
    ctx.glob_sys = "HOX";
    user.start([&] { screens::pok_stan(ctx, 2, today, "", 45); });
    user.hover("sh_day", strip().point_at(at(9)));
    user.click("bt_ok");
    EXPECT_EQ(user.window(), "new_jazd");  // not the workshop's booking form
    EXPECT_EQ(user.text("pole_godzina") + "|" + user.text("pole_czas"), "09:00|45");
}

TEST_F(DayViews, TheWorkstationDayRedrawsItsBookingsWhenTheUserComesBack) {
    const Schedul kept = book(24, "09:00", 30, "KE 1");
    const Schedul dropped = book(24, "10:00", 30, "DR 2");
    user.start([&] { screens::pok_stan(ctx, 24, today, "B", 0); });
    auto& day = strip();
    const auto shown = [&] {
        QStringList marks;
        for (const PlanFrame& frame : day.plan().columns.at(0).frames) marks << frame.lines.value(0).left(4);
        return marks;
    };
    EXPECT_EQ(shown(), (QStringList{"KE 1", "DR 2"}));
    // Cancelled and moved at another workstation: the row count stays, so the timer draws nothing new.
    change(dropped, [&](Schedul& row) { row.time_sks = ctx.now(); });
    change(kept, [](Schedul& row) { row.godzina = "13:00"; });
    user.wait(std::chrono::milliseconds(1100));
    EXPECT_EQ(shown().size(), 2);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != "pok_stan" || !window->isVisible()) continue;
        QEvent event(QEvent::WindowActivate);
        QApplication::sendEvent(window, &event);
    }
    EXPECT_EQ(shown(), QStringList{"KE 1"});
    EXPECT_EQ(day.plan().columns.at(0).frames.at(0).start, at(13));
}

TEST_F(DayViews, TheNoteButtonBlinksByItsHeightAndSundaysAreBoldRed) {
    open();
    const QWidget& info = user.find<QWidget>("bt_info");
    EXPECT_EQ(info.palette().color(QPalette::Button), QColor(224, 223, 227));
    EXPECT_EQ(info.height(), 25);
    EXPECT_TRUE(user.find<QWidget>("bt15").font().bold());  // 2026.03.15 is a Sunday
    EXPECT_EQ(user.find<QWidget>("bt15").palette().color(QPalette::Active, QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_FALSE(user.find<QWidget>("bt16").font().bold());
    EXPECT_EQ(user.face("bt16"), QColor(0, 255, 0));  // the shown day, in exactly these colours
    EXPECT_EQ(user.face("bt17"), QColor(224, 223, 227));
    user.close();

    add<DayInf>([](DayInf& note) {
        note.data = today;
        note.info = "Dostawa opon o 12:00";
    });
    open();
    QList<int> heights;
    for (int beat = 0; beat < 3; ++beat) {
        user.wait(std::chrono::milliseconds(400));
        heights << user.find<QWidget>("bt_info").height();
        EXPECT_EQ(user.find<QWidget>("bt_info").palette().color(QPalette::Button), QColor(255, 0, 0));
    }
    EXPECT_EQ(user.face("bt_info"), QColor(255, 0, 0));
    EXPECT_EQ(heights.size(), 3);
    EXPECT_NE(heights[0], heights[1]);
    EXPECT_EQ(heights[0], heights[2]);
    EXPECT_TRUE(heights.contains(30) && heights.contains(25));
    user.click("bt_next");
    EXPECT_TRUE(user.find<QWidget>("bt19").font().bold());  // 2026.04.19
    EXPECT_FALSE(user.find<QWidget>("bt15").font().bold());
}

TEST_F(DayViews, ADayNoteIsLockedWhileOneUserEditsIt) {
    add<DayInf>([](DayInf& note) {
        note.data = today;
        note.info = "Dostawa opon o 12:00";
    });
    EXPECT_EQ(schedule::take_note_lock(ctx, today), schedule::NoteLock::Taken);
    EXPECT_EQ(schedule::take_note_lock(ctx, today), schedule::NoteLock::Busy);
    EXPECT_EQ(schedule::take_note_lock(ctx, today + 1), schedule::NoteLock::NoNote);

    open();
    user.click("bt_info");
    const Message busy = user.message();
    EXPECT_EQ(busy.text, "Ktoś w tej chwili edytuje informacje dnia, poczekaj moment...");
    EXPECT_EQ(busy.title, "Spróbuj za chwilę...");
    user.right_click("bt_info");
    EXPECT_EQ(user.answer(true).title, "Jesteś pewien?!");
    EXPECT_EQ(schedule::day_note(ctx, today)->blok, "");

    const QRect plan = user.find<QWidget>("sh_plan").geometry();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&user.find<QWidget>("bt_info"), &enter);
    EXPECT_EQ(user.text("pole_info"), "Dostawa opon o 12:00");
    // The note is 690 by 430 pixels, in front of the plan, which keeps its place and size.
    const QWidget& note = user.find<QWidget>("pole_info");
    EXPECT_EQ(note.size(), QSize(690, 430));
    EXPECT_EQ(note.parentWidget(), &user.find<QWidget>("sh_plan"));
    EXPECT_EQ(user.find<QWidget>("sh_plan").geometry(), plan);
    user.photograph("informacja");
    user.wait(std::chrono::seconds(14));
    EXPECT_TRUE(user.visible("pole_info"));
    user.wait(std::chrono::seconds(2));
    EXPECT_FALSE(user.visible("pole_info"));
}

TEST_F(DayViews, TheDayNoteIsWrittenFromTheDayViewAndItsLockIsGivenBack) {
    add<DayInf>([](DayInf& note) {
        note.data = today;
        note.info = "Dostawa opon o 12:00";
    });
    open();
    user.click("bt_info");
    ASSERT_EQ(user.window(), "day_inf");
    EXPECT_EQ(user.text("lab_dzien"), schedule::day_note_caption(today));
    EXPECT_EQ(user.text("pole_info"), "Dostawa opon o 12:00");
    user.type("pole_info", "Dostawa opon o 12:00\nSzkolenie z klimatyzacji 14:00 - 16:00, stanowisko 2 wolne");
    for (const char* key : {"Tab", "Tab", "Shift+Tab"}) {
        user.press(key);
        EXPECT_EQ(user.focused(), "pole_info") << key;  // neither button takes the focus
    }
    user.photograph();
    user.click("bt_zap");
    EXPECT_EQ(schedule::day_note(ctx, today)->info,
              "Dostawa opon o 12:00\nSzkolenie z klimatyzacji 14:00 - 16:00, stanowisko 2 wolne");
    EXPECT_EQ(schedule::take_note_lock(ctx, today), schedule::NoteLock::Taken);
}

TEST_F(DayViews, TheVehicleSalesProgramShowsItsSalesmensTasks) {
    ctx.glob_sys = "JAQ";
    ctx.change_settings(&Settings::grf, [](GrfSettings& grf) {
        grf.grf_graf = "DOR";
        grf.grf_donr[9] = 5;
    });
    const auto tasks = schedule::sales_tasks(ctx);
    ASSERT_TRUE(tasks);
    const auto task = [&](const QString& status, Date due, const QString& at, const QString& text) {
        Crm one;
        [&] {
            one.status = status;
            one.pracownik = 5;
            one.termin = due;
            one.termin_g = at;
            one.czas = 30;
            one.tresc = text;
            one.prac_opis = "Wrona Ola";
            std::tie(one.kontrahent, one.typ_kontr, one.ktr_opis) = std::tuple(214, "O", "Lis Marek");
            std::tie(one.osoba, one.tel_osoba) = std::tuple("Marek Lis", "604 210 330");
        }();
        return insert(*tasks, one);
    };
    task("AKT", today, "11:00", "Oddzwonić");
    task("NEW", today, "12:00", "Jazda próbna");
    task("DEL", today, "09:00", "Skasowane");
    task("NEW", today + 1, "09:00", "Jutro");
    task("OLD", today, "13:00", "Klient oddzwoni\rpo 15:00\rw sprawie\rjazdy próbnej\rnowym modelem");
    open(true);  // the vehicle-sales program's viewer may do all
    EXPECT_EQ(user.title(), "Grafik [B] - rezerwacje - sprzedawcy (salon)");
    ASSERT_EQ(timeline().plan().columns[0].frames.size(), 3);
    EXPECT_EQ(timeline().plan().columns[0].frames[0].lines.value(0), "11:00  =30 min.   (214-Lis Marek) Oddzwonić");
    // The task's first four lines, whichever line break its program wrote.
    EXPECT_EQ(user.column("Grid1", "Zadanie"),
              (QStringList{"Jazda próbna", "Oddzwonić", "Klient oddzwoni po 15:00 w sprawie jazdy próbnej"}));
    EXPECT_EQ(user.text("bt_dodaj"), "Dodaj zadanie");
    EXPECT_TRUE(user.usable("bt_info"));
    user.photograph("sprzedawcy");

    user.click("bt_dor");
    EXPECT_EQ(user.title(), "Grafik [B] - rezerwacje - pojazdy testowe");
    EXPECT_EQ(user.text("bt_dodaj"), "Dodaj jazdę");
    EXPECT_EQ(timeline().plan().columns[0].footer, "");
    user.press("Alt+D");  // the same access key as the workshop's "Dodaj wizytę"
    EXPECT_TRUE(user.is_open("new_jazd"));
}

using SampleDayView = WithUser<SampleSiteTest>;

TEST_F(SampleDayView, TheSampleWorkshopsDay) {
    user.start([&] { screens::rob_rezerw(ctx, ctx.today(), "A"); });
    auto& timeline = user.find<ui::Timeline>("sh_plan");
    int bookings = 0;
    for (const PlanColumn& column : timeline.plan().columns) bookings += static_cast<int>(column.frames.size());
    EXPECT_GT(bookings, 0);
    user.photograph("przyklad");
    user.click("bt_dor");
    user.photograph("przyklad-druga");
}

TEST_F(SampleDayView, TheCardOfAVisitWhoseOrderIsOpen) {
    std::optional<Schedul> with_order;
    for (const Schedul& row : ctx.table<Schedul>().all()) {
        if (row.data == ctx.today() && row.typ_zap == EntryKind::Place && row.zlecenie != 0) with_order = row;
    }
    ASSERT_TRUE(with_order);
    user.start([&] { screens::pok_graf1(ctx, with_order->recno); });
    EXPECT_EQ(user.text("pole_zlec"), str(with_order->zlecenie));
    EXPECT_EQ(user.text("bt_zlec"), "Edytuj zlecenie");
    user.photograph("przyklad");
}

TEST_F(DayViews, ClearingADayNoteDeletesItButAnyVisibleCharacterKeepsIt) {
    add<DayInf>([](DayInf& note) {
        note.data = today;
        note.info = "Dostawa opon";
    });
    open();
    EXPECT_EQ(user.face("bt_info"), QColor(255, 0, 0));
    user.click("bt_info");
    user.type("pole_info", " \n\t ");  // blanks, tabs and line breaks alone are no note
    user.click("bt_zap");
    EXPECT_FALSE(schedule::day_note(ctx, today));
    user.wait(std::chrono::milliseconds(900));
    EXPECT_EQ(user.face("bt_info"), QColor(224, 223, 227));

    // A pasted vertical tab is none of those, and is kept as the day's note.
    user.click("bt_info");
    QApplication::clipboard()->setText(QString("\v"));
    user.focus("pole_info");
    user.press("Ctrl+V");
    user.click("bt_zap");
    ASSERT_TRUE(schedule::day_note(ctx, today));
    EXPECT_EQ(schedule::day_note(ctx, today)->info, "\v");
}

}  // namespace vuk::test
