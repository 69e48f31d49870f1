// The photos in a work order's slots. The picture files themselves are never touched.
#pragma once

#include "vehicles/rules/service_history.h"

namespace vuk::vehicles {

inline constexpr int photo_slot_count = 8;

/// Read afresh, since the viewer may have changed the slot after `order` was read.
Path photo_file(const Context& ctx, const Zlecenia& order, int slot);
/// Asks the user for a JPG file.
std::optional<Path> choose_photo(const Context& ctx, const QString& title = "Wyszukiwanie pliku ze zdjęciem");
void detach_photo(Context& ctx, const Zlecenia& order, int slot);
/// Empties the slots whose folder can be read and lacks the file. One that is only out of reach from here stays.
void forget_missing_photos(Context& ctx, const Zlecenia& order);

}  // namespace vuk::vehicles
