// An adviser's way with one order across the board: its handling, its papers, its parts from two stores and its sale.
#include "kit/site/screen_test.h"
#include "orders/closing/closing_site.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/lista_rw.h"
#include "screens/orders.h"

namespace vuk::test {

using OrderClosing = WithUser<ClosingSite>;

// The parts lie in two stores, so one issue has to serve both of them. Sale and closing are read
// back from the stored rows and not just from the screen.
TEST_F(OrderClosing, FromTheStartOfItsHandlingToItsInvoice) {
    add_second_warehouse();
    add_work(2);
    add_stocked_part(7);
    add_stocked_part(8, 5, 2, 5);
    show_page(screens::board_page(ctx));
    ASSERT_EQ(user.current("Grid1", "Zlecenie"), "4567");

    // The same button starts and ends the handling: the first click stores "O" and makes bt_zam
    // unusable, the second stores "Z", after which the closing form opens.
    user.click("bt_czas");
    EXPECT_EQ(fresh(order).stat_obs, "O");
    EXPECT_FALSE(user.usable("bt_zam"));
    ctx.clock.advance(90 * 60);
    user.click("bt_czas");
    EXPECT_EQ(fresh(order).stat_obs, "Z");

    user.click("bt_dr");
    ASSERT_EQ(user.window(), "zlec_drk");
    user.click("bt_dr");
    EXPECT_TRUE(prints.layouts().contains("zlec_drk"));
    EXPECT_TRUE(prints.all()[0].text.contains("Wymiana klocków hamulcowych"));
    EXPECT_EQ(user.window(), "board");

    user.click("bt_zam");
    ASSERT_EQ(user.window(), "zlec_zam");
    // The order is marked with the user's name while the closing form holds it.
    EXPECT_EQ(fresh(order).edycja, ctx.user.has_user);
    user.click("bt_rw");
    user.messages();
    // One click issues from both stores and leaves one ListaRw row for each; suma_rw carries the
    // value of the two together.
    EXPECT_EQ(stock_of(7).stan, 3);
    EXPECT_EQ(stock_of(8, 2).stan, 3);
    EXPECT_EQ(ctx.table<ListaRw>().count(), 2);
    EXPECT_EQ(fresh(order).suma_rw, 240);

    user.click("bt_rej");
    ASSERT_EQ(user.window(), "zaliczki");
    user.click("ch_tak");
    user.click("bt_rej");
    user.answer(true);
    ASSERT_EQ(user.window(), "zlec_zam");
    user.press("Esc");
    EXPECT_EQ(user.window(), "board");

    const Faktury invoice = ctx.table<Faktury>().require();
    EXPECT_EQ(invoice.wartosc, 825);
    EXPECT_EQ(invoice.zlecenie, 4567);
    // Joining the two fields checks both at once: "Z" alone means that the order is closed and
    // that its user mark is empty again.
    EXPECT_EQ(fresh(order).status + fresh(order).edycja, "Z");
    EXPECT_FALSE(user.column("Grid1", "Zlecenie").contains("4567"));
}

}  // namespace vuk::test
