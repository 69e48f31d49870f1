// The showroom's two CRM entries: the task that a salesman is given from the schedule, and the event or task entered
// for a client of the showroom's file, which may go to the workshop's CRM instead. Both use the entry's draft
// (`Entry`) for what they share with the workshop's entry; what is theirs alone stands beside it in `SalesSide`.
#pragma once

#include "crm/rules/entry.h"

namespace vuk::crm {

/// A client of the showroom's file as both forms show him.
struct SalesClient {
    int code = 0;
    int central = 0;
    QString surname;
    QString first_name;
    /// The client register's name lines, one a line; empty when he has no card there.
    QString register_lines;
    /// He has a card in the client register, so his contact persons can be listed.
    bool in_register = false;
};

/// Looks the client up in the showroom's file and, by `central`, in the client register. The contact person is the
/// register's first one of him, else the showroom file's second person.
SalesClient sales_client(const Context& ctx, int code, int central);
/// Puts the client and his contact person into the draft.
void take_sales_client(const Context& ctx, Entry& entry, const SalesClient& client);

/// `ktr_opis` of the showroom's records: the surname, two blanks and the first name.
QString showroom_description(const SalesClient& client);

/// The salesman of a schedule column 1-16 (1-8 group A, 9-16 group B).
struct Salesman {
    int column = 0;
    QString name;
    int employee = 0;
    /// Beyond the group's salesmen in use.
    bool unused = false;
    /// "Name   [12]", or nothing for an unused one.
    QString caption() const;
};
/// The eight salesmen of group "A" or "B".
std::vector<Salesman> salesmen_of_group(const Context& ctx, const QString& group);
/// "Jan Kowalski" from the family's employee file, else from ours; "" when he is in neither.
QString salesman_name(const Context& ctx, int employee);

/// What the event form knows beyond the draft.
struct SalesSide {
    SalesClient client;
    /// Into the workshop's CRM (this program's table) rather than the showroom's own.
    bool to_workshop = false;
    /// A correction: the stored record is in the workshop's CRM.
    bool corrected_in_workshop = false;
};

/// Writes a salesman's new task (never done) to the showroom's CRM, with its test drive's schedule rows. A Refusal
/// without a client, without the salesman's employee number, or with an hour that is no time of day.
Crm save_sales_task(Context& ctx, Entry& entry, const SalesClient& client);

/// Writes a new event, or the correction of one, with a new test drive's rows; one transaction. A Refusal without a
/// responsible person, with an hour that is no time of day, or when another workstation has changed the corrected
/// record's status meanwhile.
Crm save_sales_event(Context& ctx, Entry& entry, const SalesSide& side);

}  // namespace vuk::crm
