/*
 * Tells how far a confirmation is settled, and reads, works out and stores the amounts to be
 * settled. The state has no field of its own: settlement_of derives it from the mark rozl_gw and
 * the date rozl_dat, so code that changes one must mind the other.
 */
#include "documents/rules/archive/settlement.h"

#include "documents/rules/stored_document.h"
#include "lib/document_lines.h"
#include "platform/base/text.h"

namespace vuk::documents {

bool is_warranty_confirmation(const Faktury& document) {
    return document.rodzaj == DocumentKind::Warranty || document.rodzaj == older_warranty_kind;
}

bool is_settled_later(const Faktury& document) {
    return is_warranty_confirmation(document) || document.rodzaj == DocumentKind::InternalPaid;
}

Settlement settlement_of(const Faktury& document) {
    // The marks come before the date because a document settled by hand has a date as well, and
    // would otherwise read as settled by invoice.
    if (document.rozl_gw == SettlementMark::Listed) return Settlement::Listed;
    if (document.rozl_gw == SettlementMark::ByHand) return Settlement::ByHand;
    return document.rozl_dat.empty() ? Settlement::Open : Settlement::ByInvoice;
}

QString settlement_text(const Faktury& document) {
    switch (settlement_of(document)) {
        case Settlement::Listed: return "pobrane na listę";
        case Settlement::ByInvoice: return "rozl. " + document.rozl_dat.text() + " id." + str(document.rozl_ne);
        default: return "nierozliczone";
    }
}

SettledAmounts amounts_in(const Faktury& document, const AmountFields& fields) {
    // Pairs by position, so the lists of fields must keep the order of the members of
    // SettledAmounts.
    return {document.*fields[0], document.*fields[1], document.*fields[2], document.*fields[3]};
}

void put_amounts(Faktury& document, const AmountFields& fields, const SettledAmounts& amounts) {
    for (size_t i = 0; i < fields.size(); ++i) document.*fields[i] = amounts.*settled_amounts[i];
}

SettledAmounts amounts_by_order(const Context& ctx, const Faktury& document) {
    const VatTotals totals = stored_totals(ctx.table<Obroty>(), document);
    // Labour includes the outside services, which are split off here: labour of 500 with 120
    // outside and parts of 300 gives 380, 120 and 300.
    return {totals.labour() - totals.outside_services, totals.outside_services, totals.parts()};
}

SettledAmounts amounts_to_settle(const Context& ctx, const Faktury& document) {
    const SettledAmounts stored = amounts_in(document, zloty_fields);
    // Stored amounts that are all zero count as not entered, and are worked out from the lines.
    return stored == SettledAmounts() ? amounts_by_order(ctx, document) : stored;
}

void correct_settlement(Context& ctx, const Faktury& typed, const SettledAmounts& amounts) {
    change_row(ctx, typed, [&](Faktury& row) {
        put_amounts(row, zloty_fields, amounts);
        // Other documents keep the claim data that they have, whatever was typed.
        if (!is_warranty_confirmation(row)) return;
        row.wns_nr = typed.wns_nr;
        row.wns_data = typed.wns_data;
    });
}

void toggle_settled_by_hand(Context& ctx, const Faktury& document) {
    const bool settle = settlement_of(document) != Settlement::ByHand;
    change_row(ctx, document, [&](Faktury& row) {
        row.rozl_gw = settle ? SettlementMark::ByHand : QString();
        // Unmarking clears the date too; if it stayed, the document would read as settled by
        // invoice instead of open.
        row.rozl_dat = settle ? ctx.today() : Date();
        if (!settle) row.num_dcap.clear();
    });
}

}  // namespace vuk::documents
