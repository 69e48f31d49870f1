/*
 * Values an order's labour and parts for its sales document, following the terms chosen for the
 * closing. Labour is priced from hourly rates and parts from the price list of their store, or
 * from their purchase price on unpaid kinds with a markup. Both end up in one list sorted by line
 * number, which the totals then add up. Listing only reads; writing the part prices back to the
 * reservations is a separate step that takes the finished list.
 */
#include "orders/rules/closing_lines.h"

#include <algorithm>

#include "hox/rules/line_stores.h"
#include "hox/rules/price_list.h"
#include "lib/prices.h"
#include "platform/base/text.h"

namespace vuk::orders {

namespace {

bool is_unpaid_kind(const ClosingTerms& terms) {
    return terms.kind == DocumentKind::Warranty || terms.kind == DocumentKind::InternalFree;
}

bool is_outside_vat(const ClosingTerms& terms) { return is_unpaid_kind(terms) || terms.reverse_charge; }

// A negative discount is a markup: 100 with 20 percent gives 120.
Decimal marked_up(Decimal price, Decimal percent) { return discounted(price, -percent); }

void price_labour(const Context& ctx, const Zlecenia& order, const ClosingTerms& terms, OrderLine& line) {
    if (line.typ_rek == LineSource::Operation) {
        line.kod_prod = line.kod;
    } else if (is_blank(line.oper_mb)) {
        // Only `kod` gets the kind word here; `kod_prod` stays as the line brought it.
        line.kod = kind_word(line.typ_oper, ctx.settings.std_.std_usl_obc, "płatność-upust");
    } else {
        line.kod = line.kod_prod = framed_code(line.oper_mb);
    }
    // Being outside VAT comes before the zero rate, so a reverse-charge sale to a zero-rated buyer
    // is still `NotSubject`.
    line.vat = is_outside_vat(terms) ? VatCode::NotSubject : terms.zero_rated ? 0 : ctx.glob_vat_a;
    value_labour_for_sale(line, hourly_rate(ctx, line.stawka, order.typ_cen));
    value_mechanic_pay(line, ctx.settings.wskc.rate(line.stawka_m));
}

/// A price below the ordinary minimum is marked, and raised to the minimum that this user's rights allow.
void hold_minimum_price(const Context& ctx, const hox::Cennik& item, OrderLine& line) {
    const DefSettings& margins = ctx.settings.def;
    // The item's own margin can raise a minimum but not lower it, and it is applied again to the
    // minimum of each right.
    const auto with_own_margin = [&](Decimal minimum) {
        return item.marza_2 > 0 ? std::max(minimum, marked_up(line.cenaz, item.marza_2)) : minimum;
    };
    Decimal minimum = with_own_margin(hox::is_free_of_minimum(item) ? 0 : marked_up(line.cenaz, margins.def_mrs));
    // With a purchase price of 100, `def_mrs` 20, `def_mrg` 5 and no margin of the item's own, a
    // price of 103 is below 120. A user with the Warranty right gets it raised to 105. A price of
    // 110 would stay, but would be marked all the same.
    if (line.cenar >= minimum) return;

    // Warranty is asked first, so a user with both rights gets `def_mrg`.
    if (ctx.user.has(Right::Warranty)) {
        line.status = "min-G";
        minimum = with_own_margin(marked_up(line.cenaz, margins.def_mrg));
    } else if (ctx.user.has(Right::Dispatcher)) {
        line.status = "min-D";
        minimum = with_own_margin(marked_up(line.cenaz, margins.def_mrd));
    } else {
        line.status = "min";
    }
    line.cenar = std::max(line.cenar, minimum);
}

/// A bus dealer claims a warranty part at its purchase price in the maker's currency.
void take_currency_price(const Context& ctx, const Warehouse& warehouse, OrderLine& line) {
    const std::optional<hox::CenyDew> prices = currency_prices(warehouse, line.indeks);
    // Without a currency price or a rate, the marked-up purchase price set by the caller stands.
    if (!prices || prices->cenat.is_zero()) return;
    const Decimal rate = ask_krs(warehouse, prices->waluta, ctx.today()).rate;
    if (rate.is_zero()) return;
    line.cenas = (line.cenar * rate).round(2);
    line.cenar = (prices->cenat * rate).round(2);
}

OrderLine priced_part(const Context& ctx, const ClosingTerms& terms, hox::LineStores& stores, const Rezerw& row) {
    const hox::Cennik item = stores.item_of(row);
    OrderLine line = order_line(row);
    line.kod = line.kod_prod = item.kod_prod;
    line.opis_1 = item.nazwa;
    line.jedn_miary = item.jedn_miary;
    // This has to come before `discount()` is read for the sale price below.
    if (hox::is_price_locked(item)) line.rabat = line.rabat_dod = 0;
    if (terms.parts_as_cost) line.stat_sp = SaleMark::Cost;
    line.vat = is_outside_vat(terms) ? VatCode::NotSubject : hox::sale_vat(ctx, item, terms.zero_rated);

    const bool bus_dealer = ctx.flags().test_qy();
    // A markup of 0 is still a markup and gives the bare purchase price. Only an absent one leads
    // to the retail price.
    if (is_unpaid_kind(terms) && terms.purchase_markup) {
        line.cenar = marked_up(line.cenaz, *terms.purchase_markup);
        if (bus_dealer && terms.kind == DocumentKind::Warranty)
            take_currency_price(ctx, stores.warehouse_of(row), line);
    } else {
        line.cenar = hox::sale_price(item, line.cenas, line.discount());
        if (terms.minimum_price && !bus_dealer) hold_minimum_price(ctx, item, line);
    }
    // A cost keeps its `cenar` but has no value, so `stat_sp` must be settled before this.
    line.wartosc = line.is_cost() ? Decimal() : line_value(line.ilosc, line.cenar);
    return line;
}

}  // namespace

OrderLines closing_lines(const Context& ctx, const Zlecenia& order, const ClosingTerms& terms) {
    OrderLines lines = labour_lines(ctx, order);
    for (OrderLine& line : lines) price_labour(ctx, order, terms, line);

    hox::LineStores stores(ctx);
    for (const Rezerw& row : parts_of(ctx, order).all())
        if (row.magazyn != 0 && row.magazyn <= last_store_number) lines.push_back(priced_part(ctx, terms, stores, row));

    // Stable, so that labour stays ahead of a part with the same number.
    std::ranges::stable_sort(lines, {}, &OrderLine::licz_porz);
    return lines;
}

Decimal closing_value(const OrderLine& line) {
    if (line.is_hidden() || line.is_cost()) return 0;
    // With `ilosc` 5, `realizacja` 2 and a price of 10 the line adds 30. With `realizacja` 6 the
    // difference is held at 0, so the line does not turn negative.
    if (line.realizacja.is_zero()) return line.wartosc;
    return line_value(std::max(line.ilosc - line.realizacja, Decimal()), line.cenar);
}

VatTotals closing_totals(const OrderLines& lines) {
    VatTotals totals;
    for (const OrderLine& line : lines) add_line(totals, line, SideRule::ByUnit, line.vat, closing_value(line));
    return totals;
}

void store_closing_prices(Context& ctx, const Zlecenia& order, const OrderLines& lines) {
    std::map<db::RecNo, Decimal> prices;
    for (const OrderLine& line : lines)
        if (line.typ_rek == LineSource::Part) prices[line.rekord] = line.cenar;
    if (prices.empty()) return;
    ctx.write([&](db::Tx& tx) {
        // The order is read afresh inside the transaction, since it may have been closed after the
        // lines were listed.
        if (!is_open(tx.fresh(order))) return;
        tx.change_all(parts_of(ctx, order), [&](Rezerw& row) {
            // Reservations that were not listed, such as those of store 0, keep their price.
            if (prices.contains(row.recno)) row.cenar = prices.at(row.recno);
        });
    });
}

}  // namespace vuk::orders
