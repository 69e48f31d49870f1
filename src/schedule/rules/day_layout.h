// The reservations day view as plain values: the time window, the working-day band, and what the workstation and
// adviser columns show (positions on the time axis, colours, captions and tooltips). The form only hands these to the
// timeline and the time bars.
#pragma once

#include <set>

#include "platform/base/day_plan.h"
#include "schedule/rules/day_rows.h"
#include "schedule/rules/schedule_settings.h"

namespace vuk::schedule {

/// The settings' day window, or 06:00-22:00 when it is not longer than four hours or cannot be read.
TimeAxis day_window(const GrfSettings& settings);

/// The workshop's opening hours on a day: the month row's, where they lie within 06:00-22:00, cut to the window.
/// At least five minutes long.
TimeSpan working_day(const std::optional<FreeDay>& month, Date day, const TimeAxis& window);

/// What every column of one paint has in common.
struct DayFrame {
    Date day;
    int schedule = 1;
    TimeAxis axis;
    /// Of the drawn time axis; overlaps are judged in its pixels.
    double pixels_per_minute = 1;
    /// Across all columns, which share it.
    double columns_width = 0;
    DateTime now;
    /// The working-day band.
    TimeSpan opening;
    /// The vehicle-sales program shows test vehicles and salesmen.
    bool sales = false;
};

/// Compares the bars of a column by their drawn pixels, as the eye does: a bar overlaps when its top lies above the
/// bottom of the bar before it by more than the tolerance.
class OverlapCheck {
public:
    OverlapCheck(const DayFrame& frame, int tolerance) : frame_(frame), tolerance_(tolerance) {}
    /// The bars come in order; the first of a column never overlaps.
    bool overlaps(int start, int minutes);

private:
    const DayFrame& frame_;
    int tolerance_;
    std::optional<double> previous_bottom_;
};

/// A booking or task shorter than this many minutes has its caption in a smaller font.
constexpr int short_caption_minutes = 20;

/// Where the current-time line stands: only on today, and held within the window.
std::optional<int> now_line(const DayFrame& frame);

/// The workstation columns.
struct WorkstationView {
    DayPlan plan;
    QString caption;
    /// The day's nominal and planned load.
    QString load;
    bool load_alarm = false;
};
/// `columns` holds the shown workstations' days in their order; `selected` the workstations whose headers are pressed.
WorkstationView workstation_view(const GrfSettings& settings, const DayFrame& frame,
                                 const std::vector<Workstation>& shown, const std::vector<ColumnDay>& columns,
                                 const std::set<int>& selected = {});

/// The adviser columns, and beside them a bar of the day for each shown workstation.
struct AdviserView {
    DayPlan plan;
    std::vector<DayBar> mechanics;
    QString caption;
};
/// `advisers` holds the days of the schedule's advisers in their order.
AdviserView adviser_view(const GrfSettings& settings, const DayFrame& frame, const std::vector<ColumnDay>& advisers,
                         const std::vector<Workstation>& shown, const std::vector<ColumnDay>& workstations);

/// An adviser's or salesman's column is nine tenths of its pitch, and its bookings 70 % of it, 12 pixels in.
void place_as_advisers(DayPlan& plan);

/// The first line of a booking's tooltip in the adviser view names its kind.
QString entry_kind_name(const QString& kind);
/// The background of each schedule.
QColor schedule_colour(int schedule);

}  // namespace vuk::schedule
