// The work on an order: the client's arrival, and the start, stop and resumption of its handling.
#pragma once

#include "orders/rules/order.h"

namespace vuk::orders::board {

/// `kontr_jako`; "" means that nothing was stated.
namespace QualityCheck {
inline const QString Passed = "X";
inline const QString Objections = "R";
}  // namespace QualityCheck

enum class HandlingStep { Start, Stop, Restore, Stay };

HandlingStep next_step(const Zlecenia& order);
/// A finished order is taken up again only by an administrator, a dispatcher or a master.
bool may_handle(const User& user, const Zlecenia& order);

/// Takes the step, fills a missing reception time and deadline, and tells the oil dispensers. A stop records `quality`
/// and stops the order's running time-clock records, whose number it returns (one of an earlier day at the end of
/// that day). Refuses when the order is no longer open
/// or in the state in which the user saw it.
int take_step(Context& ctx, const Zlecenia& seen, HandlingStep step, const QString& quality = {});

/// The first registration at the time clock starts the handling as "start" does, filling a missing reception time
/// and deadline; a later one changes nothing. A step of the caller's transaction, on the order as read in it.
void start_on_first_registration(Zlecenia& order, DateTime now);

/// Only for an open order that has no reception date.
void record_arrival(Context& ctx, const Zlecenia& order);

bool may_correct_stop(const Context& ctx);
/// A moment outside the span from the start to the recorded stop is dropped.
void correct_stop(Context& ctx, const Zlecenia& order, DateTime stop);

/// From the start to the stop, or to `now` while the handling goes on; 0 without a start.
Decimal handling_hours(const Zlecenia& order, DateTime now);

}  // namespace vuk::orders::board
