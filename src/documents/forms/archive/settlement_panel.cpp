/*
 * Shows how one document is settled and lets its settlement be corrected or its status switched.
 * show_document copies the document and loads its amounts into the members to which the controls
 * were bound at construction, so a new selection needs no new layout. Typed values stay in those
 * members until correct() hands them to correct_settlement. Both ways of changing the settlement
 * end in changed_, which tells the owner that the document is no longer as it was shown.
 */
#include "documents/forms/archive/settlement_panel.h"

#include "platform/base/text.h"

namespace vuk::documents {

SettlementPanel::SettlementPanel(Context& ctx, ui::Action changed)
    : Pane(ctx, "rozliczenie"), changed_(std::move(changed)) {
    layout(Row{box(amounts()).visible_when([this] { return is_settled_later(document_); }), Stretch{}, claim(),
               Stretch{}});
}

void SettlementPanel::show_document(const Faktury& document) {
    document_ = document;
    set_mode(ui::Mode::Browse);
    // A claim's number and date mean something only for a warranty confirmation, so for other
    // kinds they are masked in the panel's own copy.
    if (!is_warranty_confirmation(document)) {
        document_.wns_nr = "---";
        document_.wns_data = {};
    }
    // Returning here leaves the last document's amounts in by_order_ and to_settle_; they do not
    // show, because the box and the sum are hidden under the same condition.
    if (!is_settled_later(document)) return;
    by_order_ = amounts_by_order(ctx, document);
    to_settle_ = amounts_to_settle(ctx, document);
}

ui::Item SettlementPanel::amounts() {
    std::vector<Fields::Line> lines{{"zł", label("lab_wg", "wg zlecenia"), label("lab_do", "do rozliczenia")}};
    // settled_amounts and settled_amount_names are walked by one index, so their order must agree:
    // the ending "u" gives the controls p_u and pr_u, and correct() focuses the latter by name.
    for (size_t i = 0; i < settled_amounts.size(); ++i) {
        const auto amount = settled_amounts[i];
        const auto [caption, ending] = settled_amount_names[i];
        // The `other` amount has no counterpart in the order, so its first cell stays empty.
        const bool ordered = amount != &SettledAmounts::other;
        lines.push_back(
            {caption,
             ordered ? Item(field(QString("p_") + ending, by_order_.*amount).shown_width(13).read_only()) : Item(),
             field(QString("pr_") + ending, to_settle_.*amount).shown_width(13).in_edit()});
    }
    return Fields(lines);
}

ui::Item SettlementPanel::claim() {
    const auto settled_later = [this] { return is_settled_later(document_); };
    const auto claimed = [this] { return is_warranty_confirmation(document_); };
    return Column{
        Fields{
            {"Nr.wniosku", field("pole_wns", document_, &Faktury::wns_nr).in_edit().editable_when(claimed)},
            {"z dnia", field("pole_wns_data", document_.wns_data).in_edit().editable_when(claimed)},
            {"Razem",
             label("lab_suma", [this] { return money(to_settle_.sum()) + " zł"; }).bold().visible_when(settled_later)},
        },
        label("lab_rozl", [=, this] { return settled_later() ? settlement_text(document_) : QString(); }).bold(),
        Row{button(
                "bt_kor", [this] { return editing() ? "zapisz" : "koryguj"; }, [this] { correct(); })
                .visible_when(settled_later)
                .enabled_when([this] { return settlement_of(document_) != Settlement::ByInvoice; }),
            button("bt_zm", "#", [this] { mark_by_hand(); })
                .small()
                .tooltip("Zmień status rozliczenia")
                .enabled_when([this] {
                    return document_.recno != 0 && ctx.user.has_any({Right::Administrator, Right::Dispatcher});
                })},
    };
}

// One button does both steps: the first click opens the fields, the second stores what was typed.
// Browse mode comes back through show_document, not from here.
void SettlementPanel::correct() {
    if (editing()) {
        correct_settlement(ctx, document_, to_settle_);
        return changed_();
    }
    const bool claimed = is_warranty_confirmation(document_);
    // Only an empty claim date is filled with today's, so a date entered earlier survives a
    // further correction.
    if (claimed && document_.wns_data.empty()) document_.wns_data = ctx.today();
    set_mode(ui::Mode::Correct);
    focus(claimed ? "pole_wns" : "pr_u");
}

void SettlementPanel::mark_by_hand() {
    const QString state = settlement_of(document_) == Settlement::ByHand ? "rozliczone" : "nierozliczone";
    if (!ui::ask("Czy rzeczywiście chcesz zmienić status rozliczenia?!", "Aktualny status - " + state)) return;
    toggle_settled_by_hand(ctx, document_);
    changed_();
}

}  // namespace vuk::documents
