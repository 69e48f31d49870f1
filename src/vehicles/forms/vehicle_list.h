// The vehicle register as a list, and the repairs that work on all of it.
#pragma once

#include "screens/screen.h"
#include "vehicles/rules/card_register.h"

namespace vuk::vehicles {

class VehicleList : public ui::Grid<Main> {
public:
    explicit VehicleList(Context& ctx) : Grid("Grid1"), ctx_(ctx) {}

    /// All the columns of the vehicle page, in the user's language.
    void set_up_columns();
    /// Takes the order and stands on the card, or on none.
    void go_to(const SearchHit& hit);
    bool shows_only_own() const { return order() == Main::by::main11; }
    /// Shows all vehicles when the list shows only the own ones, and only those otherwise.
    void toggle_own();
    /// What the own-vehicles switch says. Only the switch changes it: a search that lands on the own vehicles leaves
    /// it as it was.
    bool switch_offers_all() const { return switch_offers_all_; }

    // Each of these asks first.
    void remove_current();
    void remove_current_if_empty();
    void remove_duplicates();
    void rebuild_from_orders();
    void complete_from_file();

private:
    void start_over(db::Tag order);

    Context& ctx_;
    bool switch_offers_all_ = false;
};

QString loyalty_status(const Main& card);

}  // namespace vuk::vehicles
