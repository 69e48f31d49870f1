// The closing's dealings with the warehouse: opening it, and issuing the order's parts from their stores.
#pragma once

#include "orders/rules/closing/draft.h"

namespace vuk::orders::closing {

inline const QString opening_warehouse_notice = "Inicjowanie systemu HOX, czekaj...";

/// The current slot's warehouse, without which no order can be closed. A Refusal says what is wrong with it.
Warehouse closing_warehouse(const Context& ctx);

struct IssueReport {
    std::vector<Message> problems;
    /// Only when nothing is missing any more.
    std::optional<Message> success;
};

/// Issues what is still missing, on one RW for each store. A store that cannot be opened or lacks cover is left
/// untouched and its lines are marked with `error`; the other stores go ahead. The caller rebuilds the lines once he
/// has shown the marks. `working` is given a line to show meanwhile.
IssueReport issue_order_parts(Draft& draft, const std::function<void(const QString&)>& working);

}  // namespace vuk::orders::closing
