// A receptionist books a visit over two days, the booking is moved, and its work order is opened from the visit card.
#include "lib/vehicle_cards.h"
#include "orders/editor/editor_site.h"
#include "schedule/rules/day_actions.h"
#include "schema/vuk/schedul.h"
#include "screens/schedule.h"

namespace vuk::test {

namespace {

struct VisitBooking : EditorScreen {};

}  // namespace

TEST_F(VisitBooking, FromTheBookingToTheWorkOrder) {
    const Date tuesday(2026, 3, 17);
    user.start([&] { screens::new_wizyt(ctx, {tuesday, 0, "00:00", 0, "M", "A"}); });
    user.click("bs2");
    user.click("bt_h15");
    user.click("bt_c4");
    user.click("bt_p1440");
    user.type("pole_ozn", "WA 123");
    user.press("Enter");
    user.type("pole_opis1", "naprawa skrzyni biegów");
    user.click("bt_zap");

    const auto rows = ctx.table<Schedul>().order_by(Schedul::by::schedul1).all();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].godzina, "15:00");
    EXPECT_EQ(rows[0].czas, 420);
    EXPECT_EQ(rows[1].data, tuesday + 1);
    EXPECT_EQ(rows[1].czas, 780);
    EXPECT_EQ(rows[0].klient, 501);

    // Moved in the day view to another work place and an earlier hour: the card shows it as it is now.
    ASSERT_TRUE(schedule::move_booking(ctx, rows[1].recno, 4, 8 * 60));
    bool card_closed = false;
    user.start([&] {
        screens::pok_graf1(ctx, rows[1].recno);
        card_closed = true;
    });
    EXPECT_EQ(user.text("pole_godzina"), "08:00");
    user.click("bt_zlec");
    user.choose("opc_dr", "NIE");
    user.click("bt_save");
    user.press("Esc");

    user.answer(true);
    // Leaving the editor opens the month schedule, and the card goes on to print the new order, then closes.
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_TRUE(screens::schedule_is_open(ctx));
    ASSERT_EQ(user.window(), "zlec_drk");
    user.click("bt_dr");
    ASSERT_FALSE(prints.all().empty());
    EXPECT_THAT(prints.all().front().text.toStdString(),
                testing::HasSubstr(str(fresh(rows[1]).zlecenie).toStdString()));
    EXPECT_TRUE(card_closed);
    const Schedul linked = fresh(rows[1]);
    ASSERT_NE(linked.zlecenie, 0);
    EXPECT_EQ(fresh(rows[0]).zlecenie, linked.zlecenie);
    EXPECT_EQ(find_order(ctx, linked.zlecenie)->wizyta, linked.wizyta);
}

}  // namespace vuk::test
