// The vehicle picker's short form of a card, which checks and stamps nothing.
#pragma once

#include "lib/context.h"
#include "schema/vuk/main.h"

namespace vuk::vehicles {

/// It keeps the make, model, version and loyalty flag of the card shown before.
Main new_short_card(const Main& before);
/// Puts the client's name lines, telephone and e-mail on the card. False, and nothing changes, for nobody.
bool copy_client_lines(const Context& ctx, int code, Main& card);
/// `shown` is nothing for a new card. The person on the card also becomes a contact of its client, unless he is one.
Main save_short_card(Context& ctx, const std::optional<Main>& shown, Main edited);

}  // namespace vuk::vehicles
