/*
 * Checks how working hours are bounded, stored and asked for, both for a single column on given
 * days and for the opening hours kept in a month's row. The first tests call the rules directly;
 * the later ones drive the two dialogs and then read the stored rows, so they also cover what the
 * fields accept. Hours outside the permitted span are moved to its edge, while text that is no
 * time is refused with an error the dialog shows.
 */
#include "schedule/rules/working_hours.h"

#include "kit/site/site.h"
#include "lib/work_calendar.h"
#include "schedule/rules/day_actions.h"
#include "schedule/rules/day_rows.h"
#include "schedule/rules/month_schedule.h"

namespace vuk::test {

namespace {

using namespace schedule;

struct WorkingHours : SiteTest {};

}  // namespace

TEST_F(WorkingHours, KeepColumnHoursWithinTheDay) {
    struct Case {
        QString from, to;
        BoundHours bound;
    };
    // The end is held to 23:30 and never lies before the start: 05:30 to 05:00 becomes 06:00 to
    // 06:00, 0 minutes. From 07:00 to 23:30 is 16.5 hours, 990 minutes. An hour written with a
    // leading space comes out as 06:00, not 07:00.
    for (const Case& c : std::initializer_list<Case>{{"05:30", "05:00", {"06:00", "06:00", 0}},
                                                     {"07:00", "23:45", {"07:00", "23:30", 990}},
                                                     {" 7:00", "08:00", {"06:00", "08:00", 120}}})
        EXPECT_EQ(bound_column_hours(c.from, c.to), c.bound) << c.from;
    // Opening hours end earlier than a column's: the same 23:45 is brought back to 22:00, which
    // leaves 15 hours, 900 minutes.
    EXPECT_EQ(bound_opening_hours("07:00", "23:45"), (BoundHours{"07:00", "22:00", 900}));
    EXPECT_THROW(bound_column_hours("09:75", "10:00"), Refusal);
    EXPECT_THROW(bound_opening_hours("08:00", "12:6"), Refusal);
}

TEST_F(WorkingHours, StoreHoursOnTheTickedDaysOnly) {
    const Date saturday(2026, 3, 21);
    // Seven calendar days run from Saturday the 21st to Friday the 27th. The weekend gets no rows,
    // which leaves five, from Monday the 23rd on.
    HoursAnswer answer{"07:00", "15:00", 7};
    EXPECT_TRUE(save_column_hours(ctx, saturday, 5, answer));
    const auto rows = ctx.table<Grafik>().order_by(Grafik::by::grafik1).all();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows.front().data, Date(2026, 3, 23));
    EXPECT_EQ(rows.back().data, Date(2026, 3, 27));
    EXPECT_EQ(rows.front().czas, 480);

    // Late hours come back as they were stored, not as the next morning.
    EXPECT_TRUE(save_column_hours(ctx, Date(2026, 3, 23), 5, {"23:00", "23:30", 1}));
    // Monday's row was replaced; a second one for the same column and day would make six.
    EXPECT_EQ(ctx.table<Grafik>().count(), 5);
    const auto asked = column_hours_question(ctx, Date(2026, 3, 23), 5);
    EXPECT_EQ(asked->to, "23:30");
    EXPECT_EQ(asked->caption, ctx.settings.grf.grf_naz[5] + "  2026.03.23");

    // An unknown column is answered with false or an empty question, while hours that are no time
    // throw.
    EXPECT_FALSE(save_column_hours(ctx, saturday, 500, answer));
    EXPECT_FALSE(column_hours_question(ctx, saturday, 500));
    EXPECT_THROW(save_column_hours(ctx, saturday, 5, {"09:75", "10:00", 1}), Refusal);
}

TEST_F(WorkingHours, StoreOpeningHoursInTheMonthRow) {
    const Date day(2026, 4, 30);
    EXPECT_EQ(opening_hours_question(ctx, day).from, "06:00");
    // Two days from 30 April reach into May, so one answer has to write to two month rows. The
    // closing hour of 23:00 is stored as 22:00.
    HoursAnswer answer{"07:00", "23:00", 2};
    save_opening_hours(ctx, day, answer);
    const auto april = month_row(ctx, 2026, 4);
    ASSERT_TRUE(april);
    EXPECT_EQ(april->typ_graf, "");
    EXPECT_EQ(april->od_30, "07:00");
    EXPECT_EQ(april->do_30, "22:00");
    // A new month gets the schedule's defaults, whichever screen makes it first; the dialog changes only the hours.
    // An obvious fault kept out: a month row made blank by the dialog or a right-click would show that month without
    // its Sundays and holidays for good, since the month view fills only a month that has no row.
    EXPECT_EQ(april->d_30, "R");
    EXPECT_EQ(april->od_29, "08:00");
    const auto may = month_row(ctx, 2026, 5);
    EXPECT_EQ(may->od_01, "07:00");
    // 1 May takes the new hours but keeps its free-day mark from the month's defaults.
    EXPECT_EQ(may->d_01, "W");
    EXPECT_EQ(may->od_04, "08:00");
    // The day view, the right-click and the month view meet the same row.
    const FreeDay june = month_row_for(ctx, Date(2026, 6, 10));
    EXPECT_EQ(vuk::day_of(june, 7), vuk::day_of(schedule_month_defaults(2026, 6), 7));
    EXPECT_EQ(june.od_10, "08:00");
    schedule::toggle_free_day(ctx, Date(2026, 7, 6));
    // The toggle was on Monday the 6th; Sunday the 5th is marked free because the row it created
    // was filled with the defaults.
    EXPECT_EQ(month_row(ctx, 2026, 7)->d_05, "W");
    EXPECT_EQ(opening_hours_question(ctx, day).to, "22:00");

    // With these rights a user may still book but may not change hours.
    set_rights("S");
    EXPECT_THROW(require_hours_right(ctx), Refusal);
    EXPECT_NO_THROW(require_booking_right(ctx));
}

}  // namespace vuk::test

#include <QSpinBox>
#include <QStyleOptionSpinBox>

#include "kit/site/screen_test.h"
#include "screens/schedule.h"

namespace vuk::test {

namespace {

struct HoursDialog : ScreenTest {
    /// Where the spinner's arrow for `part` is drawn.
    QPoint arrow(const QString& name, QStyle::SubControl part) {
        auto& box = user.find<QSpinBox>(name);
        QStyleOptionSpinBox option;
        option.initFrom(&box);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        option.frame = true;
        return box.style()->subControlRect(QStyle::CC_SpinBox, &option, part, &box).center();
    }
    bool works_on(Date day, int number) { return schedule::column_hours(ctx, day, number).has_value(); }
};

}  // namespace

TEST_F(HoursDialog, LetsTheUserMendHoursThatAreNoTime) {
    const Date monday(2026, 3, 23);
    // Empty until the dialog returns, which tells a dialog still open from one that answered
    // false.
    std::optional<bool> shown;
    user.start([&] { shown = screens::get_stan_day(ctx, monday, 5); });
    EXPECT_EQ(user.text("pole_godzina1"), "06:00");
    EXPECT_EQ(user.text("pole_dni"), "7");
    user.photograph();
    user.fill("pole_godzina1", "09:75");
    user.click("bt_zap");
    EXPECT_TRUE(user.messages().join(" ").contains("09:75"));  // refused, and the dialog stays
    user.fill("pole_godzina1", "07:00");
    user.fill("pole_godzina2", "15:30");
    user.fill("pole_dni", "1");
    user.click("bt_zap");
    EXPECT_EQ(shown, true);
    // From 07:00 to 15:30 is 8.5 hours, 510 minutes.
    EXPECT_EQ(schedule::column_hours(ctx, monday, 5)->czas, 510);

    user.start([&] { shown = screens::get_stan_day(ctx, monday, 500); });
    // Column 500 does not exist, so the call returns false without waiting for the user.
    EXPECT_EQ(shown, false);
    user.start([&] { screens::get_all_day(ctx, monday); });
    user.press("Esc");
    // Leaving the opening hours dialog with Esc creates no month row.
    EXPECT_FALSE(schedule::month_row(ctx, 2026, 3));
}

TEST_F(HoursDialog, TheDaysAreAWholeNumberFromOneTo99ByKeysAndArrows) {
    const Date monday(2026, 3, 23);
    const auto ask = [&](const std::function<void()>& steps) {
        user.start([&] { screens::get_stan_day(ctx, monday, 6); });
        steps();
        user.click("bt_zap");
    };
    ask([&] {
        user.fill("pole_dni", "0");
        EXPECT_EQ(user.text("pole_dni"), "7");  // refused
        user.type("pole_dni", "1");
        user.press("Up");
        user.press("Up");
        EXPECT_EQ(user.text("pole_dni"), "3");
        user.click_at("pole_dni", arrow("pole_dni", QStyle::SC_SpinBoxDown));
        EXPECT_EQ(user.text("pole_dni"), "2");
    });
    // Two days cover Monday and Tuesday; Wednesday stays without hours.
    EXPECT_TRUE(works_on(monday + 1, 6));
    EXPECT_FALSE(works_on(monday + 2, 6));

    // Another column is used, so the rows stored for column 6 cannot affect the result.
    user.start([&] { screens::get_stan_day(ctx, monday, 7); });
    [&] {
        user.type("pole_dni", "150");
        // The third digit would pass 99 and is not taken. From 15, one step down and two up then
        // give 16.
        EXPECT_EQ(user.text("pole_dni"), "15");
        user.focus("pole_dni");
        user.press("Down");
        user.click_at("pole_dni", arrow("pole_dni", QStyle::SC_SpinBoxUp));
        user.click_at("pole_dni", arrow("pole_dni", QStyle::SC_SpinBoxUp));
        EXPECT_EQ(user.text("pole_dni"), "16");
    }();
    user.click("bt_zap");
    // The sixteenth day is Monday plus 15, a Tuesday. The day after it is a Wednesday, so its
    // missing hours come from the count and not from a weekend.
    EXPECT_TRUE(works_on(monday + 15, 7));
    EXPECT_FALSE(works_on(monday + 16, 7));
}

TEST_F(HoursDialog, AnHourPastTheDaysEndIsTakenAndBroughtBackWithinIt) {
    const Date monday(2026, 3, 23);
    user.start([&] { screens::get_stan_day(ctx, monday, 5); });
    user.fill("pole_godzina1", "07:00");
    user.fill("pole_godzina2", "25:10");
    EXPECT_EQ(user.text("pole_godzina2"), "25:10");
    user.fill("pole_dni", "1");
    user.click("bt_zap");
    EXPECT_TRUE(user.messages().empty());
    ASSERT_TRUE(works_on(monday, 5));
    EXPECT_EQ(schedule::column_hours(ctx, monday, 5)->czas, 990);  // to 23:30

    user.start([&] { screens::get_all_day(ctx, monday); });
    user.fill("pole_godzina1", "2999");
    // The field sets the colon itself and accepts these digits. As the hour lies past the latest
    // opening hour, it is stored as 22:00 instead of being refused like 09:75, and the closing
    // hour ends up equal to it.
    EXPECT_EQ(user.text("pole_godzina1"), "29:99");
    user.fill("pole_dni", "1");
    user.click("bt_zap");
    const CalendarDay opening = day_of(*schedule::month_row(ctx, 2026, 3), 23);
    EXPECT_EQ(opening.from + "-" + opening.to, "22:00-22:00");
}

}  // namespace vuk::test
