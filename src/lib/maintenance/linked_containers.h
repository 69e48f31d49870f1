// The containers that make up a site: ours and those of the sibling programs that the settings point to.
#pragma once

#include "lib/maintenance/dbase_folder.h"

namespace vuk::maintenance {

/// VUK.DBC and every container that the settings link to: each warehouse followed by its stores, then the
/// vehicle-sales data and the registers. Each file once, under its name with links resolved; missing ones are left out.
std::vector<ContainerPlace> linked_containers(const Context& ctx);

}  // namespace vuk::maintenance
