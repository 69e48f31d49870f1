// The CRM categories that the warehouse program defines for itself, each with sub-categories of its own, as its CRM
// entry offers them.
#pragma once

#include "crm/rules/entry.h"

namespace vuk::crm {

inline constexpr int warehouse_category_buttons = 11;

/// Whether the CRM list enters and corrects tasks in the warehouse's own way, with its categories: under the
/// warehouse program's code, unless its setting `std_crm_vuk` hands them to the service's entry.
bool warehouse_enters_crm(const Context& ctx);

/// The offered categories, eleven at most; none when the warehouse or its table is out of reach.
std::vector<CategoryChoice> warehouse_categories(const Context& ctx);
/// A category's sub-categories, each captioned "07 - text".
std::vector<CategoryChoice> warehouse_sub_categories(const Context& ctx, int category);

}  // namespace vuk::crm
