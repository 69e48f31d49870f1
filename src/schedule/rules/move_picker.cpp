/*
 * Turns the workstation list into coloured squares and passes the chosen number on to
 * move_booking.
 */
#include "schedule/rules/move_picker.h"

#include "schedule/rules/day_actions.h"

namespace vuk::schedule {

std::vector<PickerPlace> picker_places(const std::vector<Workstation>& list) {
    static const QColor colours[] = {
        {216, 191, 216}, {255, 235, 205}, {220, 220, 220}, {240, 230, 140}, {255, 228, 225}};
    std::vector<PickerPlace> places;
    for (const Workstation& place : list) {
        if (!place.shown) continue;
        if (int(places.size()) == workstations_per_schedule) break;
        // The colour follows the workstation's own row, not its position among the squares, so
        // hiding one leaves the others' colours unchanged: row 7 takes colour 2.
        places.push_back({place.number, place.name, colours[place.row % 5]});
    }
    return places;
}

bool move_to_workstation(Context& ctx, db::RecNo booking, int number) {
    return number != 0 && move_booking(ctx, booking, number, std::nullopt);
}

}  // namespace vuk::schedule
