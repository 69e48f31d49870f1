// A test that works the program's forms on a site of its own.
#pragma once

#include "kit/site/site.h"
#include "kit/ui/driver.h"
#include "platform/ui/messages.h"
#include "screens/main_page.h"

namespace vuk::test {

/// Adds a person at the screen to a site fixture. The workstation's clock moves while he waits.
template <class Fixture>
class WithUser : public Fixture {
public:
    template <class... Args>
    explicit WithUser(Args&&... args) : Fixture(std::forward<Args>(args)...) {
        user.on_time_passing = [this](std::chrono::milliseconds step) {
            spare_time_ += step;
            this->ctx.clock.advance(spare_time_ / 1s);
            spare_time_ %= 1s;
        };
    }

    /// Shows a page of the main window by itself, as if the user had turned to it.
    MainPage& show_page(std::unique_ptr<MainPage> page) {
        MainPage& shown = *page;
        user.show(std::move(page));
        user.start([&] { shown.activated(); });
        return shown;
    }

    Driver user;

private:
    std::chrono::milliseconds spare_time_{0};
};

using ScreenTest = WithUser<SiteTest>;

}  // namespace vuk::test
