// The showroom's requests to prepare a sold vehicle for its hand-over. They belong to the vehicle-sales program, so
// everything here does nothing where that program's table is not to be had.
#pragma once

#include <optional>

#include "lib/context.h"
#include "schema/jaq/zam_wyd.h"

namespace vuk::exchange {

using HandoverRequest = jaq::ZamWyd;

/// `zam_wyd.status`; any other value counts as finished.
namespace RequestStatus {
inline const QString Filed = "NEW";
inline const QString OrderOpened = "AKT";
inline const QString Finished = "OLD";
}  // namespace RequestStatus

std::optional<db::Table<HandoverRequest>> handover_requests(const Context& ctx);

bool is_pending(const HandoverRequest& request);
bool is_paid(const HandoverRequest& request);
/// Pending, and not yet accepted by the service.
bool awaits_acceptance(const HandoverRequest& request);
/// It names its vehicle in both programs.
bool can_have_order(const HandoverRequest& request);
/// "Standard", "Pilne" or "Ekspres".
QString priority_text(const HandoverRequest& request);

enum class RequestRange { Pending, Finished };
/// The requests that concern a station (0 and 9: any), filed ones first and the latest first.
std::vector<HandoverRequest> list_handover_requests(const Context& ctx, RequestRange range, int station);

struct RequestCounts {
    int filed = 0;
    int with_order = 0;
};
/// For the main window's button; nothing without the table.
std::optional<RequestCounts> count_handover_requests(const Context& ctx, int station);

/// Appends to the request's log. A blank comment is a Refusal.
void comment_on_request(Context& ctx, const HandoverRequest& request, const QString& comment);
/// Records the service's acceptance, and fills what the request lacks of its vehicle from our card.
void accept_request(Context& ctx, const HandoverRequest& request, const QString& comment);
/// Ties the request to a new order, when that is an open order of its vehicle.
void link_request_to_order(Context& ctx, const HandoverRequest& request, int order_number);

/// When an order is closed: finishes its pending requests.
void close_handover_requests(const Context& ctx, db::Tx& tx, int order_number);
/// When its sale is registered: marks its request as settled.
void settle_handover_request(const Context& ctx, db::Tx& tx, int order_number, int card_number);

}  // namespace vuk::exchange
