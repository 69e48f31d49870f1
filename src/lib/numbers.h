// The next free number of a register: vehicle cards, orders, documents' register numbers and the like.
#pragma once

#include <algorithm>

#include "platform/db/database.h"

namespace vuk {

/// The larger of the highest number and the record count (which includes the deleted rows), plus 1.
/// Good for showing only: another workstation may take it first.
template <db::RowStruct R, std::integral Number, class Base>
Number peek_number(const db::Table<R>& table, Number Base::*member) {
    return std::max<Number>(table.max(member), table.record_count()) + 1;
}

/// The number for a row that this transaction is about to insert: `next_number(tx, cards, &Main::pozycja)`.
template <db::RowStruct R, std::integral Number, class Base>
Number next_number(db::Tx&, const db::Table<R>& table, Number Base::*member) {
    return peek_number(table, member);
}

}  // namespace vuk
