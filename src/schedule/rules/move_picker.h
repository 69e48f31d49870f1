// The picker that moves a booking to another workstation of the day view with one click: a square per shown
// workstation, coloured by its place among the schedule's.
#pragma once

#include <QColor>
#include <vector>

#include "lib/context.h"
#include "schedule/rules/schedule_settings.h"

namespace vuk::schedule {

struct PickerPlace {
    int number = 0;
    QString name;
    QColor colour;
};

/// The shown workstations of the list, in its order, at most 22.
std::vector<PickerPlace> picker_places(const std::vector<Workstation>& list);

/// The booking goes to the workstation, with the correction stamp; its day, start and length stay. False when the
/// row is not there or the number is 0.
bool move_to_workstation(Context& ctx, db::RecNo booking, int number);

}  // namespace vuk::schedule
