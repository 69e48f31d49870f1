/*
 * Works out part prices, stock texts and exchange rates from the tables of the store and the
 * warehouse. `test_cena` sets up a `Pricing` for one item and asks its steps in turn; a step that
 * does not apply returns an empty optional, and the first one with a value sets the price. A price
 * of 0 is a value as well, so it ends the search. Currency amounts pass through `ask_krs`, which
 * the steps reach by way of `in_zloty`.
 */
#include "lib/prices.h"

#include "lib/parties.h"
#include "lib/vat.h"
#include "platform/base/text.h"
#include "schema/hox/ceny_spe.h"
#include "schema/hox/oddzialy.h"
#include "schema/hox/rab_gr.h"
#include "schema/hox/tab_kur.h"

namespace vuk {

namespace {

const QString fixed_margin_status = "M";
const QString kit_mark = "Z";

// A negative percentage takes off: 80.00 with -5 gives 80 * 95 / 100 = 76.00. With 0 it just
// rounds.
Decimal plus_percent(Decimal amount, Decimal percent) { return (amount * (100 + percent) / 100).round(2); }

/// 1 to 9 for the kinds that carry a group discount, otherwise 0.
int discount_column(const QString& kind) { return kind.size() == 1 ? kind.toInt() : 0; }

// The kinds "1" to "9" start from the retail price and differ in the group discount that comes off
// it. "0" is not among them, as its column is 0.
bool is_retail(const QString& kind) {
    return kind == PriceKind::Retail || kind == "R" || kind == "N" || discount_column(kind) != 0;
}

std::optional<mag::Magazyn> stock_of(const Store& store, int index) {
    return store.table<mag::Magazyn>().match(mag::Magazyn::by::magazyn1, {index}).first();
}

// Fills just what is empty, so a second run on the same row changes nothing.
void fill_currencies(hox::CenyDew& prices) {
    if (prices.waluta_h.isEmpty()) prices.waluta_h = prices.waluta;
    if (prices.waluta_r.isEmpty()) prices.waluta_r = prices.waluta;
}

std::optional<hox::CenyDew> stored_currency_prices(const Warehouse& warehouse, int index) {
    return warehouse.table<hox::CenyDew>().match(hox::CenyDew::by::ceny_dew1, {index}).first();
}

/// The steps of one item's price. A step that does not apply gives nothing.
struct Pricing {
    // The references are not owned, so a `Pricing` must not outlive the call that made it.
    const Context& ctx;
    const Store& store;
    const hox::Cennik& item;
    const QString& kind;
    int client;

    bool wholesale() const { return kind == PriceKind::Wholesale; }

    Decimal net_or_gross(Decimal net) const { return kind == PriceKind::Gross ? gross_of(net, item.vat) : net; }

    // 10.00 at a rate of 4.5 gives 45.00. An unknown rate is 0, and so is the price then; as it is
    // still a value, no weaker rule replaces it.
    Decimal in_zloty(Decimal price, const QString& currency) const {
        return (price * ask_krs(store.warehouse, currency, ctx.today()).rate).round(2);
    }

    // A fixed margin decides whatever the kind; otherwise this step answers for the cost price
    // alone. The margin is a share of the selling price, not of the cost: a cost of 80 with a
    // margin of 20 gives 80 * 100 / 80 = 100.00.
    std::optional<Decimal> from_cost(const mag::Magazyn& stock) const {
        const bool fixed_margin = item.status_1 == fixed_margin_status;
        if (!fixed_margin && kind != PriceKind::Cost) return {};
        // With no stock `average_cost` falls back on `cenaz`; when that is zero too, `cenad` takes
        // its place.
        const Decimal cost = stock.stan.is_zero() && stock.cenaz.is_zero() ? stock.cenad : average_cost(stock);
        if (!fixed_margin) return cost.round(2);
        // No price leaves a margin of 100 %. Zero stands out on an order, where the bare cost would pass unnoticed.
        return item.marza_2 >= 100 ? Decimal() : (cost * 100 / (100 - item.marza_2)).round(2);
    }

    // Wholesale has its own price. Retail and gross share `cenas`, to which VAT is added for the
    // gross kind. Other kinds get 0.
    Decimal store_price(const mag::Magazyn& stock) const {
        if (wholesale()) return stock.cenar;
        return is_retail(kind) || kind == PriceKind::Gross ? net_or_gross(stock.cenas) : Decimal();
    }

    std::optional<Decimal> currency_price() const {
        if (ctx.flags().ignore_currency_prices()) return {};
        const auto prices = currency_prices(store.warehouse, item.indeks);
        // A row whose retail price is zero counts as having no currency prices, even when the
        // wholesale price is asked for.
        if (!prices || prices->cenar.is_zero()) return {};
        const Decimal price = wholesale() ? prices->cenah : prices->cenar;
        if (price.is_zero()) return {};
        return net_or_gross(in_zloty(price, wholesale() ? prices->waluta_h : prices->waluta_r));
    }

    // Applies to a client whose `nrz_use` says yes. A cost of 50 with `nrz_prc` 12 gives 56.00,
    // and VAT on top for the gross kind.
    std::optional<Decimal> marked_up(Decimal cost) const {
        if (client == ClientCode::None) return {};
        const auto buyer = find_client(ctx, client);
        if (!buyer || !is_yes(buyer->nrz_use)) return {};
        return net_or_gross(plus_percent(cost, buyer->nrz_prc));
    }

    std::optional<Decimal> special_price() const {
        if (client == ClientCode::None || !(wholesale() || is_retail(kind))) return {};
        const auto row = store.table<hox::CenySpe>().match(hox::CenySpe::by::ceny_spe1, {client, item.indeks}).first();
        if (!row) return {};
        const Date day = ctx.glob_dzis;
        // The row holds two periods, both including their first and last day. When the day falls
        // in both, the second one wins.
        const bool second = row->data_str2 <= day && day <= row->data_waz2;
        if (!second && !(row->data_str <= day && day <= row->data_waz)) return {};
        if (wholesale()) return in_zloty(second ? row->cenar2 : row->cenar, row->waluta_r);
        return in_zloty(second ? row->cenas2 : row->cenas, row->waluta_s);
    }

    Decimal group_discount() const {
        using hox::RabGr;
        // Kind "3" reads the third entry, `grupa_3`, so the order of this list must match the
        // kinds.
        static constexpr std::array columns{&RabGr::grupa_1, &RabGr::grupa_2, &RabGr::grupa_3,
                                            &RabGr::grupa_4, &RabGr::grupa_5, &RabGr::grupa_6,
                                            &RabGr::grupa_7, &RabGr::grupa_8, &RabGr::grupa_9};
        const int column = discount_column(kind);
        if (column == 0) return {};
        const Decimal group = Decimal::leading(substr(item.uzup, 3, 2));
        const auto row_of = [&](int code) {
            return store.table<RabGr>().match(RabGr::by::rab_gr1, {code, group}).first();
        };
        auto row = row_of(client);
        // The general row is read when the client has no row for the group. A client's row with 0
        // in this column still decides, and means no discount.
        if (!row && client != ClientCode::None) row = row_of(ClientCode::None);
        return row ? *row.*columns.at(column - 1) : Decimal();
    }
};

}  // namespace

Decimal test_cena(const Context& ctx, const Store& store, const hox::Cennik& item, const QString& kind, int client) {
    const Pricing pricing{ctx, store, item, kind, client};
    const auto stock = stock_of(store, item.indeks);
    // These prices return at once, so no discount comes off them.
    if (const auto price = stock ? pricing.from_cost(*stock) : std::nullopt) return *price;

    // The strongest rule first, so that the others need not be read.
    std::optional<Decimal> price = pricing.special_price();
    if (!price) price = pricing.marked_up(stock ? average_cost(*stock) : Decimal());
    if (!price) price = pricing.currency_price();
    if (!price) price = stock ? pricing.store_price(*stock) : Decimal();
    // The discount comes off whichever rule won, a special price included. For kind "3" with
    // `cenas` 80.00 and a `grupa_3` of 5, and no stronger rule, the result is 76.00. Without a
    // discount this call still rounds.
    return plus_percent(*price, -pricing.group_discount());
}

Decimal average_cost(const mag::Magazyn& stock) {
    // 10 units worth 125 cost 12.50 each. The test for zero prevents a division by zero; the
    // quotient is not rounded here.
    return stock.stan.is_zero() ? stock.cenaz : stock.stan_wz / stock.stan;
}

QString test_stan(const Store& store, const hox::Cennik& item) {
    const auto stock = stock_of(store, item.indeks);
    if (!stock) return "---.--";
    // Comes after the test for a missing stock row, so a kit that the store does not carry shows
    // as "---.--".
    if (item.zestaw == kit_mark) return " zestaw ";
    const auto quantity = [](Decimal number) { return transform(number, "999,999,999.99"); };
    if (stock->stan == stock->stan_dp) return quantity(stock->stan);
    // A book stock of 12 with 5 available reads "(5.00)/12.00".
    return "(" + quantity(stock->stan_dp).trimmed() + ")/" + quantity(stock->stan).trimmed();
}

QString info_odz(const Context& ctx, const Warehouse& warehouse, const QString& part_code, OwnBranch own) {
    const auto row = warehouse.table<hox::Oddzialy>().match(hox::Oddzialy::by::oddzialy1, {part_code}).first_or_blank();
    // The position in this array is the branch number that the text shows and that `own_branch()`
    // is compared with.
    const std::array stocks{row.odz_0_ks, row.odz_1_ks, row.odz_2_ks, row.odz_3_ks, row.odz_4_ks};
    QString text;
    for (int branch = 0; branch < std::ssize(stocks); ++branch) {
        if (own == OwnBranch::Skip && branch == ctx.flags().own_branch()) continue;
        if (stocks[branch] > 0) text += QString(" %1[%2]").arg(stocks[branch].text(1)).arg(branch);
    }
    return text;
}

std::optional<hox::CenyDew> currency_prices(const Warehouse& warehouse, int index) {
    auto prices = stored_currency_prices(warehouse, index);
    if (prices) fill_currencies(*prices);
    return prices;
}

QString test_dew(Context& ctx, const Warehouse& warehouse, int index, const QString& field) {
    const QString none = "   ";
    // Reads the row as stored, since `currency_prices` would hide that a currency is still empty.
    auto row = stored_currency_prices(warehouse, index);
    if (!row) return none;
    if (!row->waluta.isEmpty() && (row->waluta_h.isEmpty() || row->waluta_r.isEmpty())) {
        // Lists call this while they paint, so it must not wait for its turn to write.
        ctx.db.write_if_free([&](db::Tx& tx) { tx.change(*row, fill_currencies); });
        // The write may not have taken place, so the copy in hand is filled here for the answer
        // below.
        fill_currencies(*row);
    }
    const auto amount = [](Decimal price) { return transform(price, "99999999.99"); };
    if (field == "TR") return row->taryfa;
    if (field == "CT") return amount(row->cenat);
    if (field == "CH") return amount(row->cenah);
    if (field == "CR") return amount(row->cenar);
    if (field == "WLT") return row->waluta;
    if (field == "WLH") return row->waluta_h;
    if (field == "WLR") return row->waluta_r;
    return field == "ST" ? row->status : none;
}

bool is_home_currency(const QString& currency) {
    // After trimming, the spelling must match one of these exactly, capitals included.
    static const QStringList spellings{"", "PLN", "ZLP", "ZL", "ZL.", "ZŁ", "zł"};
    return spellings.contains(currency.trimmed());
}

ExchangeRate ask_krs(const Warehouse& warehouse, const QString& currency, Date date) {
    if (is_home_currency(currency)) return {1, {}, {}};
    // With rates of the 10th and the 13th, a question for the 12th gets that of the 10th. `last()`
    // relies on the tag putting a currency's later dates after the earlier ones.
    const auto row = warehouse.table<hox::TabKur>()
                         .match(hox::TabKur::by::tab_kur1, {currency.trimmed()})
                         .where(db::col(&hox::TabKur::data) <= date)
                         .last();
    return row ? ExchangeRate{row->kurs_sr, row->tabela, row->data} : ExchangeRate{0, "nie znaleziono", {}};
}

Decimal test_det(const Context& ctx, const Store& store, int index) {
    const auto item = store.table<hox::Cennik>().match(hox::Cennik::by::cennik1, {index}).first();
    return item ? test_cena(ctx, store, *item, PriceKind::Retail) : Decimal();
}

}  // namespace vuk
