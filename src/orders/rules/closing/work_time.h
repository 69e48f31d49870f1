// The time that the mechanics clocked on an order, as the closing shows it.
#pragma once

#include "lib/context.h"

namespace vuk::orders::closing {

struct WorkTime {
    /// A paragraph for each stretch of work.
    QString trace;
    Decimal hours;
};

/// A stretch that is still running counts until now.
WorkTime work_time_of(const Context& ctx, int order_number);

}  // namespace vuk::orders::closing
