// The board's page "FILTR": narrows the list by vehicle and adviser.
#pragma once

#include "orders/rules/board/order_list.h"
#include "screens/screen.h"

namespace vuk::orders::board {

class FilterPane : public Pane {
public:
    FilterPane(Context& ctx, std::function<void(const ExtraFilter&)> apply);

    /// Shows the advisers that were last applied, in place of any typed since.
    void show_choices();
    /// Every kind and class again; the advisers stay.
    void reset_vehicles();

private:
    Item kinds();
    Item classes();
    Item advisers();

    ExtraFilter filter_, applied_;
    bool one_class_ = false;
};

}  // namespace vuk::orders::board
