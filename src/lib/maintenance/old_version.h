// The import of the old MS-DOS version's data, which replaces 52 of our tables.
#pragma once

#include "lib/context.h"
#include "lib/maintenance/work.h"

namespace vuk::maintenance {

/// How the old data hold the Polish letters.
enum class OldLetters { Latin2, Mazovia, None };

struct OldVersionImport {
    Path folder;
    /// With `None` the rows stay as they were read: nothing is converted and no clients are made.
    OldLetters letters = OldLetters::Latin2;
    /// "GORVA": the old workshop kept no client file, so one is made from the vehicles' owners.
    bool clients_from_vehicles = false;
};

struct ImportProgress {
    /// Told each table's name as its loading begins, and "" after the last.
    Progress table = silently;
    std::function<void()> conversion_begins = [] {};
    Progress notice = silently;
};

/// Whether the import would erase anything that users entered. A Failure when our own data cannot be opened.
bool import_would_erase_data(const Context& ctx);

/// Empties the tables, fills them from the old files, blanks the passwords, converts the rows and rebuilds the tags,
/// all in one transaction.
void import_old_version(Context& ctx, const OldVersionImport& import, const ImportProgress& progress = {});

}  // namespace vuk::maintenance
