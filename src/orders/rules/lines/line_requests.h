// What the order editor tells the two line forms about the order and the line.
#pragma once

#include "orders/rules/order.h"

namespace vuk::orders {

struct LabourLineRequest {
    OrderKey order;
    QString model_type = {};
    /// The order's own rate code: it values a stored line that has none.
    QString rate_code = {};
    /// In percent: the order's labour discount, and the buyer's own from the client register.
    Decimal discount = {}, buyers_discount = {};
    /// The row of the editor's labour list to correct; nothing for a new line.
    std::optional<OrderLine> line = {};
    /// The number proposed for a new line.
    int line_number = 0;
};

struct PartsLineRequest {
    OrderKey order;
    /// Whose prices are shown.
    int buyer = ClientCode::None;
    QString price_kind = "D";
    /// In percent: the order's goods discount, and the buyer's own from the client register.
    Decimal discount = {}, buyers_discount = {};
    QString order_type = OrderType::Paid;
    int station = 1;
    /// The `rezerw` row to correct; 0 for a new line.
    db::RecNo line = 0;
    /// The number proposed for a new line.
    int line_number = 0;
};

}  // namespace vuk::orders
