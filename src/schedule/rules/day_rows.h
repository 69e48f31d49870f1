// What the day views read for one workstation or adviser on one day: its working hours and its bookings, each with
// the work order, vehicle, client and users that its bar and tooltip name. The layouts in day_layout.h draw them.
#pragma once

#include <optional>
#include <vector>

#include "lib/context.h"
#include "schema/vuk/free_day.h"
#include "schema/vuk/grafik.h"
#include "schema/vuk/schedul.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::schedule {

struct DayBooking {
    Schedul row;
    /// The order by vehicle and number, whatever its status, when the row names both.
    std::optional<Zlecenia> order;
    /// The open order of the row's number.
    std::optional<Zlecenia> open_order;
    /// Make, model and version, two blanks and the first registration; "" without a card.
    QString vehicle;
    /// The client's first two name lines; "" without one.
    QString client;
    /// "  " + first name and surname of the users who registered, confirmed and corrected it; "" when unknown.
    QString registered_by, confirmed_by, corrected_by;
    /// All rows of its visit, on any day and cancelled ones too.
    int visit_rows = 0;
};

struct ColumnDay {
    int number = 0;
    std::vector<Grafik> hours;
    /// Not cancelled, in order of start.
    std::vector<DayBooking> bookings;
    /// The vehicle-sales program's test vehicle behind a workstation: make, model and version.
    QString test_vehicle;
};

/// Working hours of a workstation or an adviser on a day.
std::vector<Grafik> working_hours(const Context& ctx, int number, Date day);
/// The bookings of the column that stand, in order of start; equal starts in the order they were entered.
std::vector<Schedul> column_bookings(const Context& ctx, int number, Date day);
ColumnDay read_column(const Context& ctx, int number, Date day);

/// The vehicle for sale with this number, as the test-vehicle view names it; "" when there is none.
QString test_vehicle(const Context& ctx, int number);

/// Every row the schedule table has held, deleted ones too: the day views repaint when it changes.
db::RecNo schedule_row_count(const Context& ctx);

/// The schedule's row of the month in the working-time calendar: the first of that year and month, whoever owns it.
std::optional<FreeDay> month_row(const Context& ctx, int year, int month);

/// The login's first name and surname after two blanks; "" for an unknown login.
QString user_names(const Context& ctx, const QString& login);

}  // namespace vuk::schedule
