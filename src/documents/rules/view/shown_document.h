// A registered document as its view holds it, and the changes that may be made to it there. Each is stored at once.
#pragma once

#include "documents/rules/document_print.h"
#include "documents/rules/view/correction.h"

namespace vuk::documents {

/// What the administrator types over a stored line.
struct LineRepair {
    Obroty row;
    /// Whether the quantity, the price and `remove` count.
    bool extended = false;
    bool remove = false;
};

class ShownDocument {
public:
    ShownDocument(Context& ctx, const Faktury& document, bool may_correct);

    /// While a correction is prepared this is its source; after the registration it is the new document.
    const Faktury& document() const { return document_; }
    /// The same with what a correction in preparation changes: no id and no number yet, and today's dates.
    const Faktury& heading() const { return heading_; }
    /// Blank when the document has none.
    const Zlecenia& order() const { return order_; }
    const OrderLines& lines() const { return correction_ ? correction_->lines : lines_; }
    const VatTotals& totals() const { return totals_; }
    /// The gross in the document's currency.
    Decimal currency_gross() const;

    /// The reason, the remarks and the two boxes, which the prints follow too.
    CorrectionOptions options;

    // ---- Correcting
    /// A correction or a storno, stored or in preparation.
    bool shows_correction() const;
    bool is_preparing() const { return correction_.has_value(); }
    bool is_storno() const { return heading_.status == DocumentStatus::Cancellation; }
    bool was_just_registered() const { return just_registered_; }
    /// A regular document that was opened with the permission to correct it.
    bool is_correctable() const { return correctable_; }
    bool can_begin_correction() const { return correctable_ && !correction_; }
    bool can_begin_storno() const;
    int corrected_lines() const;

    void begin(Correction correction);
    void correct_line(const OrderLine& typed);
    void require_registrable() const { documents::require_registrable(*correction_, options); }
    void register_correction();

    DocumentPrint print(bool as_original) const;

    // ---- The header and the order
    void store_text(QString Faktury::*field, const QString& text);
    /// A correction in preparation keeps them for its own document.
    void store_remarks();
    void store_order_text(QString Zlecenia::*field, const QString& text);
    void set_verified(bool verified);
    void clear_posting_mark();

    // ---- A line, known by its `rekord`. The header's amounts never follow.
    /// The five mechanics and their shares.
    void store_mechanics(const OrderLine& typed);
    void store_line_category(const OrderLine& line, const QString& category);
    /// The document's own cost moves by the same amount.
    void store_own_cost(const OrderLine& typed);
    LineRepair begin_repair(const OrderLine& line) const;
    void store_repair(const LineRepair& repair);
    void override_line(const OrderLine& line, Decimal Obroty::*field, Decimal value);
    /// Two lines whose quantities and own costs add up to the line's.
    void split_line(const OrderLine& line);

private:
    void show(const Faktury& document);
    void read_lines();
    /// The totals of the lines, then `changed`.
    void recount();
    /// The heading after a change of the document.
    void changed();
    void change_document(const std::function<void(Faktury&)>& edit);
    Obroty stored_row(int rekord) const;
    OrderLine& working_line(int rekord);

    Context& ctx_;
    Faktury document_, heading_;
    Zlecenia order_;
    OrderLines lines_;
    VatTotals totals_;
    std::optional<Correction> correction_;
    bool correctable_ = false;
    bool just_registered_ = false;
};

}  // namespace vuk::documents
