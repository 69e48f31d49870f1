// Taking in a data folder that holds its tables as dBase files. Those files are only read, and stay where they are.
#pragma once

#include "lib/context.h"
#include "lib/maintenance/work.h"
#include "schema/catalogue.h"

namespace vuk::maintenance {

/// A container's file, and whose tables it holds.
struct ContainerPlace {
    Path file;
    Family family = Family::Vuk;
};

/// By the name of the folder's .DBC file, of whatever kind; VUK.DBC before any other. Nothing when there is none.
std::optional<ContainerPlace> container_in(const Path& folder);
/// False for a missing file and for an old or foreign one.
bool is_usable_container(const Path& file);

/// The catalogue's tables whose .DBF file is in the folder.
std::vector<const db::TableDef*> tables_in(const Path& folder, Family family);

/// Fills each of those tables from its file, with record numbers and deleted rows, in place of what it held.
/// A table that the container lacks is created. All or nothing.
void dod_bazy(db::Database& database, const ContainerPlace& place, const Path& folder, const Progress& progress);

/// Makes the container with all its tables, filled from `folder` by `dod_bazy`. Only when that has succeeded is an old
/// file of that name moved aside, with a notice.
void build_container(const Context& ctx, const ContainerPlace& place, const Path& folder, const Progress& progress);

}  // namespace vuk::maintenance
