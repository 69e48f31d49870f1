// The service CRM's card of one client: his name, contact persons and vehicles as texts, and his CRM events chosen
// by status and by the registration and due dates, with their print.
#pragma once

#include "lib/context.h"
#include "schema/vuk/crm.h"

namespace vuk::crm {

/// Which events the card lists. An empty "from" date sets no bound; an empty "to" date lets nothing through.
struct CardFilter {
    bool waiting = true;
    bool in_progress = true;
    bool done = true;
    Date registered_from;
    Date registered_to;
    Date due_from;
    Date due_to = Date(2099, 12, 31);

    static CardFilter opening(Date today);
};

/// Whether the record's party is a client of the register, whose card can be shown; a supplier's or an employee's
/// code would name an unrelated client there.
bool has_client_card(const Crm& record);

/// The client's events of the chosen statuses within both periods, newest registration first; never a deleted one.
/// A record without a due date is tested by its registration day. `rekord` holds each one's record number.
std::vector<Crm> card_events(const Context& ctx, int client, const CardFilter& filter);

/// The name lines; empty lines for a code that is not in the register.
QString name_box(const Context& ctx, int client);
/// Each contact person: name, telephones, e-mail, the head of the firm, and a dashed line.
QString contacts_box(const Context& ctx, int client);
/// Each vehicle that he owns: make, model and version, plate and VIN, and a dashed line.
QString vehicles_box(const Context& ctx, int client);

/// Prints the card through the print dialog; refuses an empty list.
void print_card(Context& ctx, int client, const std::vector<Crm>& events);

}  // namespace vuk::crm
