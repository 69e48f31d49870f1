// Sending receipts and reports to the fiscal printer: through the driver program, or through its print queue.
// None of this may run inside a transaction: commit the document, send its receipt, then mark it.
#pragma once

#include <optional>

#include "lib/fiscal_receipt.h"
#include "platform/base/failure.h"

namespace vuk {

class Context;

/// `fisk_opc`
namespace FiscalMode {
inline const QString None = "N";
inline const QString Queue = "T";
inline const QString Driver = "HD";
}  // namespace FiscalMode

/// True when the printer has it, or there was nothing to send. Otherwise the caller shows `problem` where there is
/// one, and may go on: a document stays registered whatever becomes of its receipt.
struct [[nodiscard]] FiscalResult {
    std::optional<Message> problem;
    /// False without a word: the print queue's way is not set up.
    bool done = true;

    explicit operator bool() const { return done && !problem; }
};

/// Whether the settings name a way to a fiscal printer.
bool has_fiscal_printer(const FiskSettings& settings);

/// Sends the receipt the way that `fisk_opc` names.
FiscalResult fiscalise(Context& context, const FiscalReceipt& receipt);

/// Through the driver program, which is waited for and must confirm. These two do not look at `fisk_opc`.
FiscalResult fisk_hd(Context& context, const FiscalReceipt& receipt);
FiscalResult fisk_hd_feed_paper(Context& context);

/// Through the print queue, as one job. Nothing is read back: success means that the queue took it. Without a queue
/// in the settings they send nothing and say nothing.
FiscalResult fisk_fak(Context& context, const FiscalReceipt& receipt);
FiscalResult fisk_fak_daily_report(Context& context);
FiscalResult fisk_fak_periodic_report(Context& context, Date from, Date to);

}  // namespace vuk
