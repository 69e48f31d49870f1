// Stand-ins for the forms that the program does not have so far. A module's own definition takes the place of one.
#include "screens/crm.h"
#include "screens/dealer.h"
#include "screens/hox.h"
#include "screens/jaq.h"
#include "screens/main_page.h"
#include "screens/schedule.h"
#include "screens/worktime.h"

namespace vuk::screens {

namespace {

[[noreturn, maybe_unused]] void unavailable(const QString& form) {
    throw Refusal("Ta wersja programu nie zawiera jeszcze okna " + form + ".", "OPCJA CHWILOWO NIEDOSTĘPNA !!!");
}

[[maybe_unused]] std::unique_ptr<MainPage> empty_page(Context& ctx) {
    auto page = std::make_unique<MainPage>(ctx, "unavailable");
    page->layout(ui::grow(page->label("", "Ta wersja programu nie zawiera jeszcze tej strony.").centred()));
    return page;
}

}  // namespace

}  // namespace vuk::screens
