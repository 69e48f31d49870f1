// The sales document that a CRM record comes from, opened from a list's "? (dokument)".
#pragma once

#include "lib/context.h"
#include "schema/vuk/crm.h"

namespace vuk::crm {

/// Opens the document for viewing, without corrections; when it is gone, nothing opens.
void open_source_document(Context& ctx, const Crm& record);

}  // namespace vuk::crm
