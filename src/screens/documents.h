// The sales documents' forms.
#pragma once

#include <memory>
#include <optional>

#include "documents/rules/sale.h"
#include "platform/db/definition.h"
#include "schema/vuk/faktury.h"

namespace vuk {
class Context;
class MainPage;
}  // namespace vuk

namespace vuk::screens {

std::unique_ptr<MainPage> archive_page(Context& ctx);

/// Shows a registered document.
void fakt_pok(Context& ctx, const Faktury& document, bool may_correct);

/// Registers the sale of an order and closes the order. Nothing when the user gave up or the registration refused;
/// nothing is written then.
std::optional<documents::SaleResult> zaliczki(Context& ctx, const documents::SaleRequest& request);

/// Asks what a second payer pays.
using documents::SecondPayerShare;
std::optional<SecondPayerShare> plat2_ask(Context& ctx);

/// A client's advances.
void zal_odb(Context& ctx, int client);

/// The room, in digits, that a contract category's seven capitals take in a field, the widest ones too.
inline constexpr int contract_code_width = 10;

struct ChosenContract {
    /// `glob_knot`, `glob_knot_nr` and `glob_knot_dt`.
    QString category;
    QString number;
    Date date;
};
/// The contract categories of a client ("O").
std::optional<ChosenContract> get_knot(Context& ctx, const QString& kind, int code, const QString& name);

/// Free fiscal lines, and the fiscal printer's reports.
void fisk_dod(Context& ctx);

}  // namespace vuk::screens
