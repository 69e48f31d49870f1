// An adviser's way through the order editor and the real forms that it opens.
#include <QApplication>

#include "orders/editor/editor_site.h"

namespace vuk::test {

namespace {

// The helpers go through the forms as a user would, so each line passes the editor's own checks
// and reservations.
struct OrderEditing : EditorScreen {
    void add_labour_line(const QString& description, const QString& hours) {
        user.click("bu_dod");
        user.fill("pole_kod", "?");
        user.fill("pole_opis_1", description);
        user.fill("pole_ilosc", hours);
        user.fill("pm1", "1");
        user.click("bt_save");
    }
    // The row is a position in the parts picker: with goods 7 and 8 added, row 0 reserves part 7
    // and row 1 reserves part 8.
    void add_parts_line(int picker_row, const QString& quantity) {
        user.click("bc_dod");
        user.click("bt_seek");
        user.double_click_row("Grid1", picker_row);
        user.fill("pole_ilosc", quantity);
        user.click("bt_save");
    }
    QString totals() { return user.text("lab_cn") + " / " + user.text("lab_cb"); }
};

}  // namespace

TEST_F(OrderEditing, TotalsAndStockFollowTheLinesOfANewOrder) {
    add_goods({.index = 7, .book = 10, .available = 10, .value = 300, .retail = 50});
    add_goods({.index = 8, .book = 1, .available = 1, .value = 100, .retail = 200, .vat = 8});
    open(0);
    user.choose("opc_dr", "NIE");
    user.click("bt_save");

    add_labour_line("Wymiana oleju", "1,5");
    add_parts_line(0, "4");
    add_parts_line(1, "2");
    EXPECT_EQ(user.column("Grid2", "Lp."), QStringList({"2", "3"}));
    // Part 7 goes from 10 to 6. Two pieces of part 8 are ordered with one available, and the free
    // stock stops at 0 instead of going below it.
    EXPECT_EQ(std::tuple(stock_of(7).stan_dp, stock_of(8).stan_dp), std::tuple(6, 0));
    // Net 135 + 190 + 380 = 705. Gross is 325 x 1.23 = 399.75 plus 380 x 1.08 = 410.40, together
    // 810.15.
    EXPECT_EQ(totals(), "705.00 zł / 810.15 zł");  // 135 and 190 at 23 %, 380 at 8 %

    user.fill("p_ru", "20");
    user.fill("p_rt", "0");
    // New discounts reprice the lines already entered: labour 150 less 20 % is 120, the parts
    // return to 200 and 400, so net is 720 and gross 393.60 + 432.00.
    EXPECT_EQ(totals(), "720.00 zł / 825.60 zł");

    user.click_row("Grid2", 0);
    user.click("bc_pop");
    user.fill("pole_ilosc", "3");
    user.click("bt_save");
    user.click_row("Grid2", 1);
    user.click("bc_del");
    user.answer(true);
    user.answer(false);
    // Left are labour at 120 and three pieces at 50: 270 net, 332.10 with 23 %. The changed and
    // the deleted line give their pieces back to the free stock.
    EXPECT_EQ(totals(), "270.00 zł / 332.10 zł");
    EXPECT_EQ(std::tuple(stock_of(7).stan_dp, stock_of(8).stan_dp), std::tuple(7, 1));

    const screens::OrderToEdit same{.vehicle = 123, .order = 4568};
    Context& other = second_workstation().ctx;
    user.start([&] { screens::new_zlec(other, same); });
    // The first workstation still has the order open, so the second is turned away. Saving there
    // releases it, and the same call then opens the editor with the stored totals.
    EXPECT_EQ(user.message().title, "Spróbuj za chwilę...");
    user.click("bt_save");
    user.start([&] { screens::new_zlec(other, same); });
    EXPECT_EQ(totals(), "270.00 zł / 332.10 zł");
    user.click("bt_save");
}

TEST_F(OrderEditing, OnlyAChosenBuyerChangesThePrices) {
    client = change(client, [](Odbiorcy& row) { row.kod_ceny = "H"; });
    const auto prices = [this] { return user.text("p_ru") + " " + user.text("bt_c"); };
    open();
    user.fill("p_ru", "7");
    user.click("Command7");
    user.click("bt_cancel");
    // Leaving the buyer's picker without a choice keeps the discount typed by hand and the old
    // price kind.
    EXPECT_EQ(prices(), "7.0 D");

    user.click("Command7");
    // The row is looked up by the buyer's code, so the test does not depend on how the picker
    // sorts its list.
    user.click_row("Grid1", static_cast<int>(user.column("Grid1", "Kod").indexOf("501")));
    user.click("bt_ok");
    // A real choice overwrites the typed 7 with the buyer's 10.0 and takes his price kind H.
    EXPECT_EQ(prices(), "10.0 H");

    // The price kind's own picker opens below and to the left of its button.
    const QPoint corner = user.find<QWidget>("bt_c").mapToGlobal(QPoint());
    user.click("bt_c");
    EXPECT_EQ(user.window(), "get_cen");
    EXPECT_EQ(QApplication::activeModalWidget()->pos(), corner + QPoint(-200, 60));
    user.press("Esc");
    EXPECT_EQ(prices(), "10.0 H");
}

}  // namespace vuk::test
