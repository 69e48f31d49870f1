/*
 * Checks how an order's deadline becomes minutes left, a band and a watched mark, first on plain
 * rows with a fixed time and then through the stored order.
 */
#include "orders/rules/deadline.h"

#include "kit/site/order_site.h"

namespace vuk::orders {
namespace {

TEST(Deadline, MinutesAndBands) {
    const Date today(2026, 3, 16);
    // An empty time counts as midnight, so at 10:00 today it gives -600. Minutes stop at 999999
    // either way: 1000 days would be 1440000. A missing date gives the lower limit and is not
    // watched. The delay changes the band but not the minutes.
    const struct {
        Date day;
        const char* time;
        int delay, minutes, band;
        bool watched;
    } cases[] = {
        {today, "10:00", 0, 0, 1, true},         {today, "10:45", 0, 45, 2, true},
        {today, "10:46", 0, 46, 3, true},        {today, "10:46", DelayStatus::OnTime, 46, 2, true},
        {today, "10:30", 60, 30, 3, true},       {today, "", DelayStatus::SeriousShift, -600, 4, true},
        {today + 1, "08:00", 0, 1320, 4, false}, {today + 1000, "", 0, 999999, 4, false},
        {today - 1000, "", 0, -999999, 1, true}, {Date(), "12:00", 2000000, -999999, 1, false},
    };
    for (const auto& c : cases) {
        Zlecenia order;
        std::tie(order.termin, order.termin_g, order.opoznienie) = std::tuple(c.day, c.time, c.delay);
        const DateTime now(today, 10);
        EXPECT_EQ(std::tuple(whole_minutes_left(order, now), deadline_band(order, now, {0, 45, 90}),
                             is_deadline_watched(order, today)),
                  std::tie(c.minutes, c.band, c.watched));
    }
}

using StoredDeadline = test::OrderTest;

TEST_F(StoredDeadline, IsWrittenFromTheDeadlineAsItIsNow) {
    std::vector orders{order};
    change(order, [&](Zlecenia& row) { std::tie(row.termin, row.termin_g) = std::tuple(ctx.today(), "11:30"); });
    refresh_minutes_left(ctx, orders);
    // The list holds a copy from before the change and keeps the value of an order without a
    // deadline, while the row gets 11:30 - 10:00 = 90.
    EXPECT_EQ(orders[0].czas_tmp, -999999);
    EXPECT_EQ(fresh(order).czas_tmp, 90);
}

}  // namespace
}  // namespace vuk::orders
