// Which of a document's lines a print shows, and in what shape.
#pragma once

#include "documents/rules/document_print.h"

namespace vuk::documents {

/// A correction or a storno.
bool is_correcting(const Faktury& document);
/// Whether the quantity, the price or the VAT rate differs between the two sides of a correction's line.
bool changes_amounts(const OrderLine& line);
/// Warranty and free confirmations carry no VAT and have layouts of their own.
bool is_confirmation(const Faktury& document);
/// Whether the amounts, or for an ordinary document the gross as well, are stated in a foreign currency.
bool is_in_currency(const DocumentPrint& print);
/// Whether the document stands as one summary line in place of its lines.
bool shows_summary(const DocumentPrint& print);

/// Without hidden members of packages and lines of no quantity. Costs stand at the price 0, if at all.
OrderLines itemised_lines(const DocumentPrint& print);
/// What the document's own layout lists: the itemised lines, only the corrected ones, or `ROB_U`, the summary, which
/// has a line for each VAT rate. A collective invoice's lines are priced in its currency.
OrderLines printed_lines(const DocumentPrint& print);

}  // namespace vuk::documents
