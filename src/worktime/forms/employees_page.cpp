// "Katalog pracowników": the employees and the records of the time clock, on two pages.
#include "screens/main_page.h"
#include "screens/worktime.h"
#include "worktime/forms/panes.h"

namespace vuk::worktime {

namespace {

// Both panes are built once and live as long as the page. shown_ points at the one in front, and
// the page's own activated() and left() are passed on to that one only.
class EmployeesPage : public MainPage {
public:
    explicit EmployeesPage(Context& ctx)
        : MainPage(ctx, "pg_pracownicy_strona"), employees_(employee_pane(ctx)), records_(clock_records_pane(ctx)) {
        layout(pages("pg_prac",
                     {{"pg_prac_1", "Pracownicy", *employees_, [this] { turn_to(*employees_); }},
                      {"pg_prac_2", "Zapisy zegara czasu rzeczywistego", *records_, [this] { turn_to(*records_); }}}));
    }

    void activated() override { shown_->activated(); }
    void left() override { shown_->left(); }

private:
    void turn_to(CataloguePage& page) {
        // Choosing the page already in front activates it again without a left() first.
        if (shown_ != &page) shown_->left();
        shown_ = &page;
        page.activated();
    }

    std::unique_ptr<CataloguePage> employees_, records_;
    // Not owning. It must stay declared after employees_, since members are initialised in that
    // order.
    CataloguePage* shown_ = employees_.get();
};

}  // namespace

}  // namespace vuk::worktime

std::unique_ptr<vuk::MainPage> vuk::screens::employees_page(Context& ctx) {
    return std::make_unique<worktime::EmployeesPage>(ctx);
}
