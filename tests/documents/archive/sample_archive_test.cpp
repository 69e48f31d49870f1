#include "kit/sample/sample_site.h"
#include "kit/site/screen_test.h"
#include "screens/documents.h"

namespace vuk::test {
namespace {

using SampleArchiveTest = WithUser<SampleSiteTest>;

// The sample workshop's week of sales, as the cashier sees it.
TEST_F(SampleArchiveTest, ShowsTheWeeksDocuments) {
    show_page(screens::archive_page(ctx));
    EXPECT_GT(user.rows("Grid1"), 5);
    user.photograph("sample");
    user.click("bt_vat");
    user.photograph("sample");
    user.press("Esc");
    user.click("pok_tre");
    EXPECT_EQ(user.window(), "fakt_pok");
    user.photograph("sample");
    user.click("pg_mechanicy");
    user.photograph("sample-time");
}

}  // namespace
}  // namespace vuk::test
