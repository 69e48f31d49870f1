// The discount and mark-up groups of `rab_gr`, one client's at a time, and their exchange with a spreadsheet that holds
// a group's number and its nine discounts per row.
#pragma once

#include <array>

#include "lib/context.h"
#include "lib/warehouse.h"
#include "schema/hox/rab_gr.h"

namespace vuk::hox {

/// The discounts of the price kinds "1" to "9".
inline constexpr std::array<Decimal RabGr::*, 9> group_discounts{&RabGr::grupa_1, &RabGr::grupa_2, &RabGr::grupa_3,
                                                                 &RabGr::grupa_4, &RabGr::grupa_5, &RabGr::grupa_6,
                                                                 &RabGr::grupa_7, &RabGr::grupa_8, &RabGr::grupa_9};

/// The client's groups in the order of their numbers; client 0 holds the defaults.
std::vector<RabGr> client_groups(const Warehouse& warehouse, int client);
/// Keeps the first row of each group number and deletes the others. Returns how many went.
int remove_duplicate_groups(Context& ctx, const Warehouse& warehouse, int client);

/// Writes the symbol, name, discounts, the retail and wholesale mark-ups and the supplier's discount into the client's
/// row of that group, which it appends when there is none. The other mark-ups and discounts stay.
RabGr save_group(Context& ctx, const Warehouse& warehouse, int client, const RabGr& edited);
/// Deleting needs the rights "A" and "D".
bool may_delete_groups(const Context& ctx);
void delete_group(Context& ctx, const Warehouse& warehouse, int client, int group);

/// "grupy_rabatowe", with "_" and the client's code for a client's discounts. Without the extension.
Path groups_file(const Path& folder, bool discounts, int client);
/// Replaces the spreadsheet with the client's groups.
void export_groups(const Warehouse& warehouse, int client, const Path& file);
/// Sets the discounts of each group in the spreadsheet, appending the groups that the client lacks.
void import_groups(Context& ctx, const Warehouse& warehouse, int client, const Path& file);

}  // namespace vuk::hox
