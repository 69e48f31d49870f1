// The group's register of tax numbers (`odb_cent`), from which a new client's name and address can be taken.
#pragma once

#include "lib/context.h"
#include "schema/vuk/odb_cent.h"

namespace vuk::registers {

/// The first entry whose tax number begins with what has been typed so far.
std::optional<OdbCent> find_central_entry(const Context& ctx, const QString& typed_tax_number);

/// The tax number, the name, the address, and the client's code and arrears in each branch that knows him.
QString central_entry_summary(const OdbCent& entry);

/// The refusal to take over somebody who is in the register already.
Refusal already_registered();

}  // namespace vuk::registers
