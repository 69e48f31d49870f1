/*
 * Checks how the labour and parts rows of an order become valued lines for the editor, the closing
 * sale, the print, the summary and the vehicle history. The tests store rows, goods and settings,
 * run the rules on them and compare values, discounts, VAT and what is left in the tables. The
 * editor path first writes discounts and prices into the rows and then lists them, while
 * closing_lines values in memory and a separate call stores its prices.
 */
#include "kit/site/order_site.h"
#include "orders/rules/closing_lines.h"
#include "orders/rules/editor/line_commands.h"
#include "orders/rules/editor_lines.h"
#include "orders/rules/lines/vehicle_history.h"
#include "orders/rules/shown_lines.h"
#include "schema/hox/ceny_dew.h"
#include "schema/hox/tab_kur.h"
#include "schema/vuk/lista_zl.h"
#include "schema/vuk/nis_par.h"
#include "schema/vuk/spady.h"

namespace vuk::orders {
namespace {

using Amounts = std::vector<Decimal>;

// With std::invoke, get can be a field such as &OrderLine::vat or a free function such as
// billed_value. The amounts keep the order of the lines, so a comparison checks that order too.
template <class Get>
Amounts each(const OrderLines& lines, Get get) {
    Amounts amounts;
    for (const OrderLine& line : lines) amounts.push_back(std::invoke(get, line));
    return amounts;
}

/// Rate "0" is 100 zł and rate "1" 150 zł.
class OrderLinesTest : public test::OrderTest {
public:
    OrderLinesTest() {
        ctx.settings.wskc.wskc_[0] = 100;
        ctx.settings.wskc.wskc_[1] = 150;
    }

    // Adds the catalogue row as well as the order's own row. The two are joined by kod, for which
    // the description itself serves.
    ZlecOp add_operation(const QString& description, Decimal hours) {
        add<Operacje>([&](Operacje& row) { row.kod = row.opis_1 = description; });
        return add<ZlecOp>([&](ZlecOp& row) {
            std::tie(row.pozycja, row.zlecenie) = std::tie(order.pozycja, order.zlecenie);
            std::tie(row.kod, row.jednostki, row.jedn_miary) = std::tuple(description, hours, "rbg");
        });
    }
    // Leaves cenar unset, as the selling price is what the rules are expected to work out from the
    // list price, discount and cost.
    Rezerw add_priced_part(int index, Decimal quantity, Decimal list_price, Decimal discount = 0, Decimal cost = 0) {
        return add_part(index, quantity, [&](Rezerw& row) {
            std::tie(row.cenas, row.rabat_dod, row.cenaz) = std::tie(list_price, discount, cost);
        });
    }
};

// Holds one set of terms that a test alters between calls, so later checks build on earlier
// changes. The header gives 10 % and loyalty 20 %, alike for labour and goods.
class EditorLines : public OrderLinesTest {
public:
    EditorTerms terms{.order = order,
                      .labour_discount = 10,
                      .loyalty_labour_discount = 20,
                      .goods_discount = 10,
                      .loyalty_goods_discount = 20};

    // Repricing has to come first, since listing shows the discounts that are stored in the rows.
    LineList labour() {
        reprice_labour(ctx, terms);
        return list_labour(ctx, terms);
    }
    LineList parts() {
        reprice_parts(ctx, terms);
        return list_parts(ctx, terms);
    }
};

TEST_F(EditorLines, HeaderDiscountReachesLabourOnly) {
    // The text is matched without its outer blanks and regardless of case, so it finds "WYMIANA
    // OLEJU", which then gets the loyalty 20 %.
    ctx.settings.loj.loj_tekst[2] = " olej ";
    terms.loyalty = true;
    add_operation("WYMIANA OLEJU", 1);
    const ZlecDod plain =
        add_labour("rbg", 1, [](ZlecDod& row) { std::tie(row.rabat, row.rabat_dod) = std::tuple(50, 5); });
    add_labour("###", 200,
               [](ZlecDod& row) { std::tie(row.typ_oper, row.rabat, row.ext_op) = std::tuple("O", 3, "T"); });
    add_labour("KOR", -50, [](ZlecDod& row) { row.rabat_dod = 5; });
    add_labour("###", 300, [](ZlecDod& row) { row.stat_hd = "ZB"; });
    add_labour("rbg", 7, [](ZlecDod& row) { row.stat_hd = "HD"; });

    // Listing alone must not write: rabat is still 50 here, and the header's 10 replaces it only
    // in the labour() call below.
    list_labour(ctx, terms);
    EXPECT_EQ(fresh(plain).rabat, 50);

    const LineList list = labour();
    // In order: 100 less 20 %, 100 less 10 + 5 %, 200 less its own 3 %, the correction of -50
    // without its discount, 300 without a discount, and the "HD" row at 0 in spite of its 7 hours.
    EXPECT_EQ(each(list.lines, billed_value), (Amounts{80, 85, 194, -50, 300, 0}));
    EXPECT_EQ(each(list.lines, &OrderLine::discount), (Amounts{20, 15, 3, 0, 0, 10}));
    EXPECT_EQ(std::tuple(list.net(), list.totals.gross(), list.awaiting), std::tuple(609, 749.07_d, 194));
    EXPECT_EQ(list.lines[2].kod, "usługa obca");
}

TEST_F(EditorLines, RateComesFromTheLineThenTheOrderAndCanLimitTheDiscount) {
    ctx.glob_st_k = "2";
    for (const char* code : {"0", "1", "?"}) add_labour("rbg", 1, [&](ZlecDod& row) { row.stawka = code; });
    // The unlisted code "?" falls back to rate "0" as long as the terms name no rate; below it
    // follows the terms to rate "1".
    EXPECT_EQ(each(labour().lines, &OrderLine::wartosc), (Amounts{100, 150, 100}));
    terms.rate_code = "1";
    set_flag(64, "10");
    // With flag 64 at "10" the header's 10 % reaches the line at rate "0", where 100 becomes 90,
    // but not the lines at rate "1".
    EXPECT_EQ(each(labour().lines, billed_value), (Amounts{90, 150, 150}));
}

TEST_F(EditorLines, RoundTheLineWhileTheSaleRoundsThePrice) {
    add_labour("mag", 10, [](ZlecDod& row) { row.wskaznik = 0.35_d; });
    // The line is rounded as a whole: 10 × 0.35 less 10 % is 3.15. This call also stores the
    // discount in the row, where the closing below finds it, as its empty terms bring none.
    EXPECT_EQ(labour().net(), 3.15_d);
    // The sale rounds the unit price first: 0.315 becomes 0.32, and ten of them make 3.20.
    EXPECT_EQ(closing_totals(closing_lines(ctx, order, {})).net(), 3.20_d);
}

TEST_F(EditorLines, PartsFollowThePriceListAndTheHeader) {
    terms.loyalty = true;
    add<NisPar>([](NisPar& row) { row.partnr = "A5"; });
    add_goods({.index = 1, .retail = 33.33_d, .vat = 22});
    add_goods({.index = 2, .retail = 50, .vat = 7, .status = "V"});
    add_goods({.index = 3, .vat = 5});
    add_goods({.index = 4, .retail = 10});
    add_goods({.index = 5, .retail = 10, .vat = -1});
    const Rezerw unnamed = add_priced_part(1, 3, 1, 5);
    const Rezerw locked = add_priced_part(2, 1, 1, 5);
    // Goods 3 have no retail price, so the row's own list price holds: 20 less 10 % is 18, and the
    // quantity of -1 makes it -18.
    add_priced_part(3, -1, 20);
    add_part(4, 1, [](Rezerw& row) { row.stat_sp = "K"; });
    add_part(5, 1, [](Rezerw& row) { row.kod_prod = "A5"; });
    add_part(6, 1, [](Rezerw& row) { row.cenar = 7; });
    const Rezerw storeless = add_part(1, 1, [](Rezerw& row) { row.magazyn = 0; });

    const LineList list = parts();
    // 33.33 less 15 % is 28.33, times 3. Status "V" blocks both discounts, "K" makes the value 0,
    // the loyalty part A5 gets 20 % off 10, and part 6, which has no goods, keeps its 7.
    EXPECT_EQ(each(list.lines, billed_value), (Amounts{84.99_d, 50, -18, 0, 8, 7}));
    // VAT 22 and 7 on the goods come out as 23 and 8, while 5 and -1 pass unchanged.
    EXPECT_EQ(each(list.lines, &OrderLine::vat), (Amounts{23, 8, 5, 23, -1, 0}));
    // 19.55 + 4.00 - 0.90: by the standing ruling, 5 % VAT is taxed at 5 % and not at the standard rate.
    EXPECT_EQ(list.totals.vat(), 22.65_d);
    EXPECT_EQ(std::tuple(list.lines[1].stat_sp, fresh(locked).stat_sp), std::tuple("R", ""));
    EXPECT_EQ(fresh(unnamed).nazwa, test::part_name(1));
    EXPECT_TRUE(fresh(storeless).deleted);

    terms.order_type = "G";
    // Type "G" gathers all the lines, 131.99 in sum, under one VAT code in the totals, while the
    // lines keep their own rates.
    EXPECT_EQ(parts().totals.row(VatCode::NotSubject).gross(), 131.99_d);
    EXPECT_EQ(parts().lines[0].vat, 23);
    terms.order_type = "P";
    terms.zero_rated = true;
    EXPECT_EQ(parts().totals.row(0).gross(), 131.99_d);
}

TEST_F(EditorLines, EachPartIsPricedFromItsOwnWarehouse) {
    add_second_warehouse();
    add_goods({.index = 1, .retail = 10});
    add_goods({.index = 1, .retail = 70, .vat = 8}, 2);
    add_part(1, 1);
    add_part(1, 1, [](Rezerw& row) { row.system = 2; });
    // No warehouse matches 9, so the editor reports the part as a problem, leaves it off the list
    // and does not touch its price. closing_lines still returns it, with VAT 23.
    const Rezerw lost = add_part(1, 1, [](Rezerw& row) { std::tie(row.magazyn, row.cenar) = std::tuple(9, 5); });

    const LineList list = parts();
    EXPECT_EQ(each(list.lines, &OrderLine::cenar), (Amounts{9, 63}));
    EXPECT_THAT(list.problems, testing::ElementsAre(testing::Field(&Message::title, test::HasText("magazyn:  9"))));
    EXPECT_EQ(fresh(lost).cenar, 5);
    EXPECT_EQ(each(closing_lines(ctx, order, {}), &OrderLine::vat), (Amounts{23, 8, 23}));
}

TEST_F(EditorLines, NeedTheCurrentStore) {
    EXPECT_EQ(test::refusal_of([&] { check_editor_store(ctx); }), "");
    ctx.settings.hox.hox_m[1] = 9;
    EXPECT_EQ(test::refusal_of([&] { check_editor_store(ctx); }), "Uruchom ponownie edycję zlecenia...");
    ctx.settings.hox.hox_p[1].clear();
    // hox_m[1] still holds 9, yet the message differs, so an empty hox_p[1] takes precedence.
    EXPECT_EQ(test::refusal_of([&] { check_editor_store(ctx); }), "Uruchom program ponownie...");
}

using ClosingLines = OrderLinesTest;

TEST_F(ClosingLines, MinimumPriceDependsOnTheItemAndTheUser) {
    // At cost 95 the floor is 99.75 with right S (5 % over cost), 96.90 with D (2 %) and 95.95
    // with G (1 %); an own margin of 10 % makes it 104.50. A list price of 110 gives 99, above D's
    // floor, but it is still marked because it lies under 99.75. Status "B" has no floor, while
    // "V" takes no discount but keeps the floor.
    const struct {
        const char *rights, *item_status;
        Decimal own_margin, list_price, price;
        const char* status;
    } cases[] = {
        {"S", "", 0, 100, 99.75_d, "min"},
        {"SD", "", 0, 100, 96.90_d, "min-D"},
        {"DG", "", 0, 100, 95.95_d, "min-G"},
        {"SD", "", 0, 110, 99, "min-D"},
        {"S", "", 0, 120, 108, ""},
        {"S", "B", 0, 100, 90, ""},
        {"G", "P", 10, 100, 104.50_d, "min-G"},
        {"S", "V", 0, 100, 100, ""},
        {"S", "V", 0, 96, 99.75_d, "min"},
    };
    ctx.settings.def.def_mrg = 1;
    // Each case gets its own goods and line, so back() is the line just added. The rights must be
    // set before pricing, as they decide the floor.
    for (int index = 0; const auto& c : cases) {
        set_rights(c.rights);
        add_goods({.index = ++index, .status = c.item_status, .own_margin = c.own_margin});
        add_priced_part(index, 1, c.list_price, 10, 95);
        const OrderLine line = closing_lines(ctx, order, {}).back();
        EXPECT_EQ(std::tie(line.cenar, line.status), std::tie(c.price, c.status)) << index;
    }
    EXPECT_EQ(closing_lines(ctx, order, {.minimum_price = false}).front().cenar, 90);
}

TEST_F(ClosingLines, TermsDecideVatAndPriceBasis) {
    add_labour("rbg", 1);
    add_goods({.index = 1, .vat = 5});
    add_priced_part(1, 2, 50, 0, 20);
    // Labour of 100 at 23 % and parts of 2 × 50 at 5 % give net 200 and VAT 28. Taken as cost, the
    // parts drop out of the net. Kind "D" values them at cost plus 10 %, 2 × 22, hence 144; the
    // same markup changes nothing for the default kind.
    const std::tuple<ClosingTerms, Decimal, Decimal> cases[] = {
        {ClosingTerms(), 200, 28},
        {{.purchase_markup = 10}, 200, 28},
        {{.zero_rated = true}, 200, 0},
        {{.reverse_charge = true}, 200, 0},
        {{.parts_as_cost = true}, 100, 23},
        {{.kind = "G"}, 200, 0},
        {{.kind = "D", .purchase_markup = 10}, 144, 0},
    };
    for (const auto& [terms, net, vat] : cases) {
        const VatTotals totals = closing_totals(closing_lines(ctx, order, terms));
        EXPECT_EQ(std::tuple(totals.net(), totals.vat()), std::tie(net, vat));
    }

    set_flag(17);
    add<hox::CenyDew>([](auto& row) { std::tie(row.indeks, row.cenat, row.waluta) = std::tuple(1, 6, "EUR"); });
    const ClosingTerms warranty{.kind = "G", .purchase_markup = 10};
    // The EUR price has no exchange rate yet, so the part falls back to cost plus markup: 20 ×
    // 1.10 = 22.
    EXPECT_EQ(closing_lines(ctx, order, warranty).back().cenar, 22);
    add<hox::TabKur>(
        [&](auto& row) { std::tie(row.waluta, row.data, row.kurs_sr) = std::tuple("EUR", ctx.today(), 4.2_d); });
    // With today's rate the price is 6 × 4.2 = 25.20, and the markup is not added to it.
    EXPECT_EQ(closing_lines(ctx, order, warranty).back().cenar, 25.20_d);
}

TEST_F(ClosingLines, CountWhatIsStillToBeSoldAndStorePricesOnlyWhenAsked) {
    add_goods({1});
    const auto part = [&](int number, Decimal quantity, Decimal realised, const char* package = "") {
        return add_part(1, quantity, [&](Rezerw& row) {
            std::tie(row.licz_porz, row.realizacja, row.stat_hd, row.cenas) = std::tuple(number, realised, package, 10);
        });
    };
    const Rezerw partly = part(1, 5, 2);
    part(2, 2, 2);
    part(4, 1, 0, "HD");
    part(5, -1, 0);
    add_labour("KOR", -50, [](ZlecDod& row) { std::tie(row.licz_porz, row.typ_oper) = std::tuple(3, "P"); });
    add_part(1, 1, [](Rezerw& row) { row.magazyn = 0; });

    OrderLines lines = closing_lines(ctx, order, {});
    // The first part has 5 - 2 = 3 pieces left at 10, the second none, and the "HD" part counts as
    // 0. licz_porz orders labour and parts together, which puts the correction third. The part
    // with store 0 is not returned.
    EXPECT_EQ(each(lines, closing_value), (Amounts{30, 0, -50, 0, -10}));
    EXPECT_EQ(lines[2].kod, "płatność-upust");
    // Labour of -50 and parts of 30 - 10 = 20 make a base of -30, hence VAT of -6.90.
    EXPECT_EQ(closing_totals(lines).row(23), (VatRow{23, -50, 20, -6.90_d}));

    EXPECT_EQ(fresh(partly).cenar, 0);
    store_closing_prices(ctx, order, lines);
    EXPECT_EQ(fresh(partly).cenar, 10);
    change(order, [](Zlecenia& row) { row.status = "Z"; });
    // Differs from the stored 10, so that a write would show: with status "Z" the row must keep
    // its price.
    lines[0].cenar = 1;
    store_closing_prices(ctx, order, lines);
    EXPECT_EQ(fresh(partly).cenar, 10);
}

using ShownLines = OrderLinesTest;

TEST_F(ShownLines, PrintNumbersLabourAndAddsItsClockedMinutes) {
    add_operation("A", 2);
    add_labour("rbg", 9, [](ZlecDod& row) { row.stat_hd = "HD"; });
    add_labour("KOR", -50, [](ZlecDod& row) { row.oper_mb = "12345678"; });
    add_goods({1});
    add_part(1, 2, [](Rezerw& row) { std::tie(row.ssl, row.cenar) = std::tuple("X", 8); });
    // The times are added before rounding: 30:20 and 10:20 make 40:40, so 41 minutes, where
    // rounding each would give 40. The entry without a stop adds nothing.
    for (const auto& [start, stop] : {std::pair{"08:00:00", "08:30:20"}, {"09:00:00", "09:10:20"}, {"09:30:00", ""}})
        add<ListaZl>([&](auto& row) {
            // czynnosc 2 is the number of the correction, because the "HD" row between it and the
            // operation is not numbered.
            std::tie(row.zlecenie, row.czynnosc, row.start, row.stop) = std::tuple(4567, 2, start, stop);
        });

    PrintedLines printed = printed_lines(ctx, order);
    EXPECT_EQ(std::tuple(printed.labour_count, std::ssize(printed.lines)), std::tuple(2, 17));
    std::erase_if(printed.lines, [](const OrderLine& line) { return line.ilosc.is_zero(); });
    EXPECT_EQ(each(printed.lines, &OrderLine::wartosc), (Amounts{200, -50, 16}));
    EXPECT_EQ(each(printed.lines, &OrderLine::czas_real), (Amounts{0, 41, 0}));
    EXPECT_EQ(std::tie(printed.lines[1].kod, printed.lines[2].opis_1), std::tuple("12-3456-78", test::part_name(1)));
}

TEST_F(ShownLines, PrintRepricesOnlyAnOpenOrderThatNobodyHolds) {
    add_goods({1});
    const Rezerw part = add_priced_part(1, 1, 100, 10);
    // The two refused cases come first because all three share one row: once it is priced at 90,
    // an unchanged price would prove nothing.
    for (const auto& [status, mark, price] : {std::tuple{"Z", "", 0}, {"N", "EWA", 0}, {"N", "", 90}}) {
        change(order, [&](Zlecenia& row) { std::tie(row.status, row.edycja) = std::tie(status, mark); });
        reprice_for_print(ctx, order);
        EXPECT_EQ(fresh(part).cenar, price) << status << mark;
    }
}

TEST_F(ShownLines, SummaryUsesPurchasePricesWhenTheClientDoesNotPay) {
    order.typ_cen = "1";
    add_labour("rbg", 1.5_d, [](ZlecDod& row) { row.rabat = 10; });
    add_labour("rbg", 3, [](ZlecDod& row) { std::tie(row.ryczalt, row.wskaznik) = std::tuple("T", 250); });
    add_labour("rbg", 9, [](ZlecDod& row) { row.stat_hd = "HD"; });
    const Rezerw part = add_part(1, 3, [](Rezerw& row) {
        std::tie(row.gotowe, row.rezerwacja, row.cenar, row.cenaz) = std::tuple(1, 2, 10, 7);
    });
    OrderSummary summary = order_summary(ctx, order);
    // 1.5 × 150 less 10 % is 202.50, and the flat 250 replaces 3 × 150; the "HD" row adds nothing.
    // The parts are in order because 1 ready and 2 reserved cover the 3.
    EXPECT_EQ(std::tie(summary.labour_sum, summary.parts_sum, summary.parts_in_order), std::tuple(452.50_d, 30, true));

    order.typ_zlec = "G";
    change(part, [](Rezerw& row) { row.rezerwacja = 1; });
    summary = order_summary(ctx, order);
    // Type "G" values the 3 pieces at their cenaz of 7, and 1 + 1 no longer cover them.
    EXPECT_EQ(std::tie(summary.parts_sum, summary.parts_in_order), std::tuple(21, false));
}

// The history is valued as the work would cost now: a line without a rate code of its own takes the current code,
// whatever code its order had, and a current code outside the list is taken as "0".
TEST_F(ShownLines, HistoryValuesALineWithoutARateAtTheCurrentRate) {
    change(order, [](Zlecenia& row) { row.typ_cen = "0"; });
    add_labour("rbg", 2);
    ctx.glob_st_k = "1";
    EXPECT_EQ(list_history(ctx, {.vehicle = order.pozycja}).lines.filter("> 300.00 zł").size(), 1);
    ctx.glob_st_k = "Q";
    EXPECT_EQ(list_history(ctx, {.vehicle = order.pozycja}).lines.filter("> 200.00 zł").size(), 1);
    EXPECT_EQ(ctx.glob_st_k, "0");
}

TEST_F(EditorLines, APartDeletedTwiceIsKeptForLaterOnce) {
    add_goods({.index = 7, .book = 5, .available = 3});
    const Rezerw part = add_part(7, 2, [](Rezerw& row) { row.rezerwacja = 2; });
    delete_parts_line(ctx, order, store(), part, KeepForLater::Yes);
    // Gets the same copy again, which still shows 2 reserved. The stock must rise from 3 to 5 and
    // not to 7, so the copy alone cannot decide what is released.
    delete_parts_line(ctx, order, store(), part, KeepForLater::Yes);
    EXPECT_EQ(table<Spady>().all().size(), 1);
    EXPECT_EQ(stock_of(7).stan_dp, 5);
}

}  // namespace
}  // namespace vuk::orders
