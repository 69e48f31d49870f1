// What the CRM holds about one client.
#pragma once

#include <vector>

#include "schema/vuk/crm.h"

namespace vuk {
class Context;
}

namespace vuk::registers {

struct TaskFilter {
    bool only_mine = false;      ///< the logged-in user is the responsible employee
    bool only_workshop = false;  ///< destined for "VUK"
};

/// Working copies (`czyt_crm`) of his records: in progress, to do, then done, each by due date.
std::vector<Crm> client_tasks(const Context& ctx, int client, TaskFilter filter = {});

/// The status that heads that list; "" when he has no record.
QString leading_task_status(const Context& ctx, int client);

}  // namespace vuk::registers
