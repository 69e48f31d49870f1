#include "kit/sample/sample_site.h"
#include "kit/site/screen_test.h"
#include "screens/worktime.h"

namespace vuk::test {
namespace {

using SampleEmployeesTest = WithUser<SampleSiteTest>;

// The sample workshop's staff and the time clock's records of its last days.
TEST_F(SampleEmployeesTest, ShowTheStaffAndTheirClockRecords) {
    show_page(screens::employees_page(ctx));
    EXPECT_GE(user.rows("Grid1"), 5);
    user.photograph("sample");
    user.click("pg_prac_2");
    EXPECT_GT(user.rows("Grid1"), 10);
    user.photograph("sample-records");
}

}  // namespace
}  // namespace vuk::test
