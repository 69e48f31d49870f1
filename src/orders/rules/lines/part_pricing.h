// The prices of a parts line while it is being entered: net, of one unit.
#pragma once

#include "lib/warehouse.h"
#include "orders/rules/lines/line_requests.h"
#include "schema/hox/cennik.h"
#include "schema/mag/magazyn.h"

namespace vuk::orders {

/// Its values are there to be read. One that has a setter is changed only through it.
class PartPricing {
public:
    PartPricing(const Context& ctx, const PartsLineRequest& request);

    Decimal list, list_gross;
    Decimal basic_discount, extra_discount;
    Decimal sale, sale_gross;
    Decimal cost, minimum;
    int vat;

    /// The bus dealer has neither a real cap nor a minimum price.
    bool is_bus_dealer() const { return ctx_.flags().test_qy(); }
    Decimal cap() const { return cap_; }
    /// The cap, or for the bus dealer the day of the price.
    QString note() const;
    bool is_below_minimum() const { return !is_bus_dealer() && sale < minimum; }

    void clear();
    /// The buyer's prices. A price kind that is cheaper than retail shows as further discount, whatever the cap.
    void look_up(const Store& store, const hox::Cennik& item, const std::optional<mag::Magazyn>& stock);
    /// After the look-up: the prices that the line was saved with.
    void load(const Rezerw& line);

    /// A corrected line's list price cannot be lowered.
    void set_list(Decimal price);
    void set_extra_discount(Decimal percent);
    void set_sale(Decimal price);
    void set_sale_gross(Decimal price);
    bool price_typed() const { return price_typed_; }
    /// A sale price that means too much discount becomes the list price, with a Refusal.
    void enforce_cap();

    /// A missing list price is worked out from the sale price.
    void put_into(Rezerw& line) const;

private:
    Decimal minimum_for(const hox::Cennik& item) const;

    const Context& ctx_;
    int buyer_;
    QString price_kind_;
    Decimal cap_;
    Decimal lowest_list_;
    bool price_typed_ = false;
    std::optional<DateTime> price_day_;
};

}  // namespace vuk::orders
