// Correcting a few of an order's fields on the board, without the editor and whatever its edit mark says.
#pragma once

#include "orders/rules/order.h"

namespace vuk::orders::board {

/// The fields that one "popraw" button opens.
enum class EditGroup {
    Odometer,      ///< with the engine hours and the vehicle's next inspection
    VisitContact,  ///< in the order, and in its visit's bookings and CRM records
    Remarks,
    Reception,
    Delay,
    OrderContact,  ///< in the order alone
};

/// What stands in the fields.
struct TypedDetails {
    Zlecenia order;
    Date nast_przeg;
};

/// The stored values, with each of the reception's answers made one of those that its page offers.
TypedDetails details_to_edit(const Zlecenia& order, const Main& card);

bool may_open(EditGroup group, const User& user, const Zlecenia& order);
/// What the client reported and the vehicle's state are his words, which few may change.
bool may_correct_clients_remarks(const User& user);

/// Writes the group's fields and no others, or refuses.
void save_group(Context& ctx, EditGroup group, const TypedDetails& typed);

}  // namespace vuk::orders::board
