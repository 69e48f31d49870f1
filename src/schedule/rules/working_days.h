// The working time of one owner over a run of days: from a chosen day, the days that fall on chosen weekdays become
// holidays, free days or working days with their hours.
#pragma once

#include "lib/context.h"
#include "lib/work_calendar.h"

namespace vuk::schedule {

struct WorkingDays {
    Date first;
    /// A DayKind.
    QString kind = DayKind::Working;
    QString from = "00:00";
    QString to = "00:00";
    /// 1 to 99, the chosen day among them.
    int days = 30;
    /// Monday first.
    std::array<bool, 7> weekdays{};
};

/// What the dialog proposes for a day: on a Sunday a holiday of that day alone, otherwise 30 working days with the
/// day's stored hours, and in either case only that weekday.
WorkingDays proposed_working_days(const Context& ctx, Date day, const QString& owner_kind, int owner);

/// Writes each ticked day of the run into the owner's month rows; a missing month is first made whole. A holiday or a
/// free day has no hours; a working day's hours are kept within 00:00 and 23:59, and each must be a time of day.
void save_working_days(Context& ctx, const QString& owner_kind, int owner, const WorkingDays& wanted);

/// "GRAFIK - pracownik: (7)   Jan  Kowal - doradca", without the name when the employee file is not at hand.
QString working_days_caption(const Context& ctx, const QString& owner_kind, int owner);

}  // namespace vuk::schedule
