#include "kit/sample/sample_site.h"
#include "kit/site/screen_test.h"
#include "screens/settings.h"

namespace vuk::test {
namespace {

using SampleOptionsTest = WithUser<SampleSiteTest>;

// The sample workshop's stations, numbers and order categories, as the adviser finds them behind "opcje".
TEST_F(SampleOptionsTest, ShowTheWorkshopsStationsAndCategories) {
    user.start([this] { screens::vuk_opc(ctx); });
    EXPECT_EQ(user.window(), "vuk_opc");
    user.photograph("sample");
    user.click("page_kategorie");
    EXPECT_GE(user.rows("grid_kat"), 5);
    user.photograph("sample-kategorie");
}

}  // namespace
}  // namespace vuk::test
