// "Relacje z klientami": the service's working list over every CRM record, modeless and open once.
#pragma once

#include "platform/db/definition.h"

namespace vuk {
class Context;
}

namespace vuk::crm {

/// The open task list, if any, moves to the record and shows it in its detail panel.
void follow_in_service_list(Context& ctx, db::RecNo record);

}  // namespace vuk::crm
