// What the order editor tells about the vehicle and the order beside its header.
#pragma once

#include "lib/context.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::orders {

struct CampaignCount {
    int all = 0;
    int unsettled = 0;
};
CampaignCount count_campaigns(const Context& ctx, const QString& vin);

/// Whether the vehicle was here before this order, or at another branch.
bool has_earlier_service(const Context& ctx, const Zlecenia& order);
/// Whether the register of declined work holds anything that waits for this vehicle.
bool has_declined_work(const Context& ctx, int card);

/// The order's intervals on the time clock, by mechanic. One that is still running counts until now.
struct TimeTrace {
    QString text;
    Decimal hours;
};
TimeTrace time_trace(const Context& ctx, int order_number);

}  // namespace vuk::orders
