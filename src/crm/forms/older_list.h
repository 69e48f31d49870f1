// The older form of the task list, which the settings may choose in place of the usual one.
#pragma once

#include "platform/base/date.h"
#include "platform/db/definition.h"

namespace vuk {
class Context;
}

namespace vuk::crm {

/// Opens the list on the day, or brings the open one forward on it.
void open_older_list(Context& ctx, Date day);
bool older_list_is_open(const Context& ctx);
/// Moves the open older list, when there is one, to the record, as another window selects it.
void follow_in_older_list(Context& ctx, db::RecNo record);

}  // namespace vuk::crm
