// Procedures that forms shared with the sibling programs call by name. In this program they do nothing, or give the
// fixed value that means "none here".
#pragma once

#include <QString>

#include "platform/base/date.h"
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

// The warehouse program's branches of the sale registration (a sold line's totals, its booking in the store, a kit
// assembled before it is sold) and of the substitute-list import (a tag's text in a line). This program opens neither
// branch, so none of that work is done here; each answers true, as a procedure without a result does.
inline bool count_vat(const Decimal& /*quantity*/, const Decimal& /*net_price*/, int /*vat_rate*/,
                      const QString& /*kind*/) {
    return true;
}
inline bool sprzed_one_el(const QString& /*document_kind*/, int /*index*/, const Decimal& /*quantity*/,
                          const Decimal& /*purchase_price*/, const Decimal& /*net_price*/,
                          const Decimal& /*retail_price*/, const Decimal& /*currency_price*/,
                          const QString& /*currency*/, const QString& /*line_status*/) {
    return true;
}
inline bool prod_zest(int /*index*/, const Decimal& /*missing*/, const Date& /*day*/, const QString& /*time*/,
                      const QString& /*document_number*/) {
    return true;
}
inline bool get_x(const QString& /*tag*/, const QString& /*line*/) { return true; }

}  // namespace vuk
