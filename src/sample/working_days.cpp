// The days on which the sample workshop works, so that no sale, clock record or visit falls on a day it is shut.
#include "lib/work_calendar.h"
#include "sample/steps.h"

namespace vuk::sample {

bool workshop_shut(Date day) {
    return day.weekday() == Qt::Sunday ||
           day_of(schedule_month_defaults(day.year(), day.month()), day.day()).kind != DayKind::Working;
}

Date working_days_before(Date day, int days, bool saturdays) {
    while (days > 0) {
        day = day - 1;
        if (!workshop_shut(day) && (saturdays || day.weekday() != Qt::Saturday)) --days;
    }
    return day;
}

}  // namespace vuk::sample
