// A copy of a whole site's data, taken while the workstations go on working, and putting such a copy back.
#pragma once

#include "lib/context.h"
#include "lib/maintenance/work.h"

namespace vuk::maintenance {

struct SiteBackup {
    /// The folders that were copied, the data folder first.
    std::vector<Path> folders;
    /// Containers on a PostgreSQL server: the copy holds only the file that names each one, not its tables.
    std::vector<Path> on_server;
};

/// Copies every folder that holds one of the site's containers, with its settings, key, attachments and sub-folders,
/// into `target`, which must not exist yet. The SQLite containers are copied as they all stood at one moment.
SiteBackup back_up_site(const Context& ctx, const Path& target, const Progress& progress = silently);

/// Puts a copy made by back_up_site back where it was taken, its data folder into this one. Every SQLite container that
/// it replaces is kept beside it as an old copy; other files are overwritten, and those that the copy lacks stay.
/// Run it while no other copy of the program uses the data. Returns the old copies.
std::vector<Path> restore_site(const Context& ctx, const Path& backup, const Progress& progress = silently);

}  // namespace vuk::maintenance
