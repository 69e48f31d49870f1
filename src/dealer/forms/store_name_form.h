// "Podaj nazwę tego magazynu": the name under which the warehouse program shows one of its stores.
#pragma once

#include "screens/screen.h"

namespace vuk::dealer {

/// Saves the new name with the other stores' names in the warehouse's own folder; gives the name shown afterwards.
QString mag_name(Context& ctx, int store);

/// The name that the warehouse keeps for its store: "" when it has none.
QString store_name(const Context& ctx, int store);

}  // namespace vuk::dealer
