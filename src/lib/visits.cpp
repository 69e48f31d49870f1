/*
 * Makes visit codes, finds the schedule rows that share one and changes them. `visit_rows` is the
 * common way in: confirming, cancelling and linking run over its query, in the caller's
 * transaction. Cancelling stamps rows and deletes none, so a reader has to leave out the cancelled
 * ones.
 */
#include "lib/visits.h"

#include "lib/stamps.h"
#include "platform/base/text.h"

namespace vuk {

// Zeros fill the seconds up, so one minute past midnight ends the code with "00060".
QString new_visit_code(DateTime moment) { return moment.date().compact() + strzero(moment.seconds_of_day(), 5); }

bool is_visit_code(const QString& code) { return !Decimal::leading(code).is_zero(); }

db::Query<Schedul> visit_rows(const Context& ctx, const QString& code) {
    const auto rows = ctx.table<Schedul>().match(Schedul::by::schedul6, {rtrim(code)});
    // A condition that no row meets; the caller still gets a query to which it can add others.
    return is_blank(code) ? rows.where(db::Column::recno(), 0) : rows;
}

bool is_cancelled(const Schedul& row) { return !row.time_sks.empty(); }

std::optional<Schedul> standing_visit_row(const Context& ctx, const QString& code, const QString& kind) {
    if (is_blank(code)) return std::nullopt;
    // The same test as `is_cancelled`, but made in the query.
    return ctx.table<Schedul>()
        .match(Schedul::by::schedul6, {rtrim(code), kind})
        .where(&Schedul::time_sks, DateTime())
        .first();
}

std::optional<Schedul> last_standing_visit_row(const Context& ctx, const QString& code) {
    std::optional<Schedul> last;
    for (const Schedul& row : visit_rows(ctx, code).all())
        if (!is_cancelled(row)) last = row;
    return last;
}

void confirm_visit(const Context& ctx, db::Tx& tx, const QString& code, DateTime moment) {
    tx.change_all(visit_rows(ctx, code), [&](Schedul& row) {
        row.status = visit_confirmed;
        stamp(Schedul::definition(), row, "pot", ctx.user, moment);
    });
}

void cancel_visit(const Context& ctx, db::Tx& tx, const QString& code, DateTime moment) {
    tx.change_all(visit_rows(ctx, code), [&](Schedul& row) {
        if (!is_cancelled(row)) stamp(Schedul::definition(), row, "sks", ctx.user, moment);
    });
}

void link_visit_to_order(const Context& ctx, db::Tx& tx, const Schedul& booking, int order_number, DateTime moment) {
    // Read again in the transaction, so that an order given since `booking` was loaded is noticed.
    const Schedul stored = tx.fresh(booking);
    if (stored.zlecenie != 0) return;
    const auto link = [&](Schedul& row) {
        row.zlecenie = order_number;
        row.zlec_time = moment;
    };
    tx.change(stored, link);
    // The booking has its order by now and is passed over. With a blank visit code there are no
    // rows here, and the booking alone is linked.
    tx.change_all(visit_rows(ctx, stored.wizyta).where(&Schedul::zlecenie, 0), link);
}

}  // namespace vuk
