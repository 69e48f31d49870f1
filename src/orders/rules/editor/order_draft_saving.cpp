// How a draft ends: its checks, its save, and the release of the order.
#include <algorithm>

#include "lib/numbers.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "lib/visits.h"
#include "orders/rules/deadline.h"
#include "orders/rules/editor/order_draft.h"
#include "platform/base/text.h"

namespace vuk::orders {

namespace {

const QString cannot_save = "Nie mogę tego zapisać...";
constexpr std::chrono::milliseconds numbering_pause{500};

// An hour that cannot be read counts as midnight. "10:30" is 630 minutes, so 37800 seconds are
// added to the day.
DateTime moment_of(Date day, const QString& time) {
    return day.empty() ? DateTime() : DateTime(day) + 60 * minutes_of_day(time).value_or(0);
}

// A `dtr_` field missing from these lists would not reach the order through `save_dtr`. The lists
// are separate because the members differ in type.
void copy_dtr(const Zlecenia& from, Zlecenia& to) {
    using Z = Zlecenia;
    for (const auto text : {&Z::dtr_nr, &Z::dtr_dow, &Z::dtr_dok, &Z::dtr_cel, &Z::dtr_opis, &Z::dtr_n1, &Z::dtr_n2,
                            &Z::dtr_n3, &Z::dtr_n4, &Z::dtr_k1, &Z::dtr_k2, &Z::dtr_k3, &Z::dtr_k4})
        to.*text = from.*text;
    for (const auto number : {&Z::dtr_kto, &Z::dtr_i1, &Z::dtr_i2, &Z::dtr_i3, &Z::dtr_i4}) to.*number = from.*number;
    to.dtr = YesNo::Yes;
    to.nr_nadwoz = from.nr_nadwoz.trimmed();
}

}  // namespace

// Runs before anything is written and stops at the first failure, so a refused save leaves the
// tables and the draft unchanged.
void OrderDraft::check() const {
    if (!is_registered_client(header.nabywca))
        throw Refusal("Wskaż kontrahenta związanego z tym zleceniem", cannot_save).at("Command7");
    const bool received = !header.data_przyj.empty();
    // An order without a reception date may still leave this question open, unlike the one about
    // `depo_dr` below.
    if (received && header.aktyw_prz == YesNo::NotAsked)
        throw Refusal("Określ czy miało miejsce aktywne przyjęcie...", cannot_save).at("ch_ap");
    if (header.depo_dr == YesNo::NotAsked)
        throw Refusal("Nie powiedziałeś czy klient pozostawił dowód rejestracyjny...", "Hm...", 4s).at("opc_dr");
    // Equal moments are refused too: with a reception at 10:15, a deadline at 10:15 fails and one
    // at 10:16 on the same day passes.
    if (received && !ctx_.flags().test_qy() &&
        moment_of(header.termin, header.termin_g) <= moment_of(header.data_przyj, header.godz_przyj)) {
        throw Refusal("Termin naprawy powinien być choć trochę późniejszy niż data przyjęcia...", cannot_save)
            .at("pole_dt");
    }
    // The client is looked up again instead of being taken from `buyer_`, which was read when the
    // buyer was set.
    const auto client = find_client(ctx_, header.nabywca);
    if (is_paid_or_quick(header.typ_zlec) && client && client_standing(*client) == ClientStanding::Blocked) {
        throw Refusal("Kontrahent został zablokowany przez księgowość...", "Tylko zlecenia gwarancyjne i wewnętrzne...",
                      4s);
    }
}

// Works on a copy, so the header keeps what the user typed if the save fails. The clock is read
// once for the time left and the update stamp.
Zlecenia OrderDraft::header_to_store() const {
    const DateTime now = ctx_.now();
    Zlecenia order = header;
    // Readings are cut to what the field can hold: 12,000,000 is stored as 9,999,999.
    order.licznik = std::clamp(order.licznik, 0, highest_reading);
    order.moto_godz = std::clamp(order.moto_godz, 0, highest_reading);
    order.serwis = std::clamp(order.serwis, 1, 8);
    order.rodzaj = order.sub_zlec;
    order.platnik = order.nabywca;
    order.czas_tmp = whole_minutes_left(order, now);
    order.tw_ile = loyalty_year();
    for (QString* hour : {&order.godz_przyj, &order.termin_g})
        if (is_blank(*hour)) *hour = hour_not_given;
    // Whatever is not a Yes, a blank included, is stored as No.
    for (QString* consent : {&order.zgoda_a, &order.zgoda_b, &order.zgoda_c, &order.zgoda_t, &order.zgoda_s,
                             &order.zgoda_e, &order.zgoda_p})
        *consent = yes_no(is_yes(*consent));
    if (booking_) order.wizyta = booking_->wizyta;
    // An order without a `mechanik` gets the user's `has_dor`.
    if (order.mechanik == 0) order.mechanik = ctx_.user.has_dor;
    order.data_upd = now.date();
    order.godz_upd = now.time_text();
    return order;
}

// Expects an order from `header_to_store`, whose update stamp becomes the registration stamp. The
// order's date is thus the day of the first save, not the day the editor was opened.
Zlecenia OrderDraft::insert_order(db::Tx& tx, Zlecenia order, int number) const {
    const auto orders = ctx_.table<Zlecenia>();
    // Another workstation may have saved an order with this number meanwhile; the next save takes a new one.
    if (orders.where(&Zlecenia::zlecenie, number).exists())
        throw Refusal("Problemy z rejestracją danych, spróbuj ponownie...",
                      "Próba użycia istniejącego numeru zlecenia....");
    order.zlecenie = number;
    order.status = OrderStatus::Open;
    order.edycja = ctx_.user.has_user;
    order.data = order.data_rej = order.data_upd;
    order.godz_rej = order.godz_upd;
    return tx.insert(orders, order);
}

// The order must still be found among the open ones, or nothing is saved.
Zlecenia OrderDraft::update_order(db::Tx& tx, Zlecenia order) const {
    if (!find_open_order(ctx_, order.zlecenie))
        throw Refusal("Problemy z rejestracją danych, spróbuj ponownie...", "Nie mogę odnaleźć tego zlecenia....");
    return tx.save(stored_, std::move(order));
}

// The card is read again, and just the fields below are set, so other changes to its row survive.
// Without a card there is nothing to do.
void OrderDraft::store_card(db::Tx& tx, const Zlecenia& order) const {
    const auto card = find_vehicle(ctx_, order.pozycja);
    if (!card) return;
    tx.change(*card, [&](Main& row) {
        // Typed dates reached the card at once; the save writes them again over what others wrote meanwhile.
        if (card_.recno == row.recno) {
            row.dat_rej_pl = card_.dat_rej_pl;
            row.nast_przeg = card_.nast_przeg;
        }
        row.zgoda = order.zgoda_a;
        row.zgoda_2 = order.zgoda_b;
        row.tw = order.tw;
        // An inspection order also leaves its date on the card.
        if (order.rodzaj == OrderCategory::Inspection) row.data_prz = order.data;
    });
}

// `first` is kept in a variable because `is_stored` changes its answer once `stored_` is assigned.
void OrderDraft::save() {
    check();
    const bool first = !is_stored();
    // A new order's number is taken from the table, then looked up again after a pause, which gives another
    // workstation's save of the same number the time to show.
    const int number = first ? peek_number(ctx_.table<Zlecenia>(), &Zlecenia::zlecenie) : header.zlecenie;
    if (first) ctx_.pause(numbering_pause);
    // The order, the visit, the card and the contact are written in one transaction. `header` and
    // `stored_` are assigned after it returns, so when a Refusal is thrown inside, a new order
    // still counts as not stored and the next save picks a number again.
    header = stored_ = ctx_.write([&](db::Tx& tx) {
        const Zlecenia order =
            first ? insert_order(tx, header_to_store(), number) : update_order(tx, header_to_store());
        if (booking_) link_visit_to_order(ctx_, tx, tx.fresh(*booking_), order.zlecenie, ctx_.now());
        store_card(tx, order);
        store_order_contact(ctx_, tx, order);
        return order;
    });
    // The mark needs the stored row, so a new order gets it after the transaction.
    if (first) {
        mark_.emplace(EditMark::of_new_order(ctx_, stored_));
        may_have_dtr_ = true;
    }
    // The context follows the price kind and station that were really stored, `serwis` having been
    // limited to 1 to 8.
    ctx_.glob_cen = stored_.kod_ceny;
    ctx_.glob_vuk = stored_.serwis;
}

void OrderDraft::save_dtr(const Zlecenia& filled, bool vin_completed) {
    // An order without its row yet takes the values through its own save; nothing reaches the tables before that,
    // so that an order that is then abandoned leaves the vehicle's card as it was.
    if (is_stored()) {
        ctx_.write([&](db::Tx& tx) {
            tx.change(stored_, [&](Zlecenia& row) { copy_dtr(filled, row); });
            if (vin_completed) change_card([&](Main& card) { card.nr_nadwoz = filled.nr_nadwoz.trimmed(); });
        });
    }
    // The header needs the values as well, or the next `save` would write the old ones back over
    // the row.
    copy_dtr(filled, header);
    if (is_stored()) copy_dtr(filled, stored_);
}

// Also called by the constructor when the order cannot be opened, so both the mark and the visit
// may be absent. A visit that has its order by now keeps its `zlec_time`.
void OrderDraft::finish() {
    if (mark_) mark_->release();
    if (!booking_) return;
    ctx_.write([&](db::Tx& tx) {
        tx.change(*booking_, [](Schedul& row) {
            if (row.zlecenie == 0) row.zlec_time = {};
        });
    });
}

}  // namespace vuk::orders
