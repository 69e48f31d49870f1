/*
 * Moves an order through its handling: not started, in service, finished, and back into service.
 * next_step() derives the step from the state, may_handle() decides who may take it, and
 * take_step() repeats that check inside the transaction before apply() changes the row. The first
 * registration at the time clock uses the same apply(), within its caller's transaction. Moments
 * are stored as a date and a time apart, and an empty date stands for a moment not recorded.
 */
#include "orders/rules/board/handling.h"

#include "exchange/rules/oil_orders.h"
#include "lib/codes.h"
#include "lib/dates.h"
#include "orders/rules/board/order_texts.h"
#include "schema/vuk/lista_zl.h"

namespace vuk::orders::board {

namespace {

/// The stop of a time-clock record left running on an earlier day, as the terminal's start-up writes it.
const QString end_of_earlier_day = "23:59:59";

void receive(Zlecenia& order, DateTime now) {
    if (order.data_przyj.empty()) set_moment(order.data_przyj, order.godz_przyj, now);
}

void apply(HandlingStep step, Zlecenia& order, DateTime now, const QString& quality) {
    switch (step) {
        case HandlingStep::Start:
            set_moment(order.data_start, order.godz_start, now);
            order.stat_obs = HandlingState::InService;
            break;
        case HandlingStep::Stop:
            set_moment(order.data_stop, order.godz_stop, now);
            order.stat_obs = HandlingState::Finished;
            order.kontr_jako = quality;
            break;
        case HandlingStep::Restore:
            // Only the stop is cleared. The start stays, so handling_hours() goes on counting from
            // it and includes the pause.
            set_moment(order.data_stop, order.godz_stop, {});
            order.stat_obs = HandlingState::InService;
            break;
        case HandlingStep::Stay: break;
    }
    // This must come before the deadline, which copies the reception. An order started at 8:15
    // with neither recorded gets 8:15 for its start, reception and deadline. The step Stay does
    // this filling and nothing else.
    receive(order, now);
    if (order.termin.empty()) {
        order.termin = order.data_przyj;
        order.termin_g = order.godz_przyj;
    }
}

}  // namespace

HandlingStep next_step(const Zlecenia& order) {
    if (order.stat_obs == HandlingState::NotStarted) return HandlingStep::Start;
    return order.stat_obs == HandlingState::InService ? HandlingStep::Stop : HandlingStep::Restore;
}

bool may_handle(const User& user, const Zlecenia& order) {
    if (!is_open(order) || order.zlecenie == 0) return false;
    return next_step(order) != HandlingStep::Restore ||
           user.has_any({Right::Administrator, Right::Dispatcher, Right::Master});
}

int take_step(Context& ctx, const Zlecenia& seen, HandlingStep step, const QString& quality) {
    // Read once, so that the order and its time-clock records of today stop at the same moment.
    const DateTime now = ctx.now();
    const int stopped = ctx.write([&](db::Tx& tx) {
        tx.change(seen, [&](Zlecenia& order) {
            // `seen` may be out of date, so state and rights are judged on the row being changed.
            // A second user who presses the same button is refused instead of taking the step
            // twice.
            if (!may_handle(ctx.user, order) || order.stat_obs != seen.stat_obs)
                throw Refusal("Stan tego zlecenia zmieniono w międzyczasie na innym stanowisku...");
            apply(step, order, now, quality);
        });
        if (step != HandlingStep::Stop) return 0;
        const auto records = ctx.table<ListaZl>().match(ListaZl::by::lista_z1, {seen.zlecenie});
        return tx.change_all(records.where(db::col(&ListaZl::stop).empty()), [&](ListaZl& record) {
            // A record's stop is a time of its own day: one left running on an earlier day ends with that day.
            const bool of_earlier_day = !record.dnia.empty() && record.dnia < now.date();
            record.stop = of_earlier_day ? end_of_earlier_day : now.time_text();
        });
    });
    // Written after the transaction, so that the list is made from the saved state, whichever step
    // was taken.
    exchange::write_oil_order_list(ctx);
    return stopped;
}

void start_on_first_registration(Zlecenia& order, DateTime now) {
    if (order.stat_obs == HandlingState::NotStarted) apply(HandlingStep::Start, order, now, {});
}

void record_arrival(Context& ctx, const Zlecenia& order) {
    ctx.write([&](db::Tx& tx) {
        tx.change(order, [&](Zlecenia& row) {
            if (is_open(row)) receive(row, ctx.now());
        });
    });
}

bool may_correct_stop(const Context& ctx) { return ctx.flags().test_qy() && ctx.user.has(Right::Dispatcher); }

void correct_stop(Context& ctx, const Zlecenia& order, DateTime stop) {
    if (stop.empty() || order.recno == 0) return;
    ctx.write([&](db::Tx& tx) {
        tx.change(order, [&](Zlecenia& row) {
            // Both ends are allowed, so the stop can only move back towards the start. With 8:00
            // to 16:00 recorded, 15:30 is taken and 16:30 dropped; once 15:30 is stored, it is the
            // new upper end.
            if (stop >= moment_of(row.data_start, row.godz_start) && stop <= moment_of(row.data_stop, row.godz_stop))
                set_moment(row.data_stop, row.godz_stop, stop);
        });
    });
}

Decimal handling_hours(const Zlecenia& order, DateTime now) {
    if (order.data_start.empty()) return 0;
    return licz_godz(moment_of(order.data_start, order.godz_start),
                     order.data_stop.empty() ? now : moment_of(order.data_stop, order.godz_stop));
}

}  // namespace vuk::orders::board
