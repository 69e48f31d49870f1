// Procedures that forms shared with the sibling programs call by name. In this program they do nothing, or give the
// fixed value that means "none here".
#pragma once

#include <QString>

#include "platform/base/decimal.h"

namespace vuk {

/// A client's code in the central register of the vehicle-sales program: this program keeps none.
inline int kart_cent(const QString& /*register_type*/, int /*unused*/) { return 0; }
/// Opens the workshop's tables from another program's branch of a shared form; they are open here already.
inline bool open_vuk(const QString& /*folder*/) { return true; }
/// A gross amount of the invoicing program's document being edited; there is none here.
inline Decimal fun_brutto() { return 0; }
/// Refreshing the invoicing program's totals, stock state and store views: nothing to refresh here.
inline void ref_tb_zl() {}
inline void check_stan() {}
inline void show_stn() {}
inline void upd_mg() {}

}  // namespace vuk
