// Small routines on the files of a folder.
#pragma once

#include "lib/context.h"

namespace vuk {

/// Whether the dBase file of `table` (a name without its extension) is in `folder`. The user is told when it is not.
bool jest_plik(const Context& ctx, const Path& folder, const QString& table);
Message table_skipped(const QString& table);
/// Deletes the folder's files that match a mask with "*" and "?".
void del_files(const Path& folder, const QString& mask);

}  // namespace vuk
