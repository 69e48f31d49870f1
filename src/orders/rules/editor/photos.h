// The photos that the tablet or a camera drops into a folder, and that a save moves into their orders' eight slots.
#pragma once

#include "lib/context.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::orders {

int photo_count(const Zlecenia& order);

/// Gives `saved` the photos named after its registration number, and then every open order those named after its own
/// number; of the latter, those older than a week are deleted instead. A photo that finds no free slot or cannot be
/// copied into the archive stays where it is.
void take_dropped_photos(Context& ctx, const Zlecenia& saved);

}  // namespace vuk::orders
