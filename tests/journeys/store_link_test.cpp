// A storeman's and an adviser's way through the store page and the requests on the sample site.
#include "hox/rules/requests.h"
#include "kit/sample/sample_site.h"
#include "kit/site/screen_test.h"
#include "schema/vuk/zlecenia.h"
#include "screens/hox.h"

namespace vuk::test {

using StoreLink = WithUser<SampleSiteTest>;

TEST_F(StoreLink, BrowsesBothStoresAndReachesASubstitute) {
    ctx.user.has_magazyn = "";
    show_page(screens::store_page(ctx));
    EXPECT_TRUE(user.usable("bt_1") && user.usable("bt_2"));
    user.type("pole_seek", "A1000000001");
    // Typing the part's mark moves the list to index 1, which is the part whose substitutes the
    // next click shows.
    EXPECT_EQ(user.current("Grid1", "Indeks"), "1");
    user.click("bt_z");
    EXPECT_EQ(user.window(), "zamien_pok");
    const int row = static_cast<int>(user.column("Grid1", "Oznaczenie").indexOf("MH1000000097"));
    // The row is found by the substitute's mark; a missing one gives -1 and must stop the test
    // before the double click.
    ASSERT_GE(row, 0);
    user.double_click_row("Grid1", row);
    // Choosing the substitute returns to the store page with that part selected, so the list has
    // moved from index 1 to 97.
    EXPECT_EQ(user.current("Grid1", "Indeks"), "97");

    user.click("bt_2");
    EXPECT_EQ(user.text("lab_mag"), "Magazyn nr: 2");
    EXPECT_GT(user.rows("Grid1"), 0);
}

TEST_F(StoreLink, AnAdviserSeesTheRequestsOfTheWorkshop) {
    const Zlecenia order = ctx.table<Zlecenia>().order_by(Zlecenia::by::zlec4).first().value();
    user.start([&] { screens::zam_cz(ctx, order.pozycja, order.zlecenie, ctx.today()); });
    EXPECT_EQ(user.text("lab_own0"), "1");
    EXPECT_EQ(user.rows("Grid1"), 1);
    user.click("bt_zakres");
    // The button changes the list from the open requests to those already carried out, which
    // number one as well.
    EXPECT_EQ(user.text("lab_lista"), "ZREALIZOWANE - 1");
    EXPECT_TRUE(user.text("pole_plik").contains("Zrealizował: Magazynier"));
}

}  // namespace vuk::test
