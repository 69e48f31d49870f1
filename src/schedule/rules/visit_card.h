// The card of one booking: what it shows of the row's client, contact person, vehicle and work order, and what the
// reception desk does with the booking there. Each change is one transaction over the row as it is stored now.
#pragma once

#include <optional>

#include "lib/context.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/main.h"
#include "schema/vuk/schedul.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::schedule {

// ---- What the card shows

/// The line about the row's work order: opened, or being opened by someone; "" without either.
QString order_line(const Schedul& row);

/// How the row's work order stands.
struct OrderState {
    std::optional<Zlecenia> order;
    QString line;
    /// Late or past its deadline.
    bool line_red = false;
    /// The deadline is at most half an hour away, or past.
    bool frame_red = false;
    QString received;
    QString deadline;
    /// "klient przyjechał": the order is open and has no reception yet.
    bool may_mark_arrival = false;
};
OrderState order_state(const Context& ctx, const Schedul& row);

/// The vehicle's orders, one a line, for the order button's tooltip.
QString order_history(const Context& ctx, int vehicle);

/// The replacement vehicle that a work place stands for.
struct LentVehicle {
    /// Its make and registration as the settings give them.
    QString make_text;
    QString registration;
    /// "kod: [7] WPR1234", or "???" when the vehicle is not in the register.
    QString label = "???";
    std::optional<Main> card;
};
LentVehicle lent_vehicle(const Context& ctx, int place);

/// What the card keeps of the contact person, for the papers it prints.
struct ContactDetails {
    QString surname, first_name, postal_code, town, street, phone, mobile, e_mail;
    QString licence_category, licence_number, id_number;
    Date licence_date, id_date;
};
ContactDetails contact_details(const Kontakty& person);
/// The client's contact person who was registered at `stamp` (yyyymmddhhmmss); empty details when there is none.
ContactDetails contact_details(const Context& ctx, int client, const QString& stamp);

/// Where the visit ends: at its last row, cancelled or not (its release when it has one); without a visit code, at
/// this row's own end.
DateTime visit_end(const Context& ctx, const Schedul& row);

// ---- What the desk does

/// Confirms the row, or takes the confirmation away. A stale mark of an order being opened goes with it.
void toggle_confirmation(Context& ctx, db::RecNo booking);
void set_booking_status(Context& ctx, db::RecNo booking, const QString& status);
/// Moves an adviser's row to another adviser.
void set_booking_column(Context& ctx, db::RecNo booking, int number);
void set_booking_marks(Context& ctx, db::RecNo booking, const QString& marks);
/// 1 VIP, -1 a warning, 0 neither.
void set_booking_vip(Context& ctx, db::RecNo booking, int vip);
/// The client came: the open order's reception is now. False when the order has one already or is not open.
bool mark_arrival(Context& ctx, const Schedul& booking);

/// What the user corrected.
struct Correction {
    Date day;
    QString start;
    int minutes = 0;
    QString scope;
    QString registration;
    /// The whole remarks box, the line about the order included.
    QString remarks;
    QString contact;
    QString phone;
    QString marks;
    /// yyyymmddhhmmss of the chosen contact person.
    QString contact_stamp;
    /// The linked order's number, or one typed to link an open order; 0 for none.
    int order = 0;
};
/// Stores the fields that the user changed, as `loaded` had them, with the correction stamp. Refuses a start that is
/// no time of day or is after 22:00, and writes nothing then; one before 06:00 becomes 06:00, and the end is cut at
/// 22:00.
void save_correction(Context& ctx, const Schedul& loaded, const Correction& correction);

/// The visit has other rows that are not cancelled.
bool has_other_standing_rows(const Context& ctx, const Schedul& booking);
/// Cancels the row, with the visit's other rows when asked, and deletes the visit's open CRM tasks.
void cancel_booking(Context& ctx, db::RecNo booking, bool whole_visit);

/// Before a new work order is opened from the row: its state as stored now, and whether this workstation may go on,
/// which it then marks.
struct OrderStart {
    Schedul row;
    bool may_open = false;
};
OrderStart start_new_order(Context& ctx, db::RecNo booking);
/// Takes this workstation's mark away again when no order came of it.
void drop_order_mark(Context& ctx, db::RecNo booking);
/// Links an open order by its number to the row and to the visit's rows without one. False when there is no such open
/// order, or the row has an order already.
bool link_order(Context& ctx, db::RecNo booking, int order_number);

}  // namespace vuk::schedule
