// Moving an order to another vehicle or client, and the repairs of the order file.
#include "orders/rules/board/reassignment.h"

#include "kit/site/order_site.h"
#include "kit/site/screen_test.h"
#include "schema/vuk/crm.h"
#include "screens/orders.h"

namespace vuk::test {

namespace {

using namespace orders::board;
using ReassignmentTest = WithUser<OrderTest>;

// An order moved onto a card that does not exist, or a payer replaced when only the vehicle changed, would be lost or
// corrupted data; so the new vehicle is checked, and the payer follows only a new client.
TEST_F(ReassignmentTest, MovesTheOrderWithItsLinesAndKeepsASeparatePayer) {
    add<Main>([](Main& card) { card.pozycja = 124; });
    change(order, [&](Zlecenia& row) {
        row.nabywca = 501;
        row.platnik = 3;
        row.data = ctx.today();
    });
    const Rezerw part = add_part(7, 1);
    const ZlecDod labour = add_labour("rbg", 1);
    show_page(screens::board_page(ctx));
    user.right_click_row("Grid1", 0);
    EXPECT_FALSE(user.visible("bt_test2"));
    user.photograph();
    user.type("pole_new_poj", "125");
    user.click("bt_save");
    user.answer(true);
    EXPECT_THAT(user.message().text, HasText("Nie ma pojazdu"));

    user.type("pole_new_poj", "124");
    user.click("bt_save");
    user.answer(true);
    EXPECT_THAT((std::vector{fresh(order).pozycja, fresh(part).pozycja, fresh(labour).pozycja}), testing::Each(124));
    EXPECT_EQ(fresh(order).platnik, 3);
    EXPECT_EQ(user.text("lab_poj"), "124");

    set_rights("AD");
    user.right_click_row("Grid1", 0);
    EXPECT_FALSE(user.is_open("zm_num"));
}

// Corrupted data otherwise: an order of a client that does not exist, or a header that the editor's save would put back
// under the old vehicle while its lines stand under the new one.
TEST_F(ReassignmentTest, RefusesAnUnknownClientAndAnOrderInTheEditor) {
    EXPECT_THAT(refusal_of([&] { reassign_order(ctx, order, {{}, 123, 55}); }), HasText("Nie ma klienta"));
    change(order, [](Zlecenia& row) { row.edycja = "EWA"; });
    EXPECT_THAT(refusal_of([&] { reassign_order(ctx, order, assignment_of(order)); }), HasText("edytuje"));
}

// A second header for a number that another vehicle's order holds would corrupt the order file.
TEST_F(ReassignmentTest, GivesOrphanedPartsAHeaderButNeverDoublesANumber) {
    add_part(7, 1, [](Rezerw& line) { line.zlecenie = 4600; });
    add_part(8, 1, [](Rezerw& line) { line.zlecenie = 4600; });
    add_part(9, 1, [](Rezerw& line) { line.pozycja = 5; });
    restore_headers_of_parts(ctx);
    EXPECT_EQ(ctx.table<Zlecenia>().count(), 2);
    EXPECT_EQ(find_order(ctx, 4600)->serwis, 8);
}

TEST_F(ReassignmentTest, RebuildsLostOrdersFromTheCrm) {
    add<Main>([](Main& card) {
        card.pozycja = 9;
        card.nr_rej_pl = "WN1234A";
    });
    const auto note = [&](int category, const QString& text) {
        add<Crm>([&](Crm& record) {
            record.zlecenie = 33010;
            record.kategoria = category;
            record.kontrahent = 44;
            record.tresc = text;
        });
    };
    note(8, "Zlecenie (G- 33010) z dnia: 2019.03.14|(WN1234A) Astor Zefir");
    ctx.user.has_user = "TPTP";
    show_page(screens::board_page(ctx));
    user.right_click_row("Grid1", 0);
    user.click("bt_test2");
    user.answer(true);
    EXPECT_EQ(user.message().text, "Gotowe...");
    const Zlecenia rebuilt = find_order(ctx, 33010).value();
    EXPECT_EQ(rebuilt.status + rebuilt.typ_zlec + rebuilt.data.text(), "ZG2019.03.14");
    EXPECT_EQ(rebuilt.pozycja, 9);

    // A follow-up read later without a date where its order line stands leaves the order without one.
    note(1, "Wymiana oleju\r\nbez daty");
    user.click("bt_test2");
    user.answer(true);
    EXPECT_EQ(user.message().text, "Gotowe...");
    EXPECT_EQ(fresh(rebuilt).data.text() + "|" + fresh(rebuilt).uwagi, "|Wymiana oleju");
    EXPECT_EQ(fresh(rebuilt).platnik, 44);
    EXPECT_EQ(find_order(ctx, 33727)->status, "N");
}

}  // namespace

}  // namespace vuk::test
