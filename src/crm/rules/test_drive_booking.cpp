/*
 * Turns a booking of one or more marked places into schedule rows in the showroom's table and
 * tasks in the CRM. `save_drive` checks the booking, cuts the drive into daily pieces with
 * `drive_pieces`, and inserts a row for each place and piece and a task for each place, all in one
 * transaction. The rows and tasks carry the same `wizyta`, which links them afterwards. The
 * schedule shows the drive cut to the working day, while a task keeps its full length and true
 * end.
 */
#include "crm/rules/test_drive_booking.h"

#include "crm/rules/day_bar.h"
#include "crm/rules/records.h"
#include "lib/codes.h"
#include "lib/parties.h"
#include "lib/showroom_rows.h"
#include "schema/jaq/schedul.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/schedul.h"

namespace vuk::crm {

namespace {

// Minutes since midnight: 06:00 is 360 and 22:00 is 1320.
constexpr int day_start = 6 * 60;
constexpr int day_end = 22 * 60;
constexpr int shortest = 5;
constexpr int longest_task = 99999;

// Takes a minute of the day, so 605 gives 10:05.
DateTime at(Date day, int minutes) { return DateTime(day, minutes / 60, minutes % 60); }

QString task_text(DateTime start, DateTime end, const QString& vehicle) {
    QString text = "Jazda testowa od: " + start.date().text() + "  " + start.hhmm() + " do: ";
    // The end's date is written only when the drive ends on another day than it starts.
    if (end.date() != start.date()) text += end.date().text() + " ";
    return text + end.hhmm() + "\r" + vehicle.trimmed();
}

Crm drive_task(const Context& ctx, const DriveBooking& booking, DateTime start, DateTime end, const QString& vehicle) {
    Crm task;
    // A drive entered after it has begun is stored as done at once; one that starts exactly now
    // still waits.
    task.status = start < ctx.now() ? CrmStatus::Done : CrmStatus::Waiting;
    task.termin = booking.day;
    task.termin_g = booking.start;
    task.czas = booking.minutes;
    task.kategoria = CrmCategory::TestDrive;
    task.sub_kat = 1;
    task.kat_opis = "jazda testowa";
    task.priorytet = "3";
    task.dotyczy = "1";
    task.jak_out = "5";
    task.typ_kontr = PartyKind::Client;
    task.kontrahent = task.kontr_lok = booking.client;
    task.przeznacz = CrmDestination::VehicleSales;
    task.system = CrmSource::VehicleSales;
    task.pracownik = booking.employee;
    task.prac_opis = booking.employee_name;
    task.wizyta = booking.booking_code;
    task.klasa_1 = booking.klasa.left(3).toUpper();
    task.tresc = task_text(start, end, vehicle);
    task.prac_rej = ctx.user.has_prac;
    return task;
}

/// A piece of the drive in the showroom's schedule, without its place and vehicle.
Schedul drive_row(const Context& ctx, const DriveBooking& booking, const DrivePiece& piece, DateTime moment) {
    Schedul row;
    row.data = piece.day;
    row.godzina = piece.start;
    row.czas = piece.minutes;
    row.klient = booking.client;
    row.kln_opis = booking.client_description;
    row.opis = booking.description;
    row.typ = booking.status;
    row.znak = booking.markers;
    // A client marked both ways is stored as VIP; the warning mark gives way.
    row.vip = booking.vip ? VipMark::Vip : booking.flagged ? VipMark::Warning : VipMark::None;
    row.osoba = booking.person;
    row.tel_osoba = booking.phone;
    row.oznaczenie = booking.contact_stamp.empty() ? QString() : booking.contact_stamp.compact().left(10);
    row.wizyta = booking.booking_code;
    row.crm = booking.confirm ? YesNo::Yes : QString();
    row.time_rej = moment;
    row.time_stamp = moment.compact();
    row.user_rej = ctx.user.has_user;
    return row;
}

/// The task of confirming the drive with the client, at ten on the day before.
Crm confirmation_task(const Context& ctx, const DriveBooking& booking, DateTime start, DateTime end,
                      const QString& vehicle) {
    // Copies the drive's task for the client, visit code and class, then replaces what differs.
    Crm confirm = drive_task(ctx, booking, start, end, vehicle);
    // Set anew because the copied status is Done when the drive's start has passed.
    confirm.status = CrmStatus::Waiting;
    confirm.termin = booking.day - 1;
    confirm.termin_g = "10:00";
    confirm.czas = 0;
    confirm.sub_kat = 2;
    confirm.kat_opis = "jazda testowa - potwierdzenie";
    confirm.priorytet = "1";
    // The confirming falls to the user who makes the booking, not to the employee of the drive.
    confirm.pracownik = ctx.user.has_prac;
    confirm.prac_opis = ctx.user.has_nazwisko.trimmed() + " " + ctx.user.has_imie.trimmed();
    confirm.tresc = "Jazda testowa: " + booking.day.text() + "  " + booking.start + "\r" + vehicle.trimmed();
    return confirm;
}

}  // namespace

int drive_vehicle(const Context& ctx, int position) {
    // The place is itself the index into the settings, so the range is tested before the array is
    // read; 0 stands for no vehicle.
    return position >= 1 && position <= 88 ? ctx.settings.grf.grf_nrp[position] : 0;
}

QString drive_vehicle_description(const Context& ctx, int vehicle) {
    const auto car = showroom_vehicle(ctx, vehicle);
    if (!car) return {};
    return (car->marka.trimmed() + " " + car->model.trimmed() + " " + car->wersja.trimmed()).trimmed();
}

// A drive from 20:00 for 900 minutes ends at 11:00 on the next day and gives two pieces: 20:00
// with 120 minutes, then 06:00 with 300. A start that is no time of day gives none.
std::vector<DrivePiece> drive_pieces(Date day, const QString& start, int minutes) {
    std::vector<DrivePiece> pieces;
    const auto from = minutes_of_day(start);
    if (!from) return pieces;
    const DateTime end = at(day, *from) + qint64(minutes) * 60;
    int first = *from;
    for (Date date = day;; ++date) {
        // The end is counted from the true start, so what lies before 06:00 is cut off, not moved:
        // 05:00 for 120 minutes becomes 06:00 with 60.
        first = std::max(first, day_start);
        int last = date < end.date() ? day_end : std::min(end.seconds_of_day() / 60, day_end);
        // The minimum also covers a piece that would come out empty or negative. A drive that ends
        // at 03:00 has 180 - 360 minutes on its last day and gets 5 minutes from 06:00.
        pieces.push_back({date, hhmm(first), std::max(shortest, last - first)});
        // The loop's only exit; it is tested after the piece is added, so a valid start gives at
        // least one.
        if (date >= end.date()) break;
        first = day_start;
    }
    return pieces;
}

bool lacks_vehicle(const Context& ctx, const DriveBooking& booking) {
    if (booking.positions.empty()) return true;
    for (const int position : booking.positions) {
        if (drive_vehicle(ctx, position) == 0) return true;
    }
    return false;
}

int save_drive(Context& ctx, const DriveBooking& booking) {
    if (booking.minutes <= 0) throw Refusal("Musisz określić planowany czas jazdy", "Zbyt mało danych").at("pole_czas");
    if (booking.minutes > longest_task) {
        throw Refusal("Czas trwania nie może przekraczać 99999 minut...", "Nic z tego...", 4s).at("pole_czas");
    }
    // Compared as text, which follows the clock while hours have two digits. The default "00:00"
    // falls outside, so a booking without a chosen start writes nothing.
    const bool sensible = booking.start >= "06:00" && booking.start <= "22:00";
    if (!sensible || booking.positions.empty()) return 0;
    const auto own = own_crm(ctx);
    const auto showroom = ctx.jaq();
    if (!own || !showroom || !showroom->has_table("schedul")) {
        throw Refusal("Brak dostępu do grafiku i CRM programu sprzedaży...", "Nic z tego...", 4s);
    }
    // The showroom's table has a layout of its own (`jaq::Schedul`) and is used here through our
    // `Schedul` record.
    const auto schedule = showroom->table_as<Schedul, jaq::Schedul>();
    // Taken once, so that all rows and tasks of the booking bear the same registration time.
    const DateTime moment = ctx.now();
    const DateTime start = at(booking.day, minutes_of_day(booking.start).value_or(day_start));
    const DateTime end = start + qint64(booking.minutes) * 60;
    return ctx.write([&](db::Tx& tx) {
        QString last_vehicle;
        for (const int position : booking.positions) {
            // Each marked place books its own vehicle.
            const int vehicle = drive_vehicle(ctx, position);
            const QString description = drive_vehicle_description(ctx, vehicle);
            last_vehicle = description;
            for (const DrivePiece& piece : drive_pieces(booking.day, booking.start, booking.minutes)) {
                Schedul row = drive_row(ctx, booking, piece, moment);
                // The fields that `drive_row` leaves open, because they change with the place and
                // not with the day.
                row.pracownik = position;
                row.pozycja = vehicle;
                row.poj_opis = description;
                tx.insert(schedule, row);
            }
            // Outside the loop over the pieces: three vehicles for two days make six schedule rows
            // but three tasks.
            add_record(ctx, tx, *own, drive_task(ctx, booking, start, end, description), moment);
        }
        // One confirmation for the whole booking, however many vehicles it has; its text names the
        // vehicle of the last marked place.
        if (booking.confirm)
            add_record(ctx, tx, *own, confirmation_task(ctx, booking, start, end, last_vehicle), moment);
        return static_cast<int>(booking.positions.size());
    });
}

}  // namespace vuk::crm
