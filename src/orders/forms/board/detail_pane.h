// The pages beside the board's list: the current order, its handling, and the corrections made in place.
#pragma once

#include <set>

#include "orders/forms/board/filter_pane.h"
#include "orders/rules/board/detail_edits.h"
#include "orders/rules/board/order_details.h"

namespace vuk::orders::board {

class DetailPane : public Pane {
public:
    /// `changed` runs after the pane has written to its order.
    DetailPane(Context& ctx, std::function<void(const ExtraFilter&)> apply_filter, ui::Action changed);

    /// Reads the order afresh. What was typed and not saved is dropped, but open groups stay open.
    void show_details(const Zlecenia& order);
    /// Blank when none is shown.
    const Zlecenia& order() const { return details_.order; }
    void lock_groups();
    /// Room for all six tabs, and never less than the pages need to show a full-width buyer or contact whole.
    QSize minimumSizeHint() const override { return Pane::minimumSizeHint().expandedTo({500, 0}); }
    FilterPane& filter() { return filter_; }
    /// Told the number of an order whose parts were requested, so that the board's next load returns to it.
    std::function<void(int)> parts_requested = [](int) {};

private:
    // detail_pages.cpp
    Item general_page();
    Item heading();
    Item vehicle_group();
    Item people_group();
    Item times_group();
    Item remarks_page();
    Item reception_page();
    Item lines_page();
    Item time_page();

    // detail_pane.cpp
    ui::Button& edit_button(const QString& name, EditGroup group, const QString& first_field);
    ui::Predicate unlocked(EditGroup group) const;
    void set_unlocked(EditGroup group, bool open);
    void save(EditGroup group);
    /// Afterwards shows the order as it is stored, also when `write` is refused.
    void change_order(const ui::Action& write);
    void press_handling();
    void leave_stop_field();
    void request_parts();
    void open_material_card();

    FilterPane filter_;
    OrderDetails details_;
    TypedDetails typed_;
    QString typed_stop_;
    std::set<EditGroup> unlocked_;
    ui::Action changed_;
};

}  // namespace vuk::orders::board
