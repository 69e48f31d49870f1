// A table's rows into and out of dBase and CSV files.
#pragma once

#include "lib/maintenance/work.h"
#include "platform/db/database.h"
#include "platform/formats/dbase.h"

namespace vuk::maintenance {

enum class OldPasswords {
    Digest,  ///< users log in as before, but their passwords are no longer stored in the clear
    Blank,
};

struct Loading {
    formats::DbaseText text;
    OldPasswords passwords = OldPasswords::Digest;
    Progress progress = silently;
};

/// Appends a dBase file's records, matching the fields by name, and says how many. Into a table that never had a row
/// they come with their record numbers, the deleted ones too; into any other, only those that are not deleted.
int load_dbase(const db::AnyQuery& table, const Path& file, const Loading& how = {});

/// Appends a .DBF or .CSV file, all or nothing: a row whose number or code the table holds already, or an earlier row
/// of the file has, refuses the whole file. A CSV file's first line names the fields; its separator is a comma, a
/// semicolon or a tab, and its text UTF-8 or Windows-1250. A value that its field cannot hold is a Refusal.
int import_file(const db::AnyQuery& table, const Path& file, const Progress& progress = silently);

struct ExportedRows {
    int rows = 0;
    /// The texts that a dBase file's code page could not hold whole.
    std::vector<formats::LostCharacters> lost;
};

/// Writes the rows that are not deleted, as dBase in Windows-1250 or as CSV in UTF-8, and says how many.
ExportedRows export_file(const db::AnyQuery& table, const Path& file, const Progress& progress = silently);

/// Whether the table holds more than the rows that the program itself puts into an empty one.
bool holds_entered_rows(const db::AnyQuery& table);

}  // namespace vuk::maintenance
