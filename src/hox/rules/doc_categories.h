// The categories of the warehouse's documents, which its accounting maps to accounts: listing, adding, correcting and
// archiving them. Categories are never deleted.
#pragma once

#include "lib/context.h"
#include "lib/warehouse.h"
#include "schema/hox/zof_dek.h"

namespace vuk::hox {

/// `zof_dek.zakres`
namespace CategoryScope {
inline const QString Showroom = "S";
inline const QString OwnVehicles = "W";
}  // namespace CategoryScope

inline const QString blank_account = "000-0000-000000";

bool is_archived(const ZofDek& category);

struct CategoryFilter {
    QString symbol;
    /// "" for any scope.
    QString scope;
    bool with_archived = false;
};
std::vector<ZofDek> list_categories(const Warehouse& warehouse, const CategoryFilter& filter);

/// The lowest code from 1 to 9999 that no category of the symbol has, archived ones included.
int proposed_category_code(const Warehouse& warehouse, const QString& symbol);

/// A new category with empty texts and blank accounts.
ZofDek new_category(const QString& symbol, int code);

/// Writes the category's texts, accounts and scope. A new one must not take the code of a category that exists.
ZofDek save_category(Context& ctx, const Warehouse& warehouse, const ZofDek& category, bool is_new);
/// Only an administrator may archive; ask him before asking the user anything.
void check_may_archive(const Context& ctx);
void archive_category(Context& ctx, const Warehouse& warehouse, const ZofDek& category);

}  // namespace vuk::hox
