// The CRM forms that the family shares, and the test drives.
#pragma once

#include <memory>
#include <optional>

#include "platform/db/definition.h"
#include "platform/db/query.h"
#include "registers/rules/client_tasks.h"
#include "schema/vuk/crm.h"

namespace vuk {
class Context;
}

namespace vuk::screens {

/// The employee's open tasks, as shown at the start of work.
void zadania(Context& ctx, int employee);
/// The employee's agenda of a day; modeless. An open one comes forward, unless it is to be replaced.
void crm_old(Context& ctx, Date day, int employee, bool replace_open = false);
/// A client's tasks, under `caption`. False, and no form, when `registers::client_tasks` finds none.
bool crm_one(Context& ctx, int client, const QString& caption, registers::TaskFilter filter = {});

/// Shows one record.
void crm_pok(Context& ctx, db::RecNo record);
/// Exports the records of a list, which hands over its filter and order.
void crm_exp(Context& ctx, const db::Query<Crm>& listed);

/// Asks about a lost sale or the next contact. `origin` is a CRM record, or minus a client's record number.
void crm_esc(Context& ctx, int origin);
/// Proposes a thank-you task after `record`, and prints the letter of such a task.
void crm_zad14(Context& ctx, db::RecNo record);
/// `in_workshop`: the task is in our own CRM table rather than the showroom's.
void crm_zad14b(Context& ctx, db::RecNo task, bool in_workshop = false);

/// The test vehicles' day; gives the chosen vehicle's number.
std::optional<int> poj_graf(Context& ctx, Date day);
/// The vehicle-sales program's vehicles for sale, starting on `vehicle`: gives the number of the one chosen, or
/// `vehicle` again when the list is left without a choice or that program's vehicles are out of reach.
int get_sam_showroom(Context& ctx, int vehicle);

/// Books a test drive; modeless. `position` is the test vehicle's place in the schedule, or 0.
void new_jazd(Context& ctx, Date day, int position = 0, const QString& start = "00:00", int minutes = 0);
/// Hands a day, and a start with its length when `start` is not empty, to the open test-drive booking.
/// False when none is open.
bool offer_time_to_test_drive(Context& ctx, Date day, const QString& start = {}, int minutes = 0);

}  // namespace vuk::screens
