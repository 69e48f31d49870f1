// Printing a sales document: a pro-forma, the first print, a reprint, a correction or a collective invoice.
//
//   DocumentPrint print = reprint(document, lines);
//   print.without_vehicle = true;
//   print_document(ctx, print);
#pragma once

#include <functional>

#include "documents/rules/sale.h"
#include "schema/vuk/obroty.h"

namespace vuk::documents {

/// The screens differ in their printers, their letterhead and the pages that follow the document.
enum class PrintOrigin {
    /// Through the printer list's slots. The claim follows the first copy of a warranty confirmation.
    Closing,
    /// Through the print dialog. The claim follows each copy of a warranty or free confirmation.
    DocumentView,
    /// Through the print dialog, under the header that `logo_nr` names, also when that is 0.
    CollectiveList,
};

/// `opc_typz`, `zbi_typ`
enum class CollectiveForm { Invoice = 1, ItemisedList = 2, OneLineWithAttachment = 3 };

struct DocumentPrint {
    PrintOrigin origin = PrintOrigin::DocumentView;
    /// The status and the kind choose the layout. The amounts printed are summed from the lines. Nothing is read back
    /// from `faktury`, so a screen may put its own texts here: the correction's reason is `info`.
    Faktury document;
    /// All of them; the options below decide which are printed.
    OrderLines lines;
    /// False for a pro-forma.
    bool registered = true;
    /// `org`. Otherwise the print is marked as a duplicate, with today's date.
    bool original = true;
    /// Nothing for `std_ile`.
    std::optional<int> copies;
    /// `ff_zalecenia`. Nothing for the order's own.
    std::optional<QString> recommendations;

    bool without_vehicle = false;   ///< "pomiń pojazd"
    bool with_cost_lines = false;   ///< "drukuj pozycje kosztowe": they stand at the price 0
    bool details = false;           ///< "szczegóły": the lines, although the document is marked for a summary line
    bool labour_as_pieces = false;  ///< "unikaj rbg, użyj 1 szt"
    bool corrected_only = true;     ///< "tylko pozycje skorygowane"
    CollectiveForm collective_form = CollectiveForm::Invoice;

    /// Prints the warranty claim, and after copy 1 offers to mail it. It is called only where a claim is due: in
    /// bus-dealer mode, for the kinds and copies that `origin` names.
    std::function<void(int copy)> warranty_claim;
};

/// From the closing form, before and after the registration. A part is printed with the quantity that is sold.
DocumentPrint proforma_print(const Context& ctx, const SaleRequest& request);
DocumentPrint sale_print(const SaleResult& sale);
/// A stored document with its `document_lines`, as a duplicate.
DocumentPrint reprint(const Faktury& document, OrderLines lines);
/// From the collective list, with the header and rows as they are, or will be, given to `write_document`. It is a
/// pro-forma while the header has no `num_ewid`.
DocumentPrint collective_print(const Faktury& header, const std::vector<Obroty>& rows, CollectiveForm form, int copies);

/// Prints every copy with the pages that belong to it: the picture on the back, `fakt_spec`, the warranty claim
/// and the vehicle's release confirmation. A print dialog that is cancelled skips only its own job. It writes nothing.
void print_document(Context& ctx, const DocumentPrint& print);

}  // namespace vuk::documents
