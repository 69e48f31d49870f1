#include "common/suppliers.h"

#include "kit/site/site.h"
#include "kit/ui/driver.h"
#include "schema/vuk/dostawcy.h"

namespace vuk {
namespace {

using Suppliers = test::SiteTest;

TEST_F(Suppliers, TheDetailsFollowTheListAndADeletedSupplierCanBeRestored) {
    add<Dostawcy>([](auto& row) { row.kod = 1; });
    const Dostawcy second = add<Dostawcy>([](auto& row) {
        row.kod = 2;
        row.nazwa_1 = "Hurtownia Łożysk";
        row.nazwa_3 = "90-001 Łódź";
    });
    test::Driver user;
    user.start([&] { dostawcy(ctx); });
    user.click_row("grid1", 1);
    EXPECT_EQ(user.text("pole_miasto"), "Łódź");
    EXPECT_FALSE(user.usable("pole_nazwa_1"));
    user.photograph();

    user.click("bt_del");
    EXPECT_TRUE(fresh(second).deleted);
    EXPECT_EQ(user.text("bt_del"), "Przywróć");
    user.click("bt_del");
    EXPECT_FALSE(fresh(second).deleted);
    user.close();
}

}  // namespace
}  // namespace vuk
