// Checking, upgrading, re-indexing and packing VUK.DBC. The caller sees to it that no other copy has the data open.
#pragma once

#include "lib/context.h"
#include "lib/maintenance/work.h"

namespace vuk::maintenance {

/// The structure check: builds a missing container, repairs a damaged one, brings every table to its definition,
/// rebuilds the tags and records the program's version, which opens the version gate. When five passes have failed it
/// throws a Failure that names the tables; each of those is as it was.
/// A repair replaces the file, so the Context's own connection must not be used afterwards.
void wer_struc(Context& ctx, const Progress& progress = silently);

/// Notes in VERSION.MEM that the data have this program's structure.
void record_version(Context& ctx);

/// A table that the program has no definition of: nothing can be checked against it, and the program ends.
struct MissingDefinition : Refusal {
    using Refusal::Refusal;
};

/// Creates a missing table, or converts one whose fields differ from its definition. Throws MissingDefinition for a
/// name that has no definition.
void test_dbf2(const db::Container& container, const QString& table, const Progress& progress = silently);

enum class TagWork { Create, Erase };
/// Creates the missing tags or erases all of them, as a step of a transaction. A tag that cannot be built does not stop
/// the others: the result has a message for each such tag.
std::vector<Message> inde_dbf(db::Database& database, const db::Container& container, TagWork work,
                              const Progress& progress = silently);

/// Rebuilds each table's tags. It stops with a Failure at the first table that is missing or cannot be done.
void reindex(const Context& ctx, const Progress& progress = silently);

/// Of the orders that share a number, only the one stored first stays. Says how many were deleted.
int remove_duplicate_orders(const Context& ctx);

/// Erases every table's deleted rows for good.
void pack_tables(const Context& ctx, const Progress& progress = silently);

}  // namespace vuk::maintenance
