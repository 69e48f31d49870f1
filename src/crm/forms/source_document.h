// What the task lists do alike with their current record: open the sales document it comes from, and delete it.
#pragma once

#include <optional>

#include "crm/rules/records.h"
#include "lib/context.h"
#include "schema/vuk/crm.h"

namespace vuk::crm {

/// Opens the document for viewing, without corrections; when it is gone, nothing opens.
void open_source_document(Context& ctx, const Crm& record);

/// Asks, and deletes the record. Gives the record that the list should then stand on, its reopened predecessor or
/// itself; nothing when the user said no.
std::optional<db::RecNo> ask_and_delete(Context& ctx, const Crm& record, const DeleteOptions& options);

}  // namespace vuk::crm
