// The register's categories of firms, persons and vehicles, and the accounting categories of work orders.
#pragma once

#include "lib/context.h"
#include "schema/vuk/deks.h"
#include "schema/vuk/kategor.h"

namespace vuk::registers {

/// `kategor.rodzaj`
namespace CategoryKind {
inline const QString Firms = "F";
inline const QString Persons = "C";
inline const QString Vehicles = "P";
}  // namespace CategoryKind

db::Query<Kategor> categories_of(const Context& ctx, const QString& kind);
std::optional<Kategor> find_category(const Context& ctx, const QString& kind, int code);
bool may_edit_categories(const Context& ctx);
/// Gives its description to the category of that kind and code, which is added when there is none.
Kategor save_category(Context& ctx, const Kategor& typed);

/// In the order of their codes, archived ones too.
std::vector<Deks> order_categories_allowing(const Context& ctx, const QString& order_type);

}  // namespace vuk::registers
