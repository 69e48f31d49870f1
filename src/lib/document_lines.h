// The lines of a stored sales document, and what they add up to.
#pragma once

#include "lib/order_line.h"
#include "platform/db/query.h"
#include "schema/vuk/obroty.h"

namespace vuk {

/// The rows of the document in entry order: those with its date, id and registration time, or, when there are none,
/// all with its date and id.
std::vector<Obroty> document_rows(const db::Table<Obroty>& obroty, const Faktury& document);

/// How a line that is not a part is shown.
enum class LabourShown {
    AsStored,
    AsOnePiece,  ///< quantity 1 at the line's whole value, as a blocked station requires
};

/// The valued working line of one row. Warranty and free confirmations carry no VAT, whatever the row says.
OrderLine document_line(const Obroty& row, const Faktury& document, LabourShown shown = LabourShown::AsStored);
/// All the document's lines, by line number.
OrderLines document_lines(const db::Table<Obroty>& obroty, const Faktury& document,
                          LabourShown shown = LabourShown::AsStored);

/// Sets `wartosc` and `n_wartosc` from the quantities and prices, as after every change of a correction's line.
void value_document_line(OrderLine& line);

/// The totals of a document or of a correction being prepared: each line's old side at `vat` plus its new side at
/// `n_vat`. Hidden package members are left out. `status` is the document's: a collective invoice's lines hold three
/// amounts in place of a quantity and a price.
VatTotals document_totals(const OrderLines& lines, const QString& status);

/// The document's amounts as its header stores them, with the rates that have no fields there (5 %) taken from its
/// lines. Every screen and export that adds up the header's per-rate fields goes through this.
VatTotals stored_totals(const db::Table<Obroty>& obroty, const Faktury& document);

}  // namespace vuk
