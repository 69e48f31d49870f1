/*
 * Counts the minutes to an order's deadline and derives from them the monitor's choice, the
 * colour-free band number and the stored `czas_tmp`.
 */
#include "orders/rules/deadline.h"

#include <algorithm>

#include "lib/codes.h"

namespace vuk::orders {

Decimal minutes_left(const Zlecenia& order, DateTime now) {
    if (order.termin.empty()) return -minutes_limit;
    // A time that cannot be read counts as midnight.
    const DateTime deadline = DateTime(order.termin) + 60 * minutes_of_day(order.termin_g).value_or(0);
    return std::clamp<Decimal>(Decimal(deadline - now) / 60, -minutes_limit, minutes_limit);
}

int whole_minutes_left(const Zlecenia& order, DateTime now) { return minutes_left(order, now).round().to_int(); }

bool is_deadline_watched(const Zlecenia& order, Date today) {
    if (order.typ_zlec == OrderType::Estimate || order.typ_zlec == OrderType::Internal) return false;
    if (order.stat_obs == HandlingState::Finished) return false;
    return order.termin.empty() ? !order.data_przyj.empty() : order.termin <= today;
}

int deadline_band(const Zlecenia& order, DateTime now, const std::array<int, 3>& limits) {
    if (order.termin.empty()) return 1;
    const Decimal left = minutes_left(order, now) + order.opoznienie;
    // With limits 0, 60 and 240, 45 minutes left and a delay of 30 make 75, which is band 3. The
    // limits must ascend, or an earlier, larger one would take the order first.
    const auto limit = std::ranges::find_if(limits, [&](int minutes) { return left <= minutes; });
    return static_cast<int>(limit - limits.begin()) + 1;
}

bool refresh_minutes_left(Context& ctx, std::vector<Zlecenia>& orders) {
    const DateTime now = ctx.now();
    std::vector<const Zlecenia*> changed;
    for (Zlecenia& order : orders) {
        const int left = whole_minutes_left(order, now);
        if (order.czas_tmp != left) changed.push_back(&order);
        // The caller's copy is updated even if the write below does not take place.
        order.czas_tmp = left;
    }
    if (changed.empty()) return true;
    return ctx.db.write_if_free([&](db::Tx& tx) {
        // Recomputed from the row being changed, with the same `now` for all the orders.
        for (const Zlecenia* order : changed)
            tx.change(*order, [&](Zlecenia& row) { row.czas_tmp = whole_minutes_left(row, now); });
    });
}

}  // namespace vuk::orders
