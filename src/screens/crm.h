// The service CRM's forms.
#pragma once

#include <memory>
#include <optional>

#include "crm/rules/entry.h"
#include "crm/rules/lists.h"
#include "platform/db/definition.h"

namespace vuk {
class Context;
}

namespace vuk::screens {

/// The task list for a day; modeless.
void crm_proc(Context& ctx, Date day);

/// Enters a task or an event, as the follow-up of `predecessor` when there is one.
/// Gives `glob_new_crm`: the record that now wants a follow-up of its own, or 0.
db::RecNo crm_new(Context& ctx, int client, db::RecNo predecessor = 0);
/// The same form, correcting a record.
void crm_correct(Context& ctx, db::RecNo record);

/// The warehouse program's entry of a task or event, with its own categories; a new one, and a correction.
void crm_hoxn(Context& ctx, int client, db::RecNo predecessor = 0);
void crm_hoxn_correct(Context& ctx, db::RecNo record);

/// The vehicle-sales program's task form; `salesman` is 1 to 16, or 0.
void crm_newo(Context& ctx, Date day, int salesman = 0, const QString& start = {}, int minutes = 0);

struct SalesEvent {
    int client = 0;
    int central_code = 0;
    /// The record to correct; 0 enters a new one.
    db::RecNo record = 0;
    /// That record is in our own CRM table rather than the showroom's.
    bool in_workshop = false;
    /// The record that this one follows up, or minus the client's record number.
    int origin = 0;
    /// `glob_ecrm`: leaving without a save does not ask about a lost sale.
    bool quiet_cancel = false;
};
/// The vehicle-sales program's event form; gives what `crm_new` gives.
db::RecNo crm_news(Context& ctx, const SalesEvent& event);

/// All CRM records of a client; modeless, opened anew in place of any view that is open, also one of that client.
void crm_flt(Context& ctx, int client);
/// The records that pass a filter; modeless. An open view of the same filter comes forward, any other is replaced.
void crm_flt(Context& ctx, const crm::Filter& filter);
/// The folders from which CRM data are collected.
void crm_par(Context& ctx);
/// The service CRM's card of a client: contacts, vehicles and CRM events, with their print.
void crm_k_kl(Context& ctx, int client);
/// The clients of a group with the contact to note for each; nothing when the declaration was left.
std::optional<std::vector<crm::GroupMember>> crm_grupa(Context& ctx);
/// A client's CRM statistics.
void pok_stat(Context& ctx, int client);
/// Adds a client ("O"), supplier ("D"), employee ("P") or contact person ("K") to the mailing list.
void dod_list(Context& ctx, const QString& kind, db::RecNo record);

}  // namespace vuk::screens
