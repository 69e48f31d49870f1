// What a client owes to the firms of the group, from the central register.
#pragma once

#include <QString>

namespace vuk {

class Context;

/// The paragraph that heads a client's details: his overdue amount in each firm. "" when the register lacks him.
QString fun_zaleg(const Context& context, const QString& tax_number);

}  // namespace vuk
