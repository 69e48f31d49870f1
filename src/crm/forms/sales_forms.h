// The sales CRM's forms as they open one another within the module.
#pragma once

#include <vector>

#include "lib/context.h"
#include "schema/vuk/crm.h"

namespace vuk::crm {

/// What a task list is opened with: whose list it is, and on which record it stands.
struct TaskListWanted {
    /// "O" a client's list, "P" an employee's.
    QString kind = "O";
    QString caption;
    QString description;
    /// The client, or the employee.
    int code = 0;
    /// `rekord` of the row to stand on; 0, or one not listed, stands on the first.
    db::RecNo selected = 0;
};
/// The task list over working copies (`czyt_crm`) that the caller has gathered; modal.
void show_task_list(Context& ctx, std::vector<Crm> tasks, const TaskListWanted& wanted);

/// A client's card: his data, his contact persons and his CRM history; modal.
void show_client_card(Context& ctx, int client);

}  // namespace vuk::crm
