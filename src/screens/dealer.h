// The car maker's catalogues and campaigns, and the dealer tools.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/db/definition.h"

namespace vuk {
class Context;
class MainPage;
}  // namespace vuk

namespace vuk::dealer {
struct HandedPart;
}  // namespace vuk::dealer

namespace vuk::screens {

/// The dictionaries "Katalog operacji", "Operacje MB", "Operacje pakietowe" and "Akcje serwisowe".
std::unique_ptr<MainPage> operations_page(Context& ctx);
std::unique_ptr<MainPage> labour_times_page(Context& ctx);
std::unique_ptr<MainPage> packages_page(Context& ctx);
std::unique_ptr<MainPage> campaigns_page(Context& ctx);

/// The responder to the dealer tools' queries. The main window offers it where the installation has it.
void gox_test(Context& ctx);

/// The user's login to the dealer tools.
void ewis_has(Context& ctx);
/// Corrects a vehicle's VIN.
void new_vin(Context& ctx, int vehicle);

struct LabourFromTools {
    QString model_type;
    int vehicle = 0;
    int order = 0;
    Decimal discount;
    Decimal buyers_discount;
    QString rate_code;
    /// `glob_qy`: the bus dealer's tool.
    bool bus_variant = false;
};
/// Takes labour times from the workshop information tool into an order.
void ewis_asra(Context& ctx, const LabourFromTools& order);

struct PartsFromTools {
    /// The calling program: this one's "VUK" takes the VIN from the vehicle card, any other the VIN handed over.
    QString system = "VUK";
    int vehicle = 0;
    int order = 0;
    QString price_kind;
    Decimal discount;
    Decimal buyers_discount;
    QString order_type;
    QString vin;
    int station = 1;
    /// The open list of lines of the warehouse program's document that called: its parts order "ZMO" or its invoice
    /// "FV" takes the parts there instead of order lines. Null while that document has no list open.
    std::vector<dealer::HandedPart>* impt = nullptr;
};
/// Takes parts from the parts catalogue into an order, and reserves them.
void ewis_epc(Context& ctx, const PartsFromTools& order);

/// An operation of the car maker's labour-time catalogue.
struct MakerOperation {
    QString kod;
    QString opis;
    Decimal czas;
    /// Of the time line within its operation, from 0.
    int licznik = 0;
};
/// Picks one of a construction group's operations; the code that it gives is the full one of eight characters.
std::optional<MakerOperation> dod_usl_mb(Context& ctx, const QString& group, const QString& model,
                                         const std::vector<MakerOperation>& operations);
/// The model codes that stand in for others in that catalogue.
void bm_def(Context& ctx);

}  // namespace vuk::screens
