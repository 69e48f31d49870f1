// The two employee files as their pickers see them: our own copy, and the family's central one.
#pragma once

#include "registers/rules/party_register.h"
#include "schema/jaq/prac.h"
#include "schema/vuk/prac.h"

namespace vuk::registers {

/// `prac.rodzaj`
namespace EmployeeKind {
inline const QString Mechanic = "M";
inline const QString Archived = "A";
}  // namespace EmployeeKind

/// `prac.typ_prac`
namespace Employment {
inline const QString Active = "AKT";
inline const QString Former = "OLD";
}  // namespace Employment

/// Without the archived ones.
Register<Prac> own_employees(const Context& ctx);
/// A Refusal when there is no such file.
Register<jaq::Prac> central_employees(const Context& ctx);

/// `as_name_lines`, with his note and his state.
Odbiorcy as_party(const Prac& employee);

/// The refusal of an entry that lacks its name or its short name.
Refusal too_little_data();

/// Stores the surname, the first name and the short name under the next code.
jaq::Prac add_central_employee(Context& ctx, const Prac& typed);

}  // namespace vuk::registers
