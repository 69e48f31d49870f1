// The older form of the task list, which the settings may choose in place of the usual one.
#pragma once

#include "platform/base/date.h"

namespace vuk {
class Context;
}

namespace vuk::crm {

/// Opens the list on the day, or brings the open one forward on it.
void open_older_list(Context& ctx, Date day);

}  // namespace vuk::crm
