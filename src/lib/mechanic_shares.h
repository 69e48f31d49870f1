// What the lines of an order or of a document are worth to the mechanics who share them.
#pragma once

#include "lib/order_line.h"

namespace vuk {

/// Stands for the mechanic of a share that names none.
inline constexpr int unnamed_mechanic = 9999;

struct MechanicTotal {
    int mechanic = 0;
    Decimal amount;

    bool operator==(const MechanicTotal&) const = default;
};

/// Adds each share of the line, rounded to the grosz. A mechanic who is not in `totals` yet goes to its end.
void add_mechanic_shares(std::vector<MechanicTotal>& totals, const OrderLine& line);

}  // namespace vuk
