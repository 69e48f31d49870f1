// The maker's service packages: an offer file names one for a vehicle, and it goes onto the order at its one price.
#pragma once

#include "lib/warehouse.h"
#include "orders/rules/order.h"
#include "schema/hox/cennik.h"

namespace vuk::orders {

struct PackageOffer {
    struct Part {
        hox::Cennik item;
        Decimal quantity;
    };

    QString number;
    /// Of the variant that fits the vehicle.
    QString name;
    Decimal net_price;
    /// The first of its labour operations.
    QString operation;
    std::vector<Part> parts;
    /// False when a part is in neither price list.
    bool available = true;
    /// The number, the price and the contents, for the adviser to read.
    QString text;
};

/// The number of the current slot's store; one outside 1-99 counts as 1.
int package_store_number(const Context& ctx);
/// The current slot's store.
Store package_store(const Context& ctx);

/// Reads the vehicle's first offer file and deletes it, whatever follows: it would hide the later ones. Parts that only
/// the external price list knows are added to the warehouse. A Refusal when there is no offer, or none for the model.
PackageOffer take_package_offer(Context& ctx, const Store& store, const QString& vin);

/// Writes one collective line with the price, and a hidden line that reserves nothing for each part.
void add_offered_package(Context& ctx, const Store& store, OrderKey order, const PackageOffer& offer, int mechanic);

}  // namespace vuk::orders
