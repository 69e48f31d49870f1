/*
 * Gathers the data of one day-view column with queries that change nothing. read_column takes the
 * working hours and the standing bookings by number and day, then read_booking follows each
 * booking's references to orders, vehicle, client, users and visit. A reference of 0 or a blank
 * visit is not looked up and its field keeps its default, so a booking with missing relations is
 * still returned.
 */
#include "schedule/rules/day_rows.h"

#include "crm/rules/day_bar.h"
#include "lib/showroom_rows.h"
#include "lib/users.h"
#include "lib/vehicle_cards.h"
#include "lib/visits.h"
#include "platform/base/text.h"
#include "schema/jaq/pojazdy.h"

namespace vuk::schedule {

std::vector<Grafik> working_hours(const Context& ctx, int number, Date day) {
    return ctx.table<Grafik>().match(Grafik::by::grafik1, {number, day}).all();
}

std::vector<Schedul> column_bookings(const Context& ctx, int number, Date day) {
    // An empty time_sks means that the booking has not been cancelled.
    return ctx.table<Schedul>()
        .match(Schedul::by::schedul3, {number, day})
        .where(col(&Schedul::time_sks) == DateTime())
        .all();
}

QString user_names(const Context& ctx, const QString& login) {
    const auto known = user_full_name(ctx, login);
    return known ? "  " + *known : QString();
}

namespace {

DayBooking read_booking(const Context& ctx, const Schedul& row) {
    DayBooking booking{.row = row};
    if (row.zlecenie != 0) {
        // The lookups are independent: a closed order can fill `order` and leave `open_order`
        // empty, and a booking without a vehicle can still find its open order.
        const auto orders = ctx.table<Zlecenia>();
        if (row.pozycja != 0) booking.order = orders.match(Zlecenia::by::zlec1, {row.pozycja, row.zlecenie}).first();
        booking.open_order = orders.match(Zlecenia::by::zlec4, {row.zlecenie}).first();
    }
    if (row.pozycja != 0) {
        if (const auto card = find_vehicle(ctx, row.pozycja)) {
            booking.vehicle = vehicle_description(*card) + "  " + card->dat_rej_pl.text();
        }
    }
    if (row.klient != 0) booking.client = crm::crm_client_name(ctx, row.klient).value_or(QString()).trimmed();
    booking.registered_by = user_names(ctx, row.user_rej);
    booking.confirmed_by = user_names(ctx, row.user_pot);
    booking.corrected_by = user_names(ctx, row.user_upd);
    booking.visit_rows = is_blank(row.wizyta) ? 0 : visit_rows(ctx, row.wizyta).count();
    return booking;
}

}  // namespace

ColumnDay read_column(const Context& ctx, int number, Date day) {
    ColumnDay column{.number = number, .hours = working_hours(ctx, number, day)};
    for (const Schedul& row : column_bookings(ctx, number, day)) column.bookings.push_back(read_booking(ctx, row));
    return column;
}

QString test_vehicle(const Context& ctx, int number) {
    const auto vehicle = showroom_vehicle(ctx, number);
    if (!vehicle) return {};
    // The outer trim drops the blank that an empty make or version leaves at the end.
    return (vehicle->marka.trimmed() + " " + vehicle->model.trimmed() + " " + vehicle->wersja.trimmed()).trimmed();
}

// With deleted rows counted, one deletion and one insertion cannot cancel out: 100 rows become
// 101, not 100 again.
db::RecNo schedule_row_count(const Context& ctx) { return ctx.table<Schedul>().with_deleted().record_count(); }

std::optional<FreeDay> month_row(const Context& ctx, int year, int month) {
    return ctx.table<FreeDay>().match(FreeDay::by::free_day, {year, month}).first();
}

}  // namespace vuk::schedule
