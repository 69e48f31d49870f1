// How much further discount a user may give on one line.
#pragma once

#include <algorithm>

#include "platform/base/text.h"

namespace vuk::orders {

/// What the buyer's or the user's own limit, whichever is higher, leaves above the order's discount.
inline Decimal extra_discount_cap(Decimal buyers, Decimal users, Decimal basic) {
    return std::max(std::max(buyers, users) - basic, Decimal());
}

/// "max.7.5%", with no blank before the figure.
inline QString cap_caption(Decimal cap) { return "max." + cap.text(1) + "%"; }

/// The further discount that, with the basic one, turns `list` (not 0) into `sale`.
inline Decimal extra_discount_between(Decimal list, Decimal sale, Decimal basic) {
    return (list - sale) / list * 100 - basic;
}

}  // namespace vuk::orders
