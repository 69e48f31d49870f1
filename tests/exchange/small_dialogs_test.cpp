/*
 * Runs two small forms from opening to saving: one returns the hours of a day as text, the other
 * checks the first and last day of a financial year before storing them.
 */
#include "kit/site/screen_test.h"
#include "screens/exchange.h"

namespace vuk::exchange {
namespace {

class SmallDialogs : public test::ScreenTest {};

TEST_F(SmallDialogs, TheHoursOfADayComeBackJoined) {
    QString hours;
    user.start([&] { hours = screens::get_godz(ctx, 2026, 3, 16, "08:00:00", "16:00"); });
    EXPECT_TRUE(user.front_form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(user.text("lab_dzien"), "2026.03.16 - poniedziałek");
    user.fill("pole_do", "17:30");
    user.photograph();
    user.click("bt_ok");
    // The start given as "08:00:00" comes back as "08:00", joined to the new end without a
    // separator.
    EXPECT_EQ(hours, "08:0017:30");
}

TEST_F(SmallDialogs, TheFinancialYearIsCheckedAndKept) {
    user.start([&] { screens::def_rbl(ctx); });
    EXPECT_TRUE(user.front_form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(user.text("pole_od"), "2026.01.01");
    user.fill("pole_do", "2025.12.31");
    user.click("bt_save");
    // The end lies before the start, so the save is refused and the form stays open for
    // correction.
    EXPECT_EQ(user.message().text, "Podaj pierwszy i ostatni dzień roku bilansowego...");
    user.fill("pole_od", "2025.07.01");
    user.fill("pole_do", "2026.06.30");
    user.photograph();
    user.click("bt_save");
    EXPECT_EQ(ctx.reread_settings(&Settings::zof).zof_rbl_do, Date(2026, 6, 30));
}

}  // namespace
}  // namespace vuk::exchange
