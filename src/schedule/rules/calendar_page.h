// The month calendar of one owner's working time: whole months, week by week, each day with its kind and hours, and
// for an employee the schedule's working hours and his CRM tasks as bars inside the day.
#pragma once

#include <QColor>
#include <QRect>

#include "lib/context.h"
#include "lib/work_calendar.h"
#include "schedule/rules/schedule_settings.h"

namespace vuk::schedule {

struct CalendarRequest {
    Date from;
    int days = 90;
    /// A CalendarOwner; "" counts as the firm.
    QString owner_kind = CalendarOwner::Employee;
    int owner = 0;
};

/// The first of each month shown: from the start's month to the month that holds the start plus the days.
std::vector<Date> calendar_months(Date from, int days);
/// Weeks run from Monday, and the week that holds 1 January is week 1.
int calendar_week(Date day);

/// "święto", "dzień wolny", or the hours "08:00 - 16:00".
QString day_caption(const CalendarDay& day);
QColor day_colour(const CalendarDay& day);

struct CalendarBar {
    /// Within the cell, whose width stands for the schedule's day; a task may reach beyond either edge.
    QRect box;
    QColor colour;
    QString tooltip;
    /// A booking linked to a work order.
    bool rounded = false;
};

struct CalendarCell {
    Date day;
    QRect box;
    CalendarDay stored;
    std::vector<CalendarBar> bars;
    /// The marks of the full hours at the cell's foot, under the program codes that draw them.
    std::vector<QRect> ticks;
};

struct CalendarMonth {
    Date first;
    /// Where the month's name and year stand, and the weekday captions.
    QRect heading;
    int weekdays_top = 0;
    /// Each week row but the first carries its number, in two characters.
    std::vector<std::pair<QRect, QString>> week_numbers;
};

struct CalendarPage {
    std::vector<CalendarMonth> months;
    std::vector<CalendarCell> cells;
    QSize size;

    const CalendarCell* cell_at(QPoint point) const;
};

inline constexpr int calendar_cell_width = 120;
inline constexpr int calendar_cell_height = 100;
inline constexpr int calendar_column_pitch = 126;

/// Makes each shown month's row of the owner when it is missing. The schedule's own month rows stay as they are.
CalendarPage calendar_page(Context& ctx, const CalendarRequest& request);

/// "Kalendarz - pracownik: (7)  Jan Kowal  -  doradca"; "Kalendarz" when the employee file is not at hand.
QString calendar_caption(const Context& ctx, const QString& owner_kind, int owner);

/// The schedule's column of an employee: the first work place, then the first adviser, whose number he has.
std::optional<int> schedule_column_of(const GrfSettings& grf, int employee);

}  // namespace vuk::schedule
