// How a draft starts: from a stored order, or with the defaults of a new one.
#include <algorithm>

#include "lib/labour.h"
#include "lib/numbers.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "orders/rules/editor/order_draft.h"
#include "platform/base/text.h"

namespace vuk::orders {

namespace {

constexpr int last_station = 8;
constexpr int fuel_step = 25;

/// `value` when it is among `allowed`, and otherwise the first of them.
QString one_of(const QString& value, const QStringList& allowed) {
    // The first entry is the default, so the order of a list matters, and the list must not be
    // empty.
    return allowed.contains(value) ? value : allowed.front();
}

/// Gives each of the reception's questions one of the answers that the editor offers.
void settle_answers(Zlecenia& order) {
    // Rounds down to a quarter: 60 / 25 * 25 gives 50, and 110 gives 100. A negative level ends at
    // 0.
    order.paliwo = std::clamp(order.paliwo / fuel_step * fuel_step, 0, 100);
    // These answers fall back to No, and those of the next loop to Yes, when the order holds
    // something else, such as a blank.
    for (QString* answer : {&order.old_parts, &order.kl_czeka, &order.transp_kl, &order.tw, &order.szkoda, &order.dtr})
        *answer = one_of(*answer, {YesNo::No, YesNo::Yes});
    for (QString* answer : {&order.jazd_pr, &order.tel_po, &order.depo_dr, &order.depo_kg, &order.depo_oc})
        *answer = one_of(*answer, {YesNo::Yes, YesNo::No});
    order.aktyw_prz = one_of(order.aktyw_prz, {YesNo::NotAsked, YesNo::Yes, YesNo::No});
    order.plan_form = one_of(order.plan_form, {PaymentForm::Cash, PaymentForm::Card, PaymentForm::Transfer});
    order.plan_dok = one_of(order.plan_dok, {DocumentKind::Invoice, DocumentKind::Receipt});
    order.lev = one_of(order.lev, {"0", "1", "2", "3", "4", "5"});
    order.sub_zlec = one_of(order.sub_zlec, {OrderCategory::Other, OrderCategory::Inspection, OrderCategory::Repair,
                                             OrderCategory::Complaint});
}

// The order of steps matters. A blank `depo_kg` or `depo_oc` would be settled as Yes, so both are
// set before. `depo_dr` is set after, because settling would turn `NotAsked` into Yes; `check`
// refuses `NotAsked`, which makes the user answer.
void propose_answers(Zlecenia& order, bool bus_dealer) {
    order.sub_zlec = OrderCategory::Inspection;
    order.depo_kg = order.depo_oc = YesNo::No;
    settle_answers(order);
    order.depo_dr = bus_dealer ? YesNo::No : YesNo::NotAsked;
    order.aktyw_prz = bus_dealer ? YesNo::Yes : YesNo::NotAsked;
    order.zgoda_a = YesNo::Yes;
    order.zgoda_b = yes_no(bus_dealer);
    order.zgoda_c = order.zgoda_t = order.zgoda_s = order.zgoda_e = order.zgoda_p = YesNo::No;
}

}  // namespace

// The order is taken from its edit mark, then the card is found, and both are needed by
// `load_order` or `start_new_order`. The vehicle's data and the loyalty state come last, since
// they build on the header that those two leave.
OrderDraft::OrderDraft(Context& ctx, const DraftOrigin& origin) : ctx_(ctx), opened_as_new_(origin.order == 0) {
    ctx.reread_settings(&Settings::def);
    if (origin.booking != 0) booking_ = ctx.table<Schedul>().get(origin.booking);
    // Stamps the visit as soon as the editor opens; `finish` clears the stamp again if the visit
    // has got no order.
    if (booking_)
        ctx.write([&](db::Tx& tx) { tx.change(*booking_, [&](Schedul& row) { row.zlec_time = ctx.now(); }); });
    if (!opened_as_new_) {
        try {
            mark_.emplace(EditMark::for_editing(ctx, origin.order));
        } catch (const Refusal&) {
            // A constructor that throws runs no destructor of its own class, and the visit is
            // already stamped. `mark_` is still empty here, so `finish` has just the stamp to take
            // back.
            finish();  // an editor that never showed ends as any other
            throw;
        }
        header = stored_ = mark_->order();
    } else {
        header.pozycja = origin.vehicle;
    }

    // A blank card has `recno` 0, which the other methods test before they write to it.
    card_ = find_vehicle(ctx, header.pozycja).value_or(Main());
    ctx.glob_mdl = card_.model_typ;
    if (opened_as_new_) {
        start_new_order(origin.request_kind);
    } else {
        load_order();
    }
    // The card's present data replace the copies in the order. This must follow `load_order`,
    // which sets the whole header back to the stored row.
    if (card_.recno != 0) {
        header.nr_nadwoz = card_.nr_nadwoz;
        header.nr_rej_pl = card_.nr_rej_pl;
        header.rodz_poj = card_.rodzaj;
        header.klas_poj = card_.klasa;
    }
    start_loyalty();
    may_have_dtr_ = header.pozycja != 0 && buyer_.code != ClientCode::None;
    if (!may_have_dtr_) header.dtr = YesNo::No;
}

// After the stored row is put back, its values pass through the setters, which replace what the
// editor does not offer and fill the context. The `set_` methods are used because the `choose_`
// ones would bring in the buyer's discounts anew.
void OrderDraft::load_order() {
    set_buyer(stored_.nabywca);
    // The order's own contact person stands, whoever the buyer's first one is.
    header = stored_;
    settle_answers(header);
    set_damage_claim(is_yes(header.szkoda));
    // Opening an order can write the vehicle card here, when the order has a contract and the card
    // lacks the mark. `set_type` below may still clear the header's mark.
    set_service_contract(has_service_contract());
    set_rate_code(stored_.typ_cen);
    set_price_kind(stored_.kod_ceny);
    set_type(one_of(stored_.typ_zlec, {OrderType::Paid, OrderType::Quick, OrderType::WarrantyG, OrderType::WarrantyC,
                                       OrderType::Internal, OrderType::Estimate}));
    list_categories(basic_sale_name);
    // `list_categories` has just put the first offered category here, so the order's own one is
    // restored.
    header.kod_sp = stored_.kod_sp;
}

// The number is for display; `save` takes one afresh. The type is set before the station, because
// the categories listed for the station depend on it, and the buyer before the prices, because the
// card's terms overwrite his.
void OrderDraft::start_new_order(const QString& request_kind) {
    header.zlecenie = peek_number(ctx_.table<Zlecenia>(), &Zlecenia::zlecenie);
    header.data = ctx_.today();
    header.godz_przyj = header.termin_g = hour_not_given;
    header.tw = card_.tw;
    if (booking_) header.uwagi = join_filled({booking_->opis, booking_->uwagi}, "\r");
    propose_answers(header, ctx_.flags().test_qy());
    set_service_contract(!is_blank(card_.um_ser));
    set_type(request_kind == OrderType::Internal ? OrderType::Internal : OrderType::Paid);
    // A station outside 1 to 8 in the context gives station 1.
    choose_station(ctx_.glob_ser >= 1 && ctx_.glob_ser <= last_station ? ctx_.glob_ser : 1);
    propose_buyer();
    propose_prices();
}

// The card's client comes first, or with `test_qy` the first entry of `Odbiorcy` where the card
// names none. If that is no registered client, the visit's client is taken.
void OrderDraft::propose_buyer() {
    int code = client_of(card_);
    if (code == ClientCode::None && ctx_.flags().test_qy())
        code = ctx_.table<Odbiorcy>().order_by(Odbiorcy::by::odbior1).first_or_blank().kod;
    if (is_registered_client(code)) return choose_buyer(code);

    code = booking_ ? booking_->klient : ClientCode::None;
    const bool card_names_contact = !is_blank(card_.osoba) && !is_blank(card_.tel_osoba);
    if (card_names_contact && code != ClientCode::None) first_contact(ctx_, code, card_.osoba, card_);
    choose_buyer(code);
    // Has to follow `choose_buyer`, which overwrites these three fields.
    if (card_names_contact && !buyer_.client) {
        header.osoba = card_.osoba;
        header.tel_osoba = card_.tel_osoba;
        header.em_osoba = card_.e_mail;
    }
}

/// The vehicle card's own terms win over the buyer's and the model's.
void OrderDraft::propose_prices() {
    // With no code on the card or the model, the blank text becomes "0". A card discount of 0
    // means none given: with a buyer's 5, a card's 12 gives 12, and a card's 0 leaves 5.
    set_rate_code(WskcSettings::is_code(card_.kod_cen_u) ? card_.kod_cen_u : model_rate_code().value_or(QString()));
    if (is_order_price_kind(card_.kod_cen_t)) set_price_kind(card_.kod_cen_t);
    if (card_.rabat_u != 0) header.rabat = card_.rabat_u;
    if (card_.rabat_t != 0) header.rabat_2 = card_.rabat_t;
}

// The percentages follow `loyalty_year`, so the header's `tw` and the card must be in place
// before. The card is written at once, even if the order is never saved, but just when its mark
// differs.
void OrderDraft::start_loyalty() {
    // An order outside the programme takes its vehicle out of it; the save then writes "N".
    if (!in_loyalty_programme()) {
        if (!is_blank(card_.tw)) change_card([](Main& card) { card.tw.clear(); });
        return;
    }
    loyalty_labour_ = count_rbl(ctx_, LoyaltyOn::Labour, loyalty_year());
    loyalty_goods_ = count_rbl(ctx_, LoyaltyOn::Goods, loyalty_year());
    if (!is_yes(card_.tw)) change_card([](Main& card) { card.tw = YesNo::Yes; });
}

}  // namespace vuk::orders
