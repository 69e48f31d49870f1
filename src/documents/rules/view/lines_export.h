// A document's lines as a spreadsheet in the user's own folder.
#pragma once

#include "lib/context.h"
#include "lib/order_line.h"

namespace vuk::documents {

/// "V_123": the file's name without its extension.
QString export_name(const Faktury& document);
/// For a collective invoice the rows are the lines of the confirmations that it settles. Replaces an older file, and
/// gives the file written.
Path export_lines(const Context& ctx, const Faktury& document, const OrderLines& lines);

}  // namespace vuk::documents
