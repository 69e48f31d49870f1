// The older task list's own filter over every CRM record: a filter button's condition, a day, and the status ticked.
#pragma once

#include <optional>

#include "crm/rules/lists.h"
#include "platform/db/condition.h"

namespace vuk::crm {

/// The filter buttons, numbered as on the form.
namespace OlderButton {
inline constexpr int Whole = 1;
inline constexpr int Warehouse = 2;
inline constexpr int Service = 3;
inline constexpr int Showroom = 4;
inline constexpr int Other = 5;
inline constexpr int Everyone = 6;
inline constexpr int Today = 7;
inline constexpr int Client = 8;
inline constexpr int Category = 9;
inline constexpr int Mine = 10;
inline constexpr int Contract = 11;
}  // namespace OlderButton

struct OlderFilter {
    /// The condition of the button in force; none for "Całość", "dziś" and before any.
    std::optional<db::Condition> button;
    Date day;
    StatusBoxes boxes;
};

/// What a button filters on, taking the value from the selected record; none for "Całość" and "dziś".
std::optional<db::Condition> button_condition(const Context& ctx, int button, const Crm& selected);
/// What the button does to the day: "Całość" clears it, "dziś" sets today, the others keep it.
Date day_after(const Context& ctx, int button, Date day);

/// The records that pass, latest first, by the ticked status (every status, deleted ones too, when none is).
db::Query<Crm> older_list(const Context& ctx, const OlderFilter& filter);

}  // namespace vuk::crm
