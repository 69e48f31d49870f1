// Correcting and cancelling a registered document. Its amounts never change: a new document states the difference.
#pragma once

#include "lib/context.h"
#include "lib/order_line.h"
#include "schema/vuk/faktury.h"

namespace vuk::documents {

/// By how much the prices of each group go down at the start; a negative percentage raises them.
struct InitialPercentages {
    Decimal labour;            ///< `proc_koru`
    Decimal outside_services;  ///< `proc_koro`
    Decimal parts;             ///< `proc_korc`
};

/// The document that a correction names: the first of its chain. `old_ne`, `old_dt` and `old_fak`.
struct FirstDocument {
    int id = 0;
    Date date;
    QString number;
};
FirstDocument first_document(const Faktury& document);

/// A correction or a storno that is being prepared.
struct Correction {
    Faktury source;
    /// DocumentStatus::Correction or DocumentStatus::Cancellation.
    QString status;
    /// Each takes the old line back, with its quantity negated, and holds the new one in its `n_` fields.
    OrderLines lines;

    bool is_storno() const { return status == DocumentStatus::Cancellation; }
};

/// What the user adds before the registration.
struct CorrectionOptions {
    QString reason;
    QString remarks;
    bool corrected_only = true;
    bool labour_as_pieces = false;
    /// For a storno: the order is opened again with its parts ready for sale, instead of the parts being returned.
    bool reopen_order = false;
    /// Becomes `time_rej`; now when empty.
    DateTime begun;
};

/// Refuses a user who may not issue corrections.
void require_right_to_correct(const Context& ctx);

Correction begin_correction(const Context& ctx, const Faktury& source, const InitialPercentages& percentages);
/// The storno of a correction or of a storno takes that document back.
Correction begin_storno(const Context& ctx, const Faktury& source);

/// Whether the amounts or the description differ between the line's two sides.
bool is_corrected(const OrderLine& line);

/// Gives `line` the new side of `typed`. Refuses a price increase at a rate that is not in force.
void correct_line(const Context& ctx, OrderLine& line, const OrderLine& typed);

/// A correction's are summed from its lines. A storno's are those stored with its source, negated.
VatTotals correction_totals(const Context& ctx, const Correction& correction);

/// Refuses a correction that has no reason, or that would be stored without a line.
void require_registrable(const Correction& correction, const CorrectionOptions& options);
/// Writes the new document, the returns or the reopening, and the client's record, all or nothing.
Faktury register_correction(Context& ctx, const Correction& correction, const CorrectionOptions& options);

}  // namespace vuk::documents
