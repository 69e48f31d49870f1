/*
 * Checks how a selling price is reached from the store's row, and which rule prevails when several
 * apply: a fixed margin, a currency price, a client's mark-up, a special price or a group
 * discount. Each test starts from the same item and stock row and adds only the rows that change
 * the outcome. The rest covers exchange rates and the texts that show stock.
 */
#include "lib/prices.h"

#include "kit/site/site.h"
#include "schema/hox/ceny_spe.h"
#include "schema/hox/oddzialy.h"
#include "schema/hox/rab_gr.h"
#include "schema/hox/tab_kur.h"
#include "schema/vuk/odbiorcy.h"

namespace vuk {
namespace {

constexpr int client = 40;

/// An item of group 12 that cost 50 on average, and sells for 100 (wholesale 90).
class Prices : public test::SiteTest {
protected:
    Prices() {
        item.indeks = 7;
        item.vat = 23;
        // The group is text padded on the left; it has to meet the number 12 in the discount rows.
        item.uzup = "  12";
    }

    Decimal price(const QString& kind, int buyer = 0) { return test_cena(ctx, store(), item, kind, buyer); }

    void add_rate(const QString& currency, Date date, Decimal rate) {
        add<hox::TabKur>(
            [&](auto& row) { std::tie(row.waluta, row.data, row.kurs_sr) = std::tie(currency, date, rate); });
    }

    // The item lives only in memory, so a test may set its fields directly; the stock row is
    // stored and has to be altered through change.
    hox::Cennik item;
    mag::Magazyn stock = add<mag::Magazyn>([](auto& row) {
        row.indeks = 7;
        row.stan = row.stan_dp = 4;
        // The value 200 over 4 pieces gives the average cost of 50, deliberately different from
        // cenad, 48.
        row.stan_wz = 200;
        row.cenad = 48;
        row.cenas = 100;
        row.cenar = 90;
    });
};

TEST_F(Prices, ComeFromTheStoreByKind) {
    // Kind B adds 23% VAT, 100 × 1.23 = 123, and Z is the average cost, 200 / 4. The kinds 0 and
    // empty have no price.
    const std::pair<const char*, int> cases[] = {{"D", 100}, {"N", 100}, {"3", 100}, {"H", 90},
                                                 {"B", 123}, {"Z", 50},  {"0", 0},   {"", 0}};
    for (const auto& [kind, expected] : cases) EXPECT_EQ(price(kind), expected) << kind;

    // An exempt rate adds nothing to the gross price.
    item.vat = VatCode::Exempt;
    EXPECT_EQ(price("B"), 100);
    // With no pieces left there is no average to divide out, so Z falls back on cenad.
    change(stock, [](auto& row) { row.stan = 0; });
    EXPECT_EQ(price("Z"), 48);
    item.indeks = 8;
    EXPECT_EQ(price("D"), 0);
}

TEST_F(Prices, AFixedMarginHoldsForEveryKind) {
    item.status_1 = "M";
    item.marza_2 = 30;
    // The margin is a share of the price, not of the cost: 50 / (1 - 0.30) = 71.43. Kind B gets
    // the same figure, without VAT on top.
    for (const char* kind : {"D", "B", "Z", "1"}) EXPECT_EQ(price(kind), 71.43_d) << kind;
    // A margin of 100% would divide by zero, and the answer is 0.
    item.marza_2 = 100;
    EXPECT_EQ(price("D"), 0);
}

TEST_F(Prices, ACurrencyPriceReplacesTheStores) {
    const auto row = add<hox::CenyDew>([](auto& prices) {
        prices.indeks = 7;
        prices.waluta = "EUR";
        prices.cenar = 10.005_d;
    });
    EXPECT_EQ(price("D"), 0) << "no rate is known";
    add_rate("EUR", ctx.today() - 1, 4.3_d);
    // The unrounded price is converted, 10.005 × 4.3 = 43.0215, and rounded to 43.02. VAT is then
    // added to the rounded figure: 43.02 × 1.23 = 52.91, where the unrounded one would give 52.92.
    EXPECT_EQ(price("D"), 43.02_d);
    EXPECT_EQ(price("B"), 52.91_d);
    EXPECT_EQ(price("H"), 90) << "there is no wholesale price in euros";
    // With this flag set the currency price is passed over and the store's price returns.
    set_flag(63);
    EXPECT_EQ(price("D"), 100);

    // The prices above left waluta_r empty in the stored row; asking for WLH is what fills it.
    EXPECT_EQ(fresh(row).waluta_r, "");
    EXPECT_EQ(test_dew(ctx, store().warehouse, 7, "WLH"), "EUR");
    EXPECT_EQ(fresh(row).waluta_r, "EUR");
    EXPECT_EQ(test_dew(ctx, store().warehouse, 7, "CR"), "      10.01");
    EXPECT_EQ(test_dew(ctx, store().warehouse, 8, "CR"), "   ");
}

TEST_F(Prices, ASpecialPriceBeatsTheClientsMarkUp) {
    add<Odbiorcy>([](auto& row) {
        row.kod = client;
        row.nrz_use = "T";
        row.nrz_prc = 10;
    });
    // The mark-up is laid on the average cost, 50 × 1.10, not on the selling price of 100.
    EXPECT_EQ(price("D", client), 55);

    const Date day = ctx.today();
    add<hox::CenySpe>([&](auto& row) {
        row.kontrahent = client;
        row.indeks = 7;
        row.waluta_s = "ZL.";
        std::tie(row.data_str, row.data_waz, row.cenas, row.cenar) = std::tuple(day, day + 5, 80, 70);
        // The second period starts on the day the first one ends, so day + 5 lies in both.
        std::tie(row.data_str2, row.data_waz2, row.cenas2) = std::tuple(day + 5, day + 6, 60);
    });
    EXPECT_EQ(price("H", client), 70);
    // Kind B does not take the special price of 80: it stays at the marked-up 55 × 1.23 = 67.65.
    EXPECT_EQ(price("B", client), 67.65_d);
    EXPECT_EQ(price("D", client + 1), 100);
    // Both ends of a period count. On day 5 the second period wins with 60, day 6 is its last, and
    // on day 7 the mark-up price is back.
    for (const auto& [days, expected] : {std::pair{-1, 55}, {0, 80}, {5, 60}, {6, 60}, {7, 55}}) {
        ctx.glob_dzis = day + days;
        EXPECT_EQ(price("D", client), expected) << days;
    }
}

TEST_F(Prices, TheGroupDiscountIsTheClientsOrElseTheGeneralOne) {
    // Contractor 0 holds the general discount for everybody without a row of his own.
    for (const auto& [code, percent] : {std::pair{0, 5_d}, {client, 12.345_d}}) {
        hox::RabGr row;
        row.kontrahent = code;
        row.indeks = 12;
        row.grupa_3 = percent;
        insert(row);
    }
    // The client's own discount replaces the general 5% and is not added to it: 100 × (1 -
    // 0.12345) = 87.655, rounded up to 87.66.
    EXPECT_EQ(price("3", client), 87.66_d);
    EXPECT_EQ(price("3", client + 1), 95);
    // Only grupa_3 is filled, so no other kind gets a discount.
    EXPECT_EQ(price("2", client), 100);
    EXPECT_EQ(price("D", client), 100);
}

TEST_F(Prices, TheRateIsTheLatestUpToTheDay) {
    // The later rate is stored first, so taking the first or the last row inserted would not do.
    add_rate("EUR", {2026, 1, 7}, 4.7_d);
    add_rate("EUR", {2026, 1, 3}, 4.3_d);
    add_rate("CHF", {2026, 1, 1}, 5);
    const auto on = [&](const char* currency, int day) { return ask_krs(store().warehouse, currency, {2026, 1, day}); };
    EXPECT_EQ(on("EUR", 5).rate, 4.3_d);
    EXPECT_EQ(on("EUR", 5).date, Date(2026, 1, 3));
    EXPECT_EQ(on("EUR", 7).rate, 4.7_d);
    // No rate is known yet on that day, which gives 0. The home currency is 1 without any row,
    // even with blanks around its name.
    EXPECT_EQ(on("EUR", 2).rate, 0);
    EXPECT_EQ(on(" PLN ", 2).rate, 1);
}

TEST_F(Prices, StockTexts) {
    EXPECT_EQ(test_stan(store(), item), "          4.00");
    // Once stan differs from stan_dp, which is still 4, both are shown, with stan_dp in brackets.
    change(stock, [](auto& row) { row.stan = 1234.5_d; });
    EXPECT_EQ(test_stan(store(), item), "(4.00)/1,234.50");
    item.zestaw = "Z";
    EXPECT_EQ(test_stan(store(), item), " zestaw ");
    // A missing stock row outranks the mark of a kit, which is still set on the item.
    item.indeks = 8;
    EXPECT_EQ(test_stan(store(), item), "---.--");

    add<hox::Oddzialy>([](auto& row) {
        row.kod_prod = "A1";
        row.odz_0_ks = 2;
        row.odz_3_ks = 12.5_d;
    });
    // Branch 0 appears only when the own branch is asked for, and branches without a quantity are
    // left out.
    EXPECT_EQ(info_odz(ctx, store().warehouse, "A1", OwnBranch::List), " 2.0[0] 12.5[3]");
    EXPECT_EQ(info_odz(ctx, store().warehouse, "A1"), " 12.5[3]");
}

}  // namespace
}  // namespace vuk
