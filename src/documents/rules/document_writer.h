// The one way into `faktury` and `obroty`: for sales, corrections, stornos and collective invoices alike.
#pragma once

#include "lib/numbering.h"
#include "lib/order_line.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/obroty.h"

namespace vuk::documents {

/// Takes the next number of the series (see lib/numbering.h) in the class of the header's kind, and sets `faktura`,
/// `rok` and `opis`, and `opis_dod` to the workstation's suffix.
void take_number(const Context& ctx, db::Tx& tx, Faktury& header, int station, const QString& series);

/// Stores a document, and returns its header as stored. The caller has given it its number and its amounts
/// (`put_totals`). The header gets here `num_ewid`, `data_rej`, `godzina` and `sprzedawca`; and `data`, `time_rej` and
/// `rok` where they are empty. Each line gets the header's key and kind, `data_rej` and `wskaznik` 1.
Faktury write_document(const Context& ctx, db::Tx& tx, Faktury header, std::vector<Obroty> lines);

/// The fields that a line of a sale and a line of a correction share: `kod` as the line shows it, the descriptions,
/// quantity, unit, prices, discounts, VAT, kind, item and store, mechanics, adviser and loyalty mark.
Obroty document_row(const OrderLine& line, int vehicle_card);

/// Notes the day of the sale on the buyer's record, if he has one, and adds his loyalty points.
void note_sale_to_buyer(const Context& ctx, db::Tx& tx, int buyer, int points = 0);

/// "45/24/S-P", or "45/24/S-P/B" from a workstation with a suffix of its own.
QString document_number(const Faktury& document);
/// The same with the number right-aligned in `width`.
QString document_number(const Faktury& document, int width);

}  // namespace vuk::documents
