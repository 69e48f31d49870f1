// The printer list, "lista_drukarek.csv": on which printer each kind of document of the family's programs comes out.
#pragma once

#include <QString>
#include <vector>

#include "platform/base/path.h"
#include "platform/report/print_service.h"

namespace vuk {

class Context;

struct PrinterSlot {
    QString system;  ///< the program's code
    int numer = 0;

    bool operator==(const PrinterSlot&) const = default;
};

/// The slots that this program prints through.
namespace PrintSlot {
inline const PrinterSlot Original{"VUK", 1};
inline const PrinterSlot FirstCopy{"VUK", 2};
inline const PrinterSlot FurtherCopies{"VUK", 3};
inline const PrinterSlot GoodsIssue{"VUK", 4};
inline const PrinterSlot Other{"VUK", 5};
inline const PrinterSlot Labels{"HOX", 7};

/// For copy 1, 2, 3 ... of a sales document.
inline const PrinterSlot& of_copy(int copy) { return copy <= 1 ? Original : copy == 2 ? FirstCopy : FurtherCopies; }
}  // namespace PrintSlot

/// The slot's fixed printer, or "" when the user is to choose one. A list in the user's printer folder replaces the
/// workstation's as a whole, and a slot's first row decides. The printer comes as the selection text ` NAME "name"`,
/// or `bare`, as its name alone.
QString ask_druk(const Context& context, const PrinterSlot& slot, bool bare = false);

/// Prints on the slot's printer, or through the print dialog when it has none. False when the user cancelled.
bool print_through(Context& context, const PrinterSlot& slot, report::Job job);

/// A row of the form that edits the list.
struct PrinterChoice {
    PrinterSlot slot;
    QString caption;
    /// "" to choose before each print.
    QString printer;
};

/// The workstation's own list, whose folder is made here. A Refusal when that cannot be done.
Path prepare_printer_list(const Context& context);
/// Every slot of every program, in the form's order, with its printer from `file`, which may be missing.
/// Here a slot's last row decides.
std::vector<PrinterChoice> read_printer_list(const Path& file);
void write_printer_list(const Path& file, const std::vector<PrinterChoice>& choices);

}  // namespace vuk
