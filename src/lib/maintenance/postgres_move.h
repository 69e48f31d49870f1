// Moving a site from SQLite files to a PostgreSQL server.
#pragma once

#include "lib/maintenance/dbase_folder.h"
#include "lib/new_site.h"

namespace vuk::maintenance {

/// Copies VUK.DBC and every container that the settings link to (each warehouse with all its stores, the vehicle-sales
/// data and the registers) into schemas of their own, then points the files at those. Each SQLite file is kept as an
/// old copy. After a failure the files are as they were and the new schemas are gone. Returns the files moved.
std::vector<Path> move_to_postgres(const Context& ctx, const SiteOptions& server, const Progress& progress = silently);

}  // namespace vuk::maintenance
