// The monitor's table: the open orders of each station in four bands of time.
#pragma once

#include "orders/rules/board/order_list.h"

namespace vuk::orders::board {

inline constexpr int band_count = 4;

enum class MonitorMode { Stay, Service, Deadlines };

/// The upper limits of the first three bands: minutes for the deadlines, else hours.
struct BandLimits {
    static constexpr int highest = 999;

    /// The user's change of limit 0, 1 or 2, which keeps the limits apart.
    void set(int index, int value);

    std::array<int, 3> values{};
};

/// As the settings in memory have them.
BandLimits band_limits(const Context& ctx, MonitorMode mode);
/// For all workstations. The other modes' limits stay as the file has them.
void save_monitor_settings(Context& ctx, MonitorMode mode, const BandLimits& limits, int refresh_minutes);

struct MonitorCell {
    /// By number. Each has its minutes left in `czas_tmp` and, unless the bands are deadlines, its hours in `czas`.
    std::vector<Zlecenia> orders;
    /// An order is due or nearly so, and nobody has said how it stands.
    bool alarm = false;

    /// "P - 3" and "G - 1"; nothing for none.
    QString paid_caption() const;
    QString warranty_caption() const;
};
/// By band and station.
using MonitorTable = Numbered<PerStation<MonitorCell>, band_count>;

/// Also stores the minutes left of the orders in it. `foreman` is 0 for all, and does not narrow the deadlines.
MonitorTable monitor_table(Context& ctx, MonitorMode mode, const BandLimits& limits, int foreman = 0);
/// One cell of the deadlines. Only the orders of that station have their minutes left stored.
MonitorCell deadline_cell(Context& ctx, const BandLimits& limits, int band, int station);

/// The band whose colour an order has in a list of deadlines: the last one once its status is declared.
int colour_band(const Context& ctx, const Zlecenia& order);

/// Stores a number of minutes or a DelayStatus. Refuses an order that is no longer open.
void declare_delay(Context& ctx, int number, Decimal delay);

}  // namespace vuk::orders::board
