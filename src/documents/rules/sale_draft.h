// What the adviser decides in the last step before a sale is registered.
#pragma once

#include "documents/rules/advances.h"

namespace vuk::documents {

/// What the client says to the faults that were left.
struct FaultDecision {
    /// Otherwise he refuses the repair, and the rest does not count.
    bool other_date = false;
    Date date;
    QString time = "12:00";
    bool by_client = true;
    bool by_service = false;
};

/// Whether the vehicle was handed over actively.
enum class ActiveHandover { Unanswered, Yes, No, NoData };

struct SaleDraft {
    SaleDraft(const Context& ctx, SaleRequest request);

    Decimal amount_due() const { return gross - advances.sums().total; }
    /// Adds a prepared text on a line of its own.
    void append_remark(const QString& text);
    /// One of the three exclusive boxes was clicked. Clearing "yes" means no; clearing another means yes.
    void set_handover(ActiveHandover box, bool ticked);

    /// The checks before and after the question whether to register. They leave the form open.
    void require_advances_decided() const;
    void require_complete(const Context& ctx) const;

    const SaleRequest request;
    const QString currency;
    /// Before the amount discount.
    const Decimal gross;
    const bool may_be_summary;

    Advances advances;
    Decimal discount;
    QString receiving_person;
    QString contract;
    QString remarks;
    QString faults;
    QString recommendations;
    FaultDecision decision;
    ActiveHandover handover = ActiveHandover::Unanswered;
    /// The invoice is printed as one line with this text.
    bool summary = false;
    QString summary_1, summary_2;
};

}  // namespace vuk::documents
