/*
 * Drives the store's modal pickers as a user would. `user.start` returns while the form is still
 * open, clicks and keys then act on it, and the picker's result reaches a local variable through
 * the lambda's reference capture. That result can be read once the form has been closed.
 */
#include <QApplication>
#include <QScrollBar>

#include "kit/site/order_site.h"
#include "kit/site/screen_test.h"
#include "platform/ui/grid_view.h"
#include "schema/hox/zamien.h"
#include "schema/vuk/odbiorcy.h"
#include "screens/hox.h"

namespace vuk::test {

using StorePickers = WithUser<OrderTest>;

TEST_F(StorePickers, AnAdviserMayChooseOnlyRetailOrTheClientsPriceKind) {
    add<Odbiorcy>([](Odbiorcy& client) { std::tie(client.kod, client.kod_ceny) = std::tuple(5, "3"); });
    set_rights("S");
    std::optional<QString> kind;
    user.start([&] { kind = screens::get_cen(ctx, QPoint(600, 300), "D", 0, 5); });
    // It stands 60 pixels below the calling button's corner and 200 to its left.
    const QWidget* form = QApplication::activeModalWidget();
    ASSERT_TRUE(form && form->objectName() == "get_cen");
    EXPECT_EQ(form->pos(), QPoint(400, 360));
    EXPECT_TRUE(user.usable("bt_d"));
    EXPECT_FALSE(user.usable("bt_h") || user.usable("bt_2"));
    user.photograph();
    user.click("bt_3");
    EXPECT_EQ(kind, "3");

    // `kind` still holds "3" from the first run, so the empty value after Esc proves that the
    // picker returned nothing.
    user.start([&] { kind = screens::get_cen(ctx, QPoint(600, 300), "3", -1); });
    EXPECT_TRUE(user.usable("bt_h"));
    user.press("Esc");
    EXPECT_EQ(kind, std::nullopt);
}

TEST_F(StorePickers, SubstitutesStandByStockOrByCode) {
    add_goods({.index = 1, .retail = 90});
    add_goods({.index = 2, .book = 5, .available = 3, .retail = 1000});
    // X9 is paired only with A2 and has no price-list item, yet a search for A1 must list it, and
    // A1 too. Lower case "a1" must find the same code.
    for (const auto& pair : {std::pair("A1", "A2"), {"A2", "A1"}, {"A2", "X9"}})
        add<hox::Zamien>([&](auto& row) { std::tie(row.kod_prod, row.kod_prod_z) = pair; });
    std::optional<screens::ChosenSubstitute> chosen;
    user.start([&] { chosen = screens::zamien_pok(ctx, store(), 0, "a1"); });
    EXPECT_EQ(user.text("pole_opis"), "[1]  A1   " + part_name(1));
    EXPECT_EQ(user.column("Grid1", "Oznaczenie"), (QStringList{"A2", "A1", "X9"}));
    EXPECT_EQ(user.cell("Grid1", 0, "Cena z VAT"), "1230.00");
    user.photograph();
    // By stock the rows are A2, A1, X9; by code they are A1, A2, X9. Row 1 therefore becomes A2
    // only after this click, which gives index 2 with its 3 free pieces.
    user.click("bt_order");
    user.double_click_row("Grid1", 1);
    EXPECT_EQ(std::tie(chosen->indeks, chosen->available), std::tuple(2, 3));
}

// A large site's part codes and names fill their columns; a seven-digit stock and price stand whole beside them.
TEST_F(StorePickers, SubstitutesShowFullWidthCodesAndNamesWhole) {
    for (int index : {1, 2, 3}) {
        // Index 1 has stock on the books but none free, index 2 has 3 free and index 3 has
        // nothing, so index 2 alone can be taken.
        change(add_goods({.index = index,
                          .book = index == 3 ? 0 : 9999999,
                          .available = index == 2 ? 3 : 0,
                          .retail = Decimal(9999999)}),
               [&](hox::Cennik& item) {
                   item.kod_prod = "WDB9066331S12345678" + QString::number(index);
                   item.nazwa = "ZESTAW NAPRAWCZY ŁOŻYSKA WAŁKA ŚRODKOWEGO WZMOCNIONY";
               });
        add<hox::Zamien>([&](auto& row) {
            std::tie(row.kod_prod, row.kod_prod_z) = std::tuple("A0", "WDB9066331S12345678" + QString::number(index));
        });
    }
    user.start([&] { screens::zamien_pok(ctx, store(), 0, "A0"); });
    const auto& grid = user.find<ui::GridView>("Grid1");
    // A cell gives its text as a tooltip when the column cuts it, so an empty tooltip means the
    // text is whole.
    for (int column = 0; column < grid.column_count(); ++column)
        EXPECT_EQ(grid.cell_tooltip(1, column), "") << grid.captions()[column].toStdString() << " is cut";
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0) << "the prices stand beside the names";
    EXPECT_NE(user.painted("Grid1", 1), user.painted("Grid1", 2)) << "only the part that can be taken is highlighted";
    user.photograph("full-width");
}

}  // namespace vuk::test
