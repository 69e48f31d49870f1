// Saving a booking: its checks, its rows on every column and day, the completion of the visit's other rows, and the
// CRM task that reminds someone to confirm the visit the day before. All of it is stored, or nothing.
#pragma once

#include <optional>
#include <vector>

#include "lib/context.h"
#include "schema/vuk/schedul.h"

namespace vuk::schedule {

/// `pole_typ`: whether the form books work places or advisers.
namespace BookingKind {
inline const QString Places = "M";
inline const QString Advisers = "D";
}  // namespace BookingKind

/// What the booking form hands to the save.
struct Booking {
    QString kind = BookingKind::Places;
    QString group = "A";
    Date day;
    /// HH:MM; "00:00" until the user chose one.
    QString start = "00:00";
    int minutes = 0;
    /// The chosen work places or advisers, in the order of their buttons.
    std::vector<int> columns;

    /// An adviser booking is one of these two.
    bool reception = false;
    bool release = false;
    /// Up to 15 digits, or empty.
    QString code;
    /// The program made the code just now, so it may move to the next free second; a typed or picked one stays.
    bool code_is_new = false;
    /// The visit's reception, when it has one.
    Date reception_day;
    QString reception_start;

    int client = 0;
    QString client_text;
    int vehicle = 0;
    QString vehicle_text;
    QString registration;
    QString request;
    /// "0" to "3", or "" when none was chosen.
    QString status;
    /// The marks that are on, of "A", "B" and "C".
    QString marks;
    bool vip = false;
    bool warned = false;
    QString contact;
    QString phone;
    /// When the chosen contact person was registered; empty when none was chosen.
    DateTime contact_stamp;

    bool confirm_in_crm = false;
    int responsible = 0;
    QString responsible_name;
};

struct SavedBooking {
    std::vector<Schedul> rows;
    bool crm_task = false;
};

/// Checks, writes and marks the schedule as changed. A refusal names the control to correct and writes nothing.
/// The start comes back with its blanks made zeros. An adviser booking hands its visit on in `glob_wizyta` and
/// `glob_din` or `glob_dout`.
SavedBooking save_booking(Context& ctx, Booking& booking);

/// The visit code if the rule of new codes is kept: the same code, or a later second when the code is in use.
QString free_visit_code(const Context& ctx, const QString& code);

/// A visit has its CRM confirmation task when a CRM record carries its whole code.
bool has_crm_task(const Context& ctx, const QString& code);

}  // namespace vuk::schedule
