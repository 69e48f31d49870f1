// The closing form's list of lines, and the panel of mechanics that follows its current line.
#pragma once

#include "orders/rules/closing/line_edits.h"
#include "screens/screen.h"

namespace vuk::orders::closing {

/// Its controls belong to the form, which places the three pieces.
class LinesView {
public:
    LinesView(Screen& form, Draft& draft);

    ui::Item list() { return grid_; }
    ui::Item actions();
    ui::Item mechanics();

private:
    void add_columns();
    void show_lines();
    void show_current();
    ui::Fields::Line mechanic_line(int slot);
    ui::Item mechanic_totals_table();
    ui::Action unlocking(const QString& field);

    Screen& form_;
    Draft& draft_;
    ui::Grid<OrderLine> grid_{"Grid1"};
    OrderLine current_;
    /// The line on which a field was unlocked: a click on another row moves the grid before the field is left.
    OrderLine edited_;
    Numbered<QString, mechanic_slots> names_;
    std::vector<MechanicTotal> totals_;
};

}  // namespace vuk::orders::closing
