/*
 * Checks how the list of workstations becomes coloured places, and how a click on a place moves a
 * booking to that workstation while its hour and length stay as they were.
 */
#include "schedule/rules/move_picker.h"

#include "kit/site/screen_test.h"
#include "schema/vuk/schedul.h"
#include "screens/schedule.h"

namespace vuk::test {

namespace {

using MovePicker = ScreenTest;

}  // namespace

TEST_F(MovePicker, ShowsTheShownWorkstationsInTheirColoursAndMovesWithAClick) {
    std::vector<schedule::Workstation> list;
    // Gives numbers 23 to 28 and hides the second row, so places[1] is row 3 with number 25.
    // Colours go by the row in the full list: places[3] is row 5, and places[4], row 6, takes the
    // colour of row 1 again.
    for (int row = 1; row <= 6; ++row) list.push_back({"Stan " + str(row), row, 22 + row, row != 2});
    const auto places = schedule::picker_places(list);
    ASSERT_EQ(places.size(), 5u);
    EXPECT_EQ(places[0].colour, QColor(255, 235, 205));
    EXPECT_EQ(places[1].number, 25);
    EXPECT_EQ(places[3].colour, QColor(216, 191, 216));  // the fifth place
    EXPECT_EQ(places[4].colour, QColor(255, 235, 205));  // and the sixth begins again

    ctx.change_settings(&Settings::grf, [](GrfSettings& grf) { grf.grf_ile[1] = 3; });
    const Schedul booking = add<Schedul>([](Schedul& row) {
        row.data = test_moment.date();
        row.pracownik = 1;
        row.godzina = "09:00";
        row.czas = 45;
    });
    user.start([&] { screens::move_graf(ctx, booking.recno, {20, 30}, "Przenieś wizytę", "A"); });
    EXPECT_EQ(user.title(), "Przenieś wizytę");
    EXPECT_EQ(user.find<QWidget>("lab_1").window()->pos(), QPoint(100, 580));
    const QWidget& first = user.find<QWidget>("lab_1");
    EXPECT_EQ(first.size(), QSize(30, 30));
    // A place is 30 pixels wide, so a step of 40 leaves a gap of 10.
    EXPECT_EQ(user.find<QWidget>("lab_2").x() - first.x(), 40);
    user.photograph();
    user.click("lab_3");
    EXPECT_FALSE(user.is_open("move_graf"));
    const Schedul moved = fresh(booking);
    EXPECT_EQ(moved.pracownik, 3);
    EXPECT_EQ(moved.godzina, "09:00");
    EXPECT_EQ(moved.czas, 45);
    EXPECT_EQ(moved.time_upd, test_moment);

    // Record number 0 stands for no booking, and no window opens.
    user.start([&] { screens::move_graf(ctx, 0, {}, "", "A"); });
    EXPECT_EQ(user.window(), "");
}

}  // namespace vuk::test
