// The values that fill the layouts of a sales document.
#pragma once

#include "documents/rules/document_print.h"
#include "platform/report/data.h"

namespace vuk::documents {

/// Whether the document prints in a German layout.
bool prints_in_german(const Context& ctx, const Faktury& document);

/// The firm's letterhead, with the header and the logos that the document and the printing screen call for.
report::Data document_letterhead(const Context& ctx, const DocumentPrint& print);

/// Everything for one copy, with `lines` as the listed lines and the totals summed from them. The header's fields are
/// there as `fakt`, the vehicle's as `car`, the order's as `zlc`, and each line's under their own names.
report::Data document_data(const Context& ctx, const DocumentPrint& print, const OrderLines& lines, int copy);

/// `dane_ktr`, `kod_ktr` and `nip_ktr` for the ending "ktr"; all empty when there is no such client.
void set_party(const Context& ctx, report::Data& data, const QString& ending, int client);
/// `car`, `dane_poj`, `zlc` and `zlc_nr`.
void set_order_and_vehicle(const Context& ctx, report::Data& data, const Zlecenia& order, int vehicle_card);

}  // namespace vuk::documents
