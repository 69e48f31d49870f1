// Look-ups around labour: an operation's valuation, the loyalty discount, and what a time-clock record was spent on.
#pragma once

#include "lib/context.h"

namespace vuk {

/// The valuation of an operation for a model type as a line of text: "" when it has no hours, "brak wyceny" when
/// there is none. `rate_code` counts unless the valuation has a fixed rate.
QString get_cu(const Context& ctx, const QString& operation, const QString& model_type, const QString& rate_code);

enum class LoyaltyOn { Labour, Goods };
/// The loyalty discount in percent for a vehicle in its `age`-th year.
Decimal count_rbl(const Context& ctx, LoyaltyOn kind, int age);

/// The name of a non-productive work-time code; "???" for any other number.
QString in_ops(int code);
/// The date and vehicle of an order, or the name of a work-time code.
QString fun_zlio(const Context& ctx, int order_number);

}  // namespace vuk
