// The sales documents' forms.
#pragma once

#include <memory>
#include <optional>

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

/// What a second payer pays: type 0 to 4, and the own contribution.
struct SecondPayerShare {
    int plt_typ = 0;
    Decimal plt_kwt;
};
std::optional<SecondPayerShare> plat2_ask(Context& ctx);

/// A client's advances.
void zal_odb(Context& ctx, int client);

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
