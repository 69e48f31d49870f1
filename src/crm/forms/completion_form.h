// Completing a CRM task that is in progress, or handing it over to another employee.
#pragma once

#include <optional>

#include "platform/db/definition.h"

namespace vuk {
class Context;
}

namespace vuk::crm {

/// Opens the completion of the task. Gives the record that the list should stand on afterwards: the offer when the
/// completion added one, else nothing.
std::optional<db::RecNo> complete_in_form(Context& ctx, db::RecNo task, const QString& party);

}  // namespace vuk::crm
