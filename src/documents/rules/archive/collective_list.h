// The confirmations picked for the next collective invoice of one kind. One workstation at a time holds the list,
// which keeps its rows from one opening to the next.
#pragma once

#include "documents/rules/archive/settlement.h"
#include "lib/codes.h"

namespace vuk::documents {

class CollectiveList {
public:
    /// The list that `confirmation` belongs on. Refuses while another workstation holds it.
    CollectiveList(Context& ctx, const Faktury& confirmation);

    /// DocumentStatus::CollectiveWarranty or CollectivePaid.
    const QString& kind() const { return kind_; }
    bool is_for_warranty() const { return kind_ == DocumentStatus::CollectiveWarranty; }
    /// What the archive shows meanwhile.
    const db::Condition& candidates() const { return candidates_; }

    /// Copies of the documents' headers; `rekord` leads back to each.
    const db::Table<Faktury>& rows() const { return rows_; }
    /// Blank when it is gone.
    Faktury source_of(const Faktury& row) const;

    /// Puts the document on the list, or takes it off. Refuses one that is settled or on the other list.
    void toggle(const Faktury& document);
    void take_off(const Faktury& row);
    /// Takes every document off.
    void discard();
    /// Lets another workstation have the list.
    void release() { lock_.reset(); }

private:
    void put_on(db::Tx& tx, const Faktury& document);
    void unmark_source(db::Tx& tx, const Faktury& row);

    Context& ctx_;
    QString kind_;
    db::Table<Faktury> rows_;
    db::Condition candidates_;
    std::unique_ptr<db::Lock> lock_;
};

/// A row's text on the invoice: the VIN in 20 places, the order, the claim and the registration number.
QString collective_line_text(const Faktury& row);

}  // namespace vuk::documents
