/*
 * Holds the adviser's choices between the closing form and the registration. The constructor fills
 * them with proposals from the request, the form then changes them, and the two `require_` checks
 * throw a refusal while something is undecided or out of range.
 */
#include "documents/rules/sale_draft.h"

#include "platform/base/text.h"

namespace vuk::documents {

namespace {

Refusal refusal(const QString& text) { return Refusal(text, "Nic z tego...", 4s); }

}  // namespace

// Members are initialised in the order the class declares them. `request` has to stay first,
// because the parameter has been moved from and the later members read the request. A
// reverse-charge sale starts as a summary.
SaleDraft::SaleDraft(const Context& ctx, SaleRequest handed_over)
    : request(std::move(handed_over)),
      currency(ctx.pl_de("PLN", "EUR")),
      gross(sale_totals(request.lines).gross()),
      may_be_summary(request.reverse_charge || ctx.user.has(Right::Dispatcher)),
      advances(ctx, request, currency),
      remarks(request.reverse_charge ? with_reverse_charge_note(ctx, request.remarks) : request.remarks),
      faults(request.faults),
      recommendations(request.recommendations),
      decision{.date = ctx.today() + 1},
      summary(request.reverse_charge) {
    if (!may_be_summary) return;
    summary_1 = request.summary_1;
    summary_2 = request.summary_2;
}

void SaleDraft::append_remark(const QString& text) { remarks = is_blank(remarks) ? text : remarks + "\n" + text; }

// Clearing a box never leads back to `Unanswered`: clearing `Yes` gives `No`, and clearing `No` or
// `NoData` gives `Yes`.
void SaleDraft::set_handover(ActiveHandover box, bool ticked) {
    if (ticked) {
        handover = box;
    } else {
        handover = box == ActiveHandover::Yes ? ActiveHandover::No : ActiveHandover::Yes;
    }
}

void SaleDraft::require_advances_decided() const {
    if (!advances.all_decided()) throw refusal("Musisz zdecydować, które zaliczki mają być rozliczone a które nie...");
}

void SaleDraft::require_complete(const Context& ctx) const {
    // A negative discount would raise every price.
    if (discount < 0) throw refusal("Rabat kwotowy nie może być ujemny...");
    // The limit is what remains after the advances: with a gross of 1000 and advances of 300, the
    // discount may reach 700.
    if (discount > amount_due()) throw refusal("Rabat kwotowy nie może przekraczać wartości 'do zapłaty'...");
    if (ctx.flags().contract_required() && is_blank(contract))
        throw refusal("Określ numer kontraktu...").at("pole_kontr");
    if (handover == ActiveHandover::Unanswered) {
        throw refusal(ctx.pl_de("Określ czy miało miejsce 'aktywne wydanie'...",
                                "Erklare ob eine aktive Fahrzeugubergabe erfolgt ist"))
            .at("ch_tak");
    }
}

}  // namespace vuk::documents
