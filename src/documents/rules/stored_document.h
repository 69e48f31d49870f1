// What a document's header implies, and the one-step change of a stored row.
#pragma once

#include "lib/context.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::documents {

/// The index of a parts line that stands for no item of the warehouse.
inline constexpr int no_item = 99999999;

/// Whether the VAT code is one of those in force, `glob_vat_lista`.
bool is_allowed_rate(const Context& ctx, int code);

/// Who pays the net, and who the VAT. Each falls back on the one before, and the first on the buyer.
int net_payer(const Faktury& document);
int vat_payer(const Faktury& document);
/// The day of issue when there is no other.
Date due_date(const Faktury& document);
/// Whether the gross is also stated in a foreign currency.
bool has_currency_value(const Faktury& document);
/// The document's own account, else its station's, else the firm's.
QString bank_account(const Context& ctx, const Faktury& document);
std::optional<Zlecenia> order_of(const Context& ctx, const Faktury& document);

/// Writes what `edit` changes in a transaction of its own, and gives the row as stored.
template <db::RowStruct R, class Edit>
R change_row(Context& ctx, const R& row, const Edit& edit) {
    return ctx.write([&](db::Tx& tx) { return tx.change(row, edit); });
}

}  // namespace vuk::documents
