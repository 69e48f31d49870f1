/*
 * Builds the day's view of the test-drive places: for each place its vehicle and a bar with the
 * bookings as coloured spans with tooltips. `test_vehicles` reads the schedule by place and day,
 * and asks `booking_colour` and `booking_tooltip` for each booking it keeps. The colour comes from
 * the CRM task with the booking's visit code, so it follows the task's status and not the schedule
 * row. The system code in `glob_sys` decides which schedule is read and which details the tooltip
 * gives.
 */
#include "crm/rules/test_vehicles.h"

#include "crm/rules/day_bar.h"
#include "crm/rules/details.h"
#include "lib/codes.h"
#include "lib/showroom_rows.h"
#include "lib/users.h"
#include "platform/base/decimal.h"
#include "schema/jaq/schedul.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::crm {

namespace {

bool under_showroom(const Context& ctx) { return ctx.glob_sys == CrmSource::VehicleSales; }

/// The schedule that holds the test drives: the showroom's under its code, else ours.
std::optional<db::Table<Schedul>> drive_schedule(const Context& ctx) {
    if (!under_showroom(ctx)) return ctx.table<Schedul>();
    const auto showroom = ctx.jaq();
    // Without the showroom's schedule the places are still listed with their vehicles, only
    // without bookings.
    if (!showroom || !showroom->has_table("schedul")) return std::nullopt;
    return showroom->table_as<Schedul, jaq::Schedul>();
}

/// The hours in one decimal, a half rounded up as it is written (999 minutes, 16.65 hours, are "16.7").
QString hours(int minutes) { return (Decimal(minutes) / Decimal(60)).text(1); }

/// "Zarejestrowano: 2026.05.12 10:30:00  Ewa Lis"; the name only when the user is known.
QString stamp_line(const Context& ctx, const QString& caption, DateTime when, const QString& user) {
    const auto known = user_full_name(ctx, user);
    return caption + when.text() + (known ? "  " + *known : QString());
}

}  // namespace

// The plain colour means that no task was found: the booking has no visit code, the CRM table is
// not there, or no record has that code.
QColor booking_colour(const Context& ctx, const Schedul& booking) {
    const QColor plain(245, 222, 179);
    if (booking.wizyta.trimmed().isEmpty()) return plain;
    const auto table = own_crm(ctx);
    // Several tasks can share a visit code, as `save_drive` gives it to each vehicle's task and to
    // the confirmation; the first one in the index decides the colour.
    const auto task = table ? table->match(Crm::by::crm9, {booking.wizyta}).first() : std::nullopt;
    if (!task) return plain;
    if (task->status == CrmStatus::Waiting) return {0, 255, 0};
    if (task->status == CrmStatus::InProgress) return {255, 128, 0};
    if (task->status == CrmStatus::Done) return {240, 240, 240};
    // A task with any other status gets a darker grey than a done one.
    return {200, 200, 200};
}

// The lines are joined with carriage returns. Under the showroom's code the tooltip names the
// vehicle and the client, otherwise the workshop order's due date.
QString booking_tooltip(const Context& ctx, const Schedul& booking, int vehicle) {
    QStringList lines;
    const auto car = under_showroom(ctx) ? showroom_vehicle(ctx, vehicle) : std::nullopt;
    if (car) {
        lines << car->marka.trimmed() + " " + car->model.trimmed() + " " + car->wersja.trimmed() << "";
    } else {
        lines << "";
    }
    const int start = minutes_of_day(booking.godzina).value_or(0);
    // The end wraps at midnight and shows no date: 21:30 with 180 minutes is 1290 + 180 = 1470,
    // less 1440 is 30, shown as 00:30 beside "3.0".
    lines << booking.godzina + "   " + booking.oznaczenie.leftJustified(10) +
                 "   Planowany czas: " + hours(booking.czas) +
                 " godz.  tj.do: " + hhmm((start + booking.czas) % (24 * 60));
    lines << booking.opis << "---" << booking.uwagi;
    if (!under_showroom(ctx)) {
        // Number 0 means that the booking has no order, so none is looked up; it then reads the
        // same as an order without a due date.
        const auto order = booking.zlecenie == 0
                               ? std::nullopt
                               : ctx.table<Zlecenia>().match(Zlecenia::by::zlec4, {booking.zlecenie}).first();
        lines << "Termin wydania: " + (order && !order->termin.empty() ? order->termin.text() + " " + order->termin_g
                                                                       : QString("niezdefiniowany"));
    } else if (booking.klient != 0) {
        const auto client = showroom_client(ctx, booking.klient);
        lines << "Klient: " + (client ? client->nazwisko.trimmed() + " " + client->imie.trimmed() : QString(" "));
    }
    lines << QString(30, u'~');
    lines << stamp_line(ctx, "Zarejestrowano: ", booking.time_rej, booking.user_rej);
    if (!booking.time_pot.empty()) lines << stamp_line(ctx, "Potwierdzono: ", booking.time_pot, booking.user_pot);
    if (!booking.time_upd.empty()) lines << stamp_line(ctx, "Korygowano: ", booking.time_upd, booking.user_upd);
    return lines.join(u'\r') + "\r";
}

// Starts with padded columns: the record number in 7 characters, the date, `left` + 16 in 10, and
// the date again. Padding does not cut, so a longer number would shift all that follows.
QString booking_tag(const Schedul& booking, int left) {
    const QString date = booking.data.text();
    return QString::number(booking.recno).rightJustified(7) + date + QString::number(left + 16).rightJustified(10) +
           date + " " + booking.oznaczenie.trimmed() + " " + booking.godzina + "  ok." + hours(booking.czas) + " h" +
           "   (" + QString::number(booking.klient) + ") " + booking.kln_opis;
}

std::vector<TestVehicle> test_vehicles(const Context& ctx, Date day) {
    std::vector<TestVehicle> all;
    const auto schedule = drive_schedule(ctx);
    // Every place gets an entry, also one without a vehicle, so the entry for place n is at index
    // n - 1.
    for (int position = 1; position <= test_drive_places; ++position) {
        TestVehicle place;
        place.position = position;
        place.vehicle = ctx.settings.grf.grf_nrp[position];
        place.bar.axis = {6 * 60, 22 * 60};
        // A booking from 22:00 on is drawn at its own time, to the right of the day's end.
        place.bar.room_after = 2 * 60 + TimeAxis::shortest_drawn;
        // The bookings' colours say the state of their visit's task, so they are shown as they are. The hours are
        // marked once, above the first bar.
        place.bar.exact_colours = true;
        place.bar.hour_marks = false;
        if (place.vehicle != 0) {
            // A vehicle that the showroom does not know leaves only the description empty; its
            // place's bookings are still read.
            if (const auto car = showroom_vehicle(ctx, place.vehicle)) {
                place.description = car->model.trimmed() + " " + car->wersja.trimmed();
            }
            // Bookings are found by place and day, not by vehicle. After another vehicle is set up
            // on the place, they appear under that one, and the tooltip names it too.
            const auto rows =
                schedule ? schedule->match(Schedul::by::schedul3, {position, day}).all() : std::vector<Schedul>{};
            for (const Schedul& booking : rows) {
                // A row with `time_sks` filled in goes neither to the bar nor to the list of
                // bookings.
                if (!booking.time_sks.empty()) continue;
                // An hour that cannot be read puts the span at minute 0, ahead of the axis, which
                // begins at 360.
                TimeSpan span{minutes_of_day(booking.godzina).value_or(0),
                              booking.czas,
                              booking_colour(ctx, booking),
                              booking_tooltip(ctx, booking, place.vehicle),
                              static_cast<int>(booking.recno),
                              booking.vip == 1 ? QColor(0, 0, 255) : QColor(128, 128, 128)};
                span.comment = booking.opis.trimmed();
                // Both lists grow together, so a span and its booking have the same index.
                place.bar.spans.push_back(span);
                place.bookings.push_back(booking);
            }
        }
        all.push_back(place);
    }
    return all;
}

}  // namespace vuk::crm
