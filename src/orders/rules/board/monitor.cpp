/*
 * Sorts the open orders into a table of four time bands by station. table_of() does the work for
 * the whole table and for a single cell: it drops the orders that the mode does not show,
 * refreshes the minutes left of the rest, then puts each into the band of its deadline or of its
 * hours. BandLimits holds the three limits between the bands and keeps them apart while the user
 * changes them.
 */
#include "orders/rules/board/monitor.h"

#include "lib/codes.h"
#include "lib/dates.h"
#include "orders/rules/board/handling.h"
#include "orders/rules/board/order_texts.h"
#include "orders/rules/deadline.h"
#include "platform/base/text.h"

namespace vuk::orders::board {

namespace {

int doubled(int limit) { return std::min(2 * limit, BandLimits::highest); }

Decimal stay_hours(const Zlecenia& order, DateTime now) {
    return licz_godz(order.data_przyj.empty() ? DateTime(order.data) : moment_of(order.data_przyj, order.godz_przyj),
                     now);
}

// Bands count from 1, and a value that fits no limit lands one past the last: with upper limits of
// 8, 16 and 32 hours, 20 hours give band 3 and 40 hours give band 4.
template <class Limits, class Within>
int first_band(const Limits& limits, Within within) {
    return static_cast<int>(std::ranges::find_if(limits, within) - limits.begin()) + 1;
}

QString count_caption(const QString& start, const std::vector<Zlecenia>& orders, bool (*counts)(const QString&)) {
    const auto count = std::ranges::count_if(orders, counts, &Zlecenia::typ_zlec);
    return count == 0 ? QString() : start + str(count);
}

}  // namespace

void BandLimits::set(int index, int value) {
    constexpr int lowest = 2;
    values.at(index) = std::clamp(value, 0, highest);
    // A raised limit pushes the later ones up by doubling: in 4, 8, 16, setting the first to 10
    // gives 10, 20, 40. The loop stops at the first pair already in order.
    const auto push_next = [this](int from) {
        for (int at = from; at < 2 && values[at] > values[at + 1]; ++at) values[at + 1] = doubled(values[at]);
    };
    push_next(index);
    // A limit must be at least twice the one before it, or 2 for the first: in 4, 8, 16, setting
    // the second to 5 makes it 8. Since this raises the value, the later limits are checked once
    // more.
    const int least = index == 0 ? lowest : doubled(values[index - 1]);
    if (values[index] >= least) return;
    values[index] = least;
    push_next(index);
}

BandLimits band_limits(const Context& ctx, MonitorMode mode) {
    const auto& stored = mode == MonitorMode::Deadlines ? ctx.settings.mon.mon_st : ctx.settings.mon.mon_sp;
    return {{stored[1], stored[2], stored[3]}};
}

void save_monitor_settings(Context& ctx, MonitorMode mode, const BandLimits& limits, int refresh_minutes) {
    ctx.change_settings(&Settings::mon, [&](MonSettings& stored) {
        std::ranges::copy(limits.values, (mode == MonitorMode::Deadlines ? stored.mon_st : stored.mon_sp).begin());
        stored.mon_int = refresh_minutes;
    });
}

QString MonitorCell::paid_caption() const { return count_caption("P - ", orders, is_paid_or_quick); }
QString MonitorCell::warranty_caption() const { return count_caption("G - ", orders, is_warranty); }

namespace {

// A station number outside the range counts as the nearest station, so an order with 0 appears at
// station 1 and the table index stays valid.
int station_of(const Zlecenia& order) { return std::clamp(order.serwis, 1, last_station); }

/// `station` is 0 for all.
MonitorTable table_of(Context& ctx, MonitorMode mode, const BandLimits& limits, int foreman, int station) {
    const DateTime now = ctx.now();
    const bool by_deadline = mode == MonitorMode::Deadlines;
    std::vector<Zlecenia> orders = open_orders(ctx).all();
    std::erase_if(orders, [&](const Zlecenia& order) {
        if (station != 0 && station_of(order) != station) return true;
        if (by_deadline) return !is_deadline_watched(order, now.date());
        return order.typ_zlec == OrderType::Estimate || (foreman != 0 && order.mistrz != foreman);
    });
    // This follows the filtering, so that minutes are stored only for orders that will be in the
    // table.
    refresh_minutes_left(ctx, orders);

    MonitorTable table;
    for (Zlecenia& order : orders) {
        if (!by_deadline) order.czas = mode == MonitorMode::Stay ? stay_hours(order, now) : handling_hours(order, now);
        const int band = by_deadline ? deadline_band(order, now, limits.values)
                                     : first_band(limits.values, [&](int hours) { return order.czas <= hours; });
        MonitorCell& cell = table[band][station_of(order)];
        if (by_deadline && band <= 2 && order.opoznienie == DelayStatus::None) cell.alarm = true;
        // The order is moved away, so whatever reads it must come before this.
        cell.orders.push_back(std::move(order));
    }
    return table;
}

}  // namespace

MonitorTable monitor_table(Context& ctx, MonitorMode mode, const BandLimits& limits, int foreman) {
    return table_of(ctx, mode, limits, foreman, 0);
}

MonitorCell deadline_cell(Context& ctx, const BandLimits& limits, int band, int station) {
    return table_of(ctx, MonitorMode::Deadlines, limits, 0, station)[band][station];
}

// Relies on czas_tmp having been refreshed. A value equal to a limit belongs to the next band:
// with limits of 30 and 60, 29 minutes give band 1 and 30 give band 2.
int colour_band(const Context& ctx, const Zlecenia& order) {
    if (order.opoznienie != DelayStatus::None) return band_count;
    return first_band(ctx.settings.mon.mon_st, [&](int minutes) { return order.czas_tmp < minutes; });
}

void declare_delay(Context& ctx, int number, Decimal delay) {
    ctx.write([&](db::Tx& tx) {
        const auto order = find_open_order(ctx, number);
        if (!order) throw Refusal("Zlecenie nie jest aktywne", "Nic nie zapisano");
        tx.change(*order, [&](Zlecenia& row) { row.opoznienie = delay; });
    });
}

}  // namespace vuk::orders::board
