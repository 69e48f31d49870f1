// Forms that end only by their own buttons and Esc: their title bar has no close box.
#include "kit/sample/sample_site.h"
#include "kit/site/screen_test.h"
#include "orders/forms/prints/print_forms.h"
#include "screens/crm.h"
#include "screens/dealer.h"
#include "screens/registers.h"
#include "screens/schedule.h"
#include "screens/settings.h"
#include "screens/vehicles.h"

namespace vuk::test {

namespace {

using CloseBoxTest = WithUser<SampleSiteTest>;

}  // namespace

TEST_F(CloseBoxTest, FormsThatEndByTheirButtonsHaveNoCloseBox) {
    // Each name is the one the window must report once the call beside it has run.
    const std::vector<std::pair<QString, std::function<void()>>> forms{
        {"xol_help", [&] { screens::xol_help(ctx, "VUK1"); }},
        {"par_cent", [&] { screens::par_cent(ctx); }},
        {"def_pap", [&] { screens::def_pap(ctx); }},
        {"wis_pth", [&] { screens::wis_pth(ctx); }},
        {"ewis_has", [&] { screens::ewis_has(ctx); }},
        {"bm_def", [&] { screens::bm_def(ctx); }},
        {"get_ktrg", [&] { screens::get_ktrg(ctx, "P"); }},
        {"get_prac", [&] { screens::get_prac(ctx); }},
        {"opc_graf0", [&] { screens::opc_graf0(ctx); }},
        {"pok_aks", [&] { screens::pok_aks(ctx, "WDB2030461A123456"); }},
        {"crm_news", [&] { screens::crm_news(ctx, {}); }},
        {"zlec_opc", [&] { orders::prints::zlec_opc(ctx); }},
    };
    for (const auto& [name, open] : forms) {
        user.start(open);
        // Stops the whole test on a wrong window, since the flags read next would belong to some
        // other form.
        ASSERT_EQ(user.window(), name);
        const Qt::WindowFlags flags = user.front_form().windowFlags();
        // The title hint is required too, so that a window without any title bar does not pass as
        // one that merely lacks the close box.
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint)) << name.toStdString();
        EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint)) << name.toStdString();
        // Closing from the test works without the box. The empty name then shows that nothing
        // stays open when the next form starts.
        user.close();
        EXPECT_EQ(user.window(), "") << name.toStdString();
    }
}

}  // namespace vuk::test
