// The time clock, the employees and their plans.
#pragma once

#include <memory>
#include <optional>

#include "platform/db/definition.h"

namespace vuk {
class Context;
class MainPage;
}  // namespace vuk

namespace vuk::screens {

/// The dictionary "Katalog pracowników".
std::unique_ptr<MainPage> employees_page(Context& ctx);

/// The mechanics' terminal; modeless. `start_switch` is "" or "C". An open one comes to the front.
void vuk_c(Context& ctx, const QString& start_switch = {});
bool terminal_is_open(const Context& ctx);
/// The salesmen's planned activity in a year.
void plan_obrs(Context& ctx, int year);

}  // namespace vuk::screens
