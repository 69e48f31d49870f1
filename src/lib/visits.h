// A visit: the schedule rows that share a visit code, which its work order and its CRM tasks carry too.
#pragma once

#include "lib/context.h"
#include "schema/vuk/schedul.h"

namespace vuk {

/// `schedul.status` of a confirmed visit.
inline const QString visit_confirmed = "P";

/// `schedul.typ_zap`: what a row of a visit is.
namespace EntryKind {
inline const QString Place = "";       ///< a work place's booking
inline const QString Reception = "P";  ///< the adviser takes the vehicle in
inline const QString Release = "W";    ///< the adviser hands it back
}  // namespace EntryKind

/// The code of a visit that is booked at `moment`: yyyymmdd and five digits of the seconds since midnight.
QString new_visit_code(DateTime moment);
/// False for a blank code and for one of zeros.
bool is_visit_code(const QString& code);

/// All its rows, cancelled ones too: the workstations' first, then the reception and the release. A blank code has
/// none.
db::Query<Schedul> visit_rows(const Context& ctx, const QString& code);
bool is_cancelled(const Schedul& row);
/// The visit's first row of that kind that is not cancelled.
std::optional<Schedul> standing_visit_row(const Context& ctx, const QString& code, const QString& kind);
/// The visit's last row that is not cancelled, in the order of `visit_rows`: its release when it has one.
std::optional<Schedul> last_standing_visit_row(const Context& ctx, const QString& code);

void confirm_visit(const Context& ctx, db::Tx& tx, const QString& code, DateTime moment);
/// Rows that were cancelled before keep their stamp.
void cancel_visit(const Context& ctx, db::Tx& tx, const QString& code, DateTime moment);

/// Gives the order to `booking` and to the other rows of its visit that have none. A booking that has an order already
/// is left alone, and so is its visit.
void link_visit_to_order(const Context& ctx, db::Tx& tx, const Schedul& booking, int order_number, DateTime moment);

}  // namespace vuk
