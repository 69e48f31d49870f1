// The workshop's catalogue of labour operations and what each is worth on every model type.
#pragma once

#include "lib/context.h"
#include "schema/vuk/operacje.h"
#include "schema/vuk/typy_mdl.h"

namespace vuk::dealer {

/// The kinds of an operation, by their letters.
namespace operation_kind {
inline constexpr char labour[] = "U";
inline constexpr char material[] = "M";
inline constexpr char outside[] = "O";
inline constexpr char discount[] = "P";
}  // namespace operation_kind

/// A discount line may not be discounted; everything else may, in full.
Decimal default_max_discount(const QString& kind);

/// In code or in text order.
db::Query<Operacje> operations(const Context& ctx, bool by_text = false);
std::optional<Operacje> find_operation(const Context& ctx, const QString& code);
/// The first operation whose code begins with what was typed, else the first whose text does; `by_text` says which.
struct Found {
    std::optional<Operacje> operation;
    bool by_text = false;
};
Found search_operation(const Context& ctx, const QString& typed);

/// A code that is not a labour rate's falls back to `fallback`, and then to "0".
QString valid_rate_code(const QString& code, const QString& fallback = "0");

/// One model type with the pricing of one operation on it.
struct ModelPricing {
    TypyMdl type;
    Decimal hours;
    QString rate_code;
    /// The fixed amount, or the hours at the rate.
    Decimal amount;
    Decimal gross;
};
std::vector<ModelPricing> pricing_of(const Context& ctx, const QString& operation, const QString& default_rate);

/// Stores a new operation. An empty code, or one that the catalogue has, is refused.
Operacje add_operation(Context& ctx, const Operacje& draft);
/// Writes the texts, kind, maximum discount and mechanic's rate into the stored operation.
Operacje correct_operation(Context& ctx, const Operacje& draft);
/// With all its pricing.
void delete_operation(Context& ctx, const Operacje& operation);

/// Hours, or else a fixed amount.
void save_pricing(Context& ctx, const QString& operation, const QString& model_type, Decimal hours,
                  const QString& rate_code, Decimal amount);
/// With its pricing under every operation.
void delete_model_type_priced(Context& ctx, const QString& model_type);

}  // namespace vuk::dealer
