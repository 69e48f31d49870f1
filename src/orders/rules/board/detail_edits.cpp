/*
 * Corrects one group of an order's fields at a time from the board. details_to_edit() makes a copy
 * whose answers are ones the page can show, the user's input goes into such a copy, and
 * save_group() writes back the chosen group only. The order is found again inside the transaction
 * and the checks are made on that stored row, because it may have changed while the page was open.
 * Two groups reach beyond the order: VisitContact to the visit's bookings and CRM rows, Odometer
 * to the vehicle's card.
 */
#include "orders/rules/board/detail_edits.h"

#include "lib/codes.h"
#include "lib/visits.h"
#include "orders/rules/board/handling.h"
#include "schema/vuk/crm.h"

namespace vuk::orders::board {

namespace {

using Z = Zlecenia;

// Both lists serve details_to_edit() and take_group(), so a field added to one is evened out for
// the page and also saved with the reception. Here anything but a yes becomes no; in the second
// list anything but a no becomes yes.
constexpr std::array no_unless_stated{&Z::old_parts, &Z::kl_czeka, &Z::transp_kl};
constexpr std::array yes_unless_stated{&Z::jazd_pr, &Z::tel_po, &Z::depo_dr, &Z::depo_kg, &Z::depo_oc};

[[noreturn]] void refuse(const QString& reason) { throw Refusal(reason, "Nic nie zapisano"); }

void check_allowed(EditGroup group, const User& user, const Zlecenia& order) {
    // may_open() lets anyone open this group; the limit for an order that is no longer open is
    // applied here, at the saving.
    if (group == EditGroup::Odometer && !is_open(order) && !user.has(Right::Administrator))
        refuse("Zlecenie nie jest aktywne - poprawić je może tylko 'A'-administrator...");
    if (group == EditGroup::VisitContact && !may_open(group, user, order))
        refuse("Aby móc poprawić osobę do kontaktów trzeba mieć uprawnienia 'A' lub 'D'...");
    // Page 2's texts are written whatever became of the order since its button was pressed.
    if (group == EditGroup::Reception && !may_open(group, user, order)) refuse("Zlecenie nie jest aktywne");
}

void take_group(EditGroup group, const User& user, const Zlecenia& typed, Zlecenia& order) {
    const auto take = [&](auto... fields) { ((order.*fields = typed.*fields), ...); };
    switch (group) {
        case EditGroup::Odometer: take(&Z::licznik, &Z::moto_godz); break;
        case EditGroup::VisitContact:
        case EditGroup::OrderContact: take(&Z::osoba, &Z::tel_osoba); break;
        case EditGroup::Remarks:
            take(&Z::diagnoza, &Z::info, &Z::uste);
            // Without the right the stored texts stay, whatever was typed.
            if (may_correct_clients_remarks(user)) take(&Z::uwagi, &Z::stan_opis);
            break;
        case EditGroup::Reception:
            take(&Z::paliwo, &Z::plan_dok, &Z::plan_form, &Z::depozyt, &Z::koszt_nap, &Z::koszt_dmax);
            std::ranges::for_each(no_unless_stated, take);
            std::ranges::for_each(yes_unless_stated, take);
            break;
        case EditGroup::Delay: take(&Z::opoznienie); break;
    }
}

void pass_contact_to_visit(const Context& ctx, db::Tx& tx, const Zlecenia& order) {
    if (!is_visit_code(order.wizyta)) return;
    // The lambda is generic because bookings and CRM records are different row types with the same
    // two fields.
    const auto take_contact = [&](auto& row) {
        row.osoba = order.osoba;
        row.tel_osoba = order.tel_osoba;
    };
    tx.change_all(visit_rows(ctx, order.wizyta), take_contact);
    tx.change_all(ctx.table<Crm>().match(Crm::by::crm9, {order.wizyta}), take_contact);
}

}  // namespace

TypedDetails details_to_edit(const Zlecenia& stored, const Main& card) {
    constexpr int quarter = 25;
    Zlecenia order = stored;
    // Whole division rounds down to a quarter and the clamp keeps the result within 0 to 100: 60
    // gives 2 and so 50, while 130 gives 5, cut to 4, and so 100.
    order.paliwo = std::clamp(order.paliwo / quarter, 0, 4) * quarter;
    for (const auto answer : no_unless_stated) order.*answer = yes_no(is_yes(order.*answer));
    for (const auto answer : yes_unless_stated) order.*answer = yes_no(order.*answer != YesNo::No);
    if (order.plan_dok != DocumentKind::Receipt) order.plan_dok = DocumentKind::Invoice;
    if (order.plan_form != PaymentForm::Transfer && order.plan_form != PaymentForm::Card)
        order.plan_form = PaymentForm::Cash;
    return {order, card.nast_przeg};
}

bool may_open(EditGroup group, const User& user, const Zlecenia& order) {
    switch (group) {
        case EditGroup::VisitContact: return user.has_any({Right::Administrator, Right::Dispatcher});
        case EditGroup::Remarks:
            return is_open(order) || (user.has(Right::Administrator) && user.has(Right::Corrections));
        case EditGroup::Reception: return is_open(order);
        case EditGroup::Delay: return may_handle(user, order);
        case EditGroup::Odometer:
        case EditGroup::OrderContact: break;
    }
    return true;
}

bool may_correct_clients_remarks(const User& user) { return user.has(Right::Corrections); }

void save_group(Context& ctx, EditGroup group, const TypedDetails& typed) {
    ctx.write([&](db::Tx& tx) {
        const auto found = find_order(ctx, typed.order.pozycja, typed.order.zlecenie);
        if (!found) refuse("Nie znaleziono tego zlecenia...");
        check_allowed(group, ctx.user, *found);
        const Zlecenia order = tx.change(*found, [&](Zlecenia& row) { take_group(group, ctx.user, typed.order, row); });
        if (group == EditGroup::VisitContact) pass_contact_to_visit(ctx, tx, order);
        if (group != EditGroup::Odometer) return;
        // The next inspection is saved in the same transaction. With no card found, the order's
        // own readings are still written.
        if (const auto card = find_vehicle(ctx, order.pozycja))
            tx.change(*card, [&](Main& row) { row.nast_przeg = typed.nast_przeg; });
    });
}

}  // namespace vuk::orders::board
