// Bulk repairs of the vehicle register. Each is one transaction, and stamps nothing.
#pragma once

#include "lib/context.h"

namespace vuk::vehicles {

/// Of the cards that share a number the first one entered stays. Gives how many were deleted.
int remove_duplicate_numbers(Context& ctx);

/// Completes the cards that lack a VIN or a registration number from their orders, makes cards for the orders that
/// have none, and deletes the cards numbered 0.
void rebuild_cards_from_orders(Context& ctx);

/// A Refusal when it is not there.
Path require_completion_file(const Context& ctx);
/// Adds the file's vehicles, and fills the empty fields of those that have a card. `reached` hears each card number.
void complete_register(Context& ctx, const Path& file, const std::function<void(int)>& reached);

}  // namespace vuk::vehicles
