/*
 * Moves an order to another vehicle, buyer or date, and recreates order headers that are missing.
 * The lines of an order are found by vehicle and number together, so a change of vehicle has to
 * take them along in the same transaction. Missing headers are made by add_header, either from the
 * parts lines that still name the order or, for a fixed range of numbers, with details filled in
 * from the Crm records.
 */
#include "orders/rules/board/reassignment.h"

#include "lib/codes.h"
#include "lib/memo_lines.h"
#include "lib/parties.h"
#include "orders/rules/board/order_list.h"
#include "orders/rules/edit_mark.h"
#include "platform/base/text.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/lista_rw.h"

namespace vuk::orders::board {

namespace {

// Both ends belong to the range, which makes 722 numbers. The same pair selects the Crm records
// and the headers to create, and the two must stay in step.
constexpr int first_lost_order = 33006;
constexpr int last_lost_order = 33727;

void check_assignment(const Context& ctx, const Zlecenia& order, const Assignment& wanted) {
    if (is_being_edited(order)) throw Refusal("Ktoś inny właśnie edytuje to zlecenie...");
    // Only a value that changes is looked up. An order whose present vehicle or buyer cannot be
    // found can therefore still be given a new date.
    if (wanted.pozycja != order.pozycja && !find_vehicle(ctx, wanted.pozycja))
        throw Refusal("Nie ma pojazdu o numerze " + str(wanted.pozycja) + ".").at("pole_new_poj");
    if (wanted.nabywca != order.nabywca && !is_one_off_client(wanted.nabywca) && !find_client(ctx, wanted.nabywca))
        throw Refusal("Nie ma klienta o kodzie " + str(wanted.nabywca) + ".").at("pole_new_kli");
}

// Sets just what a header needs to be listed; the other fields keep their defaults. Today's date
// is provisional where take_record follows.
Zlecenia add_header(const Context& ctx, db::Tx& tx, OrderKey key, const QString& type) {
    Zlecenia order;
    order.pozycja = key.pozycja;
    order.zlecenie = key.zlecenie;
    order.status = OrderStatus::Open;
    order.typ_zlec = type;
    order.serwis = last_station;
    order.data = ctx.today();
    return tx.insert(ctx.table<Zlecenia>(), order);
}

/// The text as a box of 50 characters shows it. Where it holds no date, the order is left without one rather than
/// with a date that some other record gave it.
void take_date(Zlecenia& order, const QString& text) { order.data = Date::parse(text).value_or(Date()); }

/// "Zlecenie (P- 33010) z dnia: 2019.03.14|(WN1234A)"
void take_sale_note(const Context& ctx, Zlecenia& order, const QString& line) {
    // Positions count from 1. In the sample the type P is the 11th character, the date takes the
    // 29th to the 38th, and the registration begins at the 41st.
    order.typ_zlec = substr(line, 11, 1);
    take_date(order, substr(line, 29, 10));
    const QString rest = substr(line, 41, 10);
    // From the sample this takes "WN1234A)", finds the bracket at 7 and keeps the seven characters
    // before it. Without a bracket, or with nothing before it, the order stays without a vehicle,
    // and a vehicle already known is not replaced.
    const qsizetype end = rest.indexOf(u')');
    if (order.pozycja != 0 || end <= 0) return;
    order.pozycja = ctx.table<Main>().seek(Main::by::main4, {rest.left(end)}).first_or_blank().pozycja;
}

void take_record(const Context& ctx, Zlecenia& order, const Crm& record) {
    // The lines are read with value(), which gives an empty text for a missing one, so a short
    // memo leaves fields empty instead of failing.
    const QStringList lines = memo_lines(record.tresc);
    if (record.kategoria == CrmCategory::Sale) {
        take_sale_note(ctx, order, lines.value(0));
    } else {
        take_date(order, substr(lines.value(1), 26, 10));
        order.uwagi = lines.value(0);
        order.info = lines.value(3) + " " + lines.value(4);
    }
    order.data_wydan = record.time_rej.date();
    order.godz_wydan = record.time_rej.hhmm();
    // The record names one party, who becomes buyer, owner and payer alike.
    order.nabywca = order.wlasciciel = order.platnik = record.kontrahent;
    order.status = OrderStatus::Closed;
}

}  // namespace

Assignment assignment_of(const Zlecenia& order) { return {order.data, order.pozycja, order.nabywca}; }

void reassign_order(Context& ctx, const Zlecenia& seen, const Assignment& wanted) {
    ctx.write([&](db::Tx& tx) {
        // Looked up by the keys that the user saw. If the order has been moved to another vehicle
        // since, it is not found and nothing is changed.
        const auto order = find_order(ctx, seen.pozycja, seen.zlecenie);
        if (!order) throw Refusal("Nie znaleziono tego zlecenia - nic nie zostało zmienione.");
        check_assignment(ctx, *order, wanted);
        tx.change(*order, [&](Zlecenia& row) {
            row.pozycja = wanted.pozycja;
            row.data = wanted.data;
            // Compared with what the user saw, not with the stored row. If he saw buyer 5 and left
            // it, while someone else changed it to 8, the 8 stays. The payer follows a new buyer;
            // the owner does not.
            if (wanted.nabywca != seen.nabywca) row.nabywca = row.platnik = wanted.nabywca;
        });
        if (wanted.pozycja == order->pozycja) return;
        const auto move = [&](auto& row) { row.pozycja = wanted.pozycja; };
        // `order` is const and still holds the old vehicle, so these queries find the lines where
        // they stand before the move.
        tx.change_all(operations_of(ctx, *order), move);
        tx.change_all(additional_lines_of(ctx, *order), move);
        tx.change_all(parts_of(ctx, *order), move);
        tx.change_all(ctx.table<ListaRw>().match(ListaRw::by::lista_r1, {order->pozycja, order->zlecenie}), move);
    });
}

void restore_headers_of_parts(Context& ctx) {
    // After so many sound lines in a row the older ones are taken to be sound too.
    constexpr int long_run = 101;
    const auto newest_first = ctx.table<Rezerw>().order_by(Rezerw::by::rezerw3).reversed();
    ctx.write([&](db::Tx& tx) {
        int run = 0;
        // Goes from the newest line back and stops after 101 sound lines in a row, or when the
        // lines run out. A line without an order number counts as sound.
        for (auto line = newest_first.first(); line && run < long_run; line = newest_first.after(*line).first()) {
            // A line under another vehicle is a stale one: a second header would double the order's number.
            if (line->zlecenie == 0 || find_order(ctx, line->zlecenie)) {
                ++run;
            } else {
                // One header serves all the lines of its order: of three lines under a missing
                // order, the first creates it and the other two then count as sound.
                add_header(ctx, tx, {line->pozycja, line->zlecenie}, OrderType::Paid);
                run = 0;
            }
        }
    });
}

bool may_rebuild_lost_orders(const User& user) { return user.has_user == "TPTP"; }

void rebuild_lost_orders(Context& ctx) {
    const auto records = ctx.table<Crm>()
                             .where(db::col(&Crm::zlecenie).between(first_lost_order, last_lost_order))
                             .where(db::col(&Crm::kategoria).in({CrmCategory::FollowUp, CrmCategory::Sale}));
    ctx.write([&](db::Tx& tx) {
        // Every number in the range gets a header before any record is read. One that no record
        // mentions stays open, with no vehicle and today's date.
        for (int number = first_lost_order; number <= last_lost_order; ++number) {
            if (!find_order(ctx, number)) add_header(ctx, tx, {0, number}, OrderType::Quick);
        }
        // value() relies on the loop above, which left no number of the range without a header.
        // Records are also applied to orders that already existed. Where an order has several,
        // later ones overwrite the date, the parties and the release.
        for (const Crm& record : records.all())
            tx.change(find_order(ctx, record.zlecenie).value(), [&](Zlecenia& row) { take_record(ctx, row, record); });
    });
}

}  // namespace vuk::orders::board
