// The time left to an order's promised completion, as the board, the monitor and the editor's save count it.
#pragma once

#include <array>
#include <vector>

#include "lib/context.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::orders {

/// The minutes left lie within this, either way. An order without a deadline is this much overdue.
inline constexpr int minutes_limit = 999999;

/// `opoznienie` is the declared delay in minutes, or one of these, which are added as minutes all the same.
namespace DelayStatus {
inline constexpr int None = 0;
inline constexpr int OnTime = -1;
inline constexpr int SeriousShift = 999999;
}  // namespace DelayStatus

/// With their fraction, and negative when overdue. A deadline without a time is the start of its day.
Decimal minutes_left(const Zlecenia& order, DateTime now);
/// The same as `czas_tmp` holds it.
int whole_minutes_left(const Zlecenia& order, DateTime now);

/// Whether the monitor watches the deadline: the order is neither an estimate, internal nor finished, and is due by
/// today, or was received without a deadline.
bool is_deadline_watched(const Zlecenia& order, Date today);
/// 1 to 4: the first of the three `limits` that the minutes left plus the declared delay do not exceed, else 4.
/// An order without a deadline is always in band 1.
int deadline_band(const Zlecenia& order, DateTime now, const std::array<int, 3>& limits);

/// Brings `czas_tmp` up to date in `orders`, and in the table too unless another workstation is writing just now:
/// false then.
bool refresh_minutes_left(Context& ctx, std::vector<Zlecenia>& orders);

}  // namespace vuk::orders
