// The workshop's own catalogue of operations: searching it, and entering an operation with its valuation.
#pragma once

#include "orders/rules/order.h"

namespace vuk::orders {

/// The first operation whose code begins with the text, in any letter case.
std::optional<Operacje> operation_by_code_start(const Context& ctx, const QString& text);
std::optional<Operacje> operation_by_description_start(const Context& ctx, const QString& text);
/// The first of `rows` whose description or code holds the text in capitals; Polish letters count as plain ones.
std::optional<Operacje> operation_containing(const db::Query<Operacje>& rows, const QString& text);

/// Not blank, and not the beginning of a code that exists.
bool is_free_operation_code(const Context& ctx, const QString& code);

/// An operation and what it is worth on one model type.
struct OperationEntry {
    QString kod, opis_1, opis_2;
    QString status = LineKind::Labour;
    Decimal max_rab;
    QString stawka_m = "0";
    Decimal jednostki;
    QString stawka = "0";
    /// Counts only without hours.
    Decimal kwota;
};

OperationEntry operation_entry(const Context& ctx, const Operacje& operation, const QString& model_type);
/// Adds or changes the operation and its valuation, and gives its code as stored. A blank code is a Refusal.
QString save_operation_entry(Context& ctx, const OperationEntry& entry, const QString& model_type);

}  // namespace vuk::orders
