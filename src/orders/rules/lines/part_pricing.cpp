/*
 * Keeps the list price, discounts, net and gross sale price of one parts line in step while it is
 * edited. Looking up an item starts afresh from the price lists and the stock; loading a stored
 * line then lays its own prices and discounts over that. The two must run in this order, because
 * the lookup clears the prices and sets the VAT rate from which loading works out the gross. The
 * setters recalculate whatever depends on the changed value, and the result is finally copied into
 * the line to be stored.
 */
#include "orders/rules/lines/part_pricing.h"

#include "hox/rules/price_kinds.h"
#include "hox/rules/price_list.h"
#include "hox/rules/stock.h"
#include "lib/prices.h"
#include "orders/rules/lines/discount_cap.h"

namespace vuk::orders {

namespace {

constexpr int bus_dealer_cap = 99;

}  // namespace

// A price kind that is not one of the sale kinds falls back to retail. The cap is fixed here for
// the life of the object.
PartPricing::PartPricing(const Context& ctx, const PartsLineRequest& request)
    : basic_discount(request.discount),
      vat(ctx.glob_vat_a),
      ctx_(ctx),
      buyer_(request.buyer),
      price_kind_(hox::sale_price_kinds().contains(request.price_kind) ? request.price_kind : PriceKind::Retail),
      cap_(is_bus_dealer() ? Decimal(bus_dealer_cap)
                           : extra_discount_cap(request.buyers_discount, ctx.user.has_rabat_t, request.discount)) {}

QString PartPricing::note() const {
    if (!is_bus_dealer()) return cap_caption(cap_);
    return price_day_ ? "cena z dnia: " + price_day_->text() : QString();
}

// The basic discount and the lowest list price are left as they are, so they outlast a change of
// item.
void PartPricing::clear() {
    list = list_gross = extra_discount = sale = sale_gross = cost = minimum = 0;
    vat = ctx_.glob_vat_a;
    price_typed_ = false;
    price_day_.reset();
}

// The user's rights are tested in order and the first that fits sets the margin. Only users with
// neither right are spared it for an item free of a minimum. The item's own margin can raise the
// result but not lower it.
Decimal PartPricing::minimum_for(const hox::Cennik& item) const {
    // A negative discount is a surcharge: a cost of 100 with a margin of 10 gives 110.
    const auto with_margin = [&](Decimal percent) { return discounted(cost, -percent); };
    const DefSettings& margins = ctx_.settings.def;
    Decimal least;
    if (ctx_.user.has(Right::Warranty)) {
        least = with_margin(margins.def_mrg);
    } else if (ctx_.user.has(Right::Dispatcher)) {
        least = with_margin(margins.def_mrd);
    } else if (!hox::is_free_of_minimum(item)) {
        least = with_margin(margins.def_mrs);
    }
    return item.marza_2 > 0 ? std::max(least, with_margin(item.marza_2)) : least;
}

void PartPricing::look_up(const Store& store, const hox::Cennik& item, const std::optional<mag::Magazyn>& stock) {
    clear();
    vat = item.vat;
    // Without a stock row the cost and the minimum stay at the zero set by clear.
    if (stock) {
        cost = std::max(hox::unit_cost(*stock, hox::CostRule::Issue), Decimal());
        minimum = minimum_for(item);
    }
    const Decimal retail = test_cena(ctx_, store, item, PriceKind::Retail, buyer_);
    list = retail;
    sale = discounted(test_cena(ctx_, store, item, price_kind_, buyer_), basic_discount);
    if (const auto foreign = is_bus_dealer() ? currency_prices(store.warehouse, item.indeks) : std::nullopt) {
        list = foreign->cenar;
        sale = foreign->cenat;
        price_day_ = foreign->time_upd.empty() ? foreign->time_rej : foreign->time_upd;
    }
    // Without a retail price no percentage can be worked out, so the extra discount cancels the
    // basic one: 10 and -10 make 0.
    extra_discount = retail > 0 ? extra_discount_between(retail, sale, basic_discount) : -basic_discount;
    list_gross = gross_of(list, vat);
    sale_gross = gross_of(sale, vat);
}

void PartPricing::load(const Rezerw& line) {
    // The stored list price also becomes the floor below which set_list will not go.
    list = lowest_list_ = line.cenas;
    basic_discount = line.rabat;
    extra_discount = line.rabat_dod;
    sale = line.cenar;
    sale_gross = gross_of(sale, vat);
}

void PartPricing::set_list(Decimal price) { list = std::max(price, lowest_list_); }

void PartPricing::set_extra_discount(Decimal percent) {
    extra_discount = std::min(percent, cap_);
    // The two discounts are added, not applied in turn: a list price of 200 with 10 and 5 percent
    // gives 170.
    sale = discounted(list, basic_discount + extra_discount);
    sale_gross = gross_of(sale, vat);
}

void PartPricing::set_sale(Decimal price) {
    price_typed_ = true;
    sale = price;
    sale_gross = gross_of(sale, vat);
    // With a list price of zero there is nothing to take a percentage of, so the extra discount
    // keeps its value.
    if (!list.is_zero()) extra_discount = extra_discount_between(list, sale, basic_discount);
}

void PartPricing::set_sale_gross(Decimal price) {
    set_sale(net_of(price, vat));
    // Converting to net and back may differ by rounding, so the gross price is put back as typed.
    sale_gross = price;
}

// A typed sale price can push the extra discount over the cap, as set_sale does not limit it. The
// line is returned to the list price before the Refusal is thrown, so the caller is left with
// consistent values.
void PartPricing::enforce_cap() {
    if (extra_discount <= cap_) return;
    set_sale(list);
    // Set directly because set_sale leaves the discount alone when the list price is zero.
    extra_discount = -basic_discount;
    throw Refusal("Udzielany rabat nie może przekraczać wartości przypisanej do Twojego loginu...", "Nic z tego...",
                  4s);
}

void PartPricing::put_into(Rezerw& line) const {
    const Decimal percent_paid = 100 - basic_discount - extra_discount;
    // A missing list price is worked back from the sale price: 90 with 10 percent off gives 100.
    // When the discounts reach 100 percent the division is impossible, so the sale price itself is
    // stored.
    line.cenas = !list.is_zero() ? list : percent_paid > 0 ? sale / percent_paid * 100 : sale;
    line.cenar = sale;
    line.rabat = basic_discount;
    line.rabat_dod = extra_discount;
}

}  // namespace vuk::orders
