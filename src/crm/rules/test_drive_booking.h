// A booked test drive: one schedule row for each marked vehicle and each day of the drive, kept within 06:00-22:00,
// a test-drive task for each vehicle, and on request a task to confirm the drive the day before.
#pragma once

#include <vector>

#include "lib/context.h"

namespace vuk::crm {

struct DriveBooking {
    Date day;
    /// "00:00" until a start is chosen.
    QString start = "00:00";
    int minutes = 0;
    /// The marked places of the schedule, in the order of their buttons.
    std::vector<int> positions;
    int client = 0;
    QString client_description;
    QString person, phone;
    /// When the chosen contact person was registered; empty when none was chosen from the list.
    DateTime contact_stamp;
    QString description;
    bool vip = false, flagged = false;
    /// "A", "B" and "C" that are on, in that order.
    QString markers;
    /// "0" to "3", or empty.
    QString status;
    QString booking_code;
    bool confirm = false;
    int employee = 0;
    QString employee_name;
    /// A class description; its first three characters are stored.
    QString klasa;
};

/// The vehicle on a place of the schedule, and its make, model and version.
int drive_vehicle(const Context& ctx, int position);
QString drive_vehicle_description(const Context& ctx, int vehicle);

/// A day's piece of a drive: its start and its minutes.
struct DrivePiece {
    Date day;
    QString start;
    int minutes = 0;
};
/// The days of a drive, each within 06:00-22:00 and at least 5 minutes long.
std::vector<DrivePiece> drive_pieces(Date day, const QString& start, int minutes);

/// Whether no place is marked, or some marked place has no vehicle set up; the save then warns.
bool lacks_vehicle(const Context& ctx, const DriveBooking& booking);

/// Writes the drive in one transaction and gives how many vehicles it booked (0: nothing was written, because no
/// vehicle is marked or the start is not within 06:00-22:00). A Refusal without a length, or one that a task's
/// `czas` cannot hold.
int save_drive(Context& ctx, const DriveBooking& booking);

}  // namespace vuk::crm
