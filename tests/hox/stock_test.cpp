/*
 * Tests the store rules behind an order's parts lines: the cost of a piece, reserving, correcting,
 * deleting and exchanging a line, and giving out price-list indexes. The rules that change data
 * run in the test site's database, and the rows are read back afterwards. The reservation tests
 * watch one balance: what a line reserves leaves the item's `stan_dp`, and comes back when the
 * line lets it go.
 */
#include "hox/rules/stock.h"

#include "hox/rules/line_stores.h"
#include "hox/rules/price_list.h"
#include "hox/rules/reservation.h"
#include "kit/site/order_site.h"

namespace vuk::hox {
namespace {

using test::HasText;
using test::refusal_of;

// With stock on the books the cost is value by quantity under each rule, 100 / 3 = 33.33. With
// none, the purchase price 9 is used, and the catalogue alone falls back to 8 when that is zero.
// Below zero, issue takes the purchase price, while the other two still divide: -50 / -2 = 25.
TEST(UnitCost, RulesDifferOnlyWithoutStock) {
    const struct {
        Decimal book, value, purchase, issue, oil, catalogue;
    } cases[] = {
        {3, 100, 9, 33.33_d, 33.33_d, 33.33_d},
        {0, 0.01_d, 9, 9, 9, 9},
        {0, 0, 0, 0, 0, 8},
        {-2, -50, 9, 9, 25, 25},
    };
    for (const auto& c : cases) {
        mag::Magazyn stock;
        std::tie(stock.stan, stock.stan_wz, stock.cenaz, stock.cenad) = std::tuple(c.book, c.value, c.purchase, 8);
        EXPECT_EQ(unit_cost(stock, CostRule::Issue), c.issue);
        EXPECT_EQ(unit_cost(stock, CostRule::OilWithdrawal), c.oil);
        EXPECT_EQ(unit_cost(stock, CostRule::PartsCatalogue), c.catalogue);
    }
}

class Reservations : public test::OrderTest {
public:
    Rezerw correct(const Rezerw& line, Decimal quantity, Decimal reservation, int slot = 1) {
        return ctx.write([&](db::Tx& tx) { return change_parts_line(tx, store(slot), line, quantity, reservation); });
    }
    void remove(const Rezerw& line) {
        ctx.write([&](db::Tx& tx) { remove_parts_line(tx, own_store(ctx, line), line); });
    }
};

TEST_F(Reservations, NewLineTakesWhatIsFreeAndNeverLessThanNothing) {
    // The reservation is the least of the wanted amount, the book stock, the free stock and the
    // line's quantity of 5, but not below zero. In the last case 7 are wanted and 9 free, yet 5
    // are reserved.
    const struct {
        Decimal book, available, wanted, reserved;
    } cases[] = {{10, 3, 5, 3}, {2, 6, 5, 2}, {4, -2, 3, 0}, {-1, 4, 3, 0}, {9, 9, -2, 0}, {9, 9, 7, 5}};
    for (int index = 0; const auto& c : cases) {
        add_goods({++index, c.book, c.available});
        Rezerw line;
        line.indeks = index;
        line.ilosc = 5;
        line = ctx.write([&](db::Tx& tx) { return add_parts_line(ctx, tx, store(), line, c.wanted); });
        EXPECT_EQ(line.rezerwacja, c.reserved) << index;
        EXPECT_EQ(stock_of(index).stan_dp, c.available - c.reserved) << index;
        EXPECT_TRUE(is_from_store(line, store()));
    }
}

TEST_F(Reservations, CorrectionMovesLineAndStockTogether) {
    // A line may reserve the free stock together with what it already holds: in the second case 1
    // + 2 = 3 of the 5 wanted. The quantity cannot go below what was issued: in the third case 1
    // becomes 3, and nothing is left to reserve.
    const struct {
        Decimal available, held, issued, quantity, wanted, new_quantity, reserved;
    } cases[] = {
        {0, 5, 0, 3, 3, 3, 3}, {1, 2, 0, 5, 5, 5, 3},  {9, 2, 3, 1, 2, 3, 0},
        {9, 0, 3, 5, 4, 5, 2}, {-2, 4, 0, 5, 1, 5, 1}, {1, 2, 0, 5, -3, 5, 0},
    };
    for (int index = 0; const auto& c : cases) {
        add_goods({++index, 20, c.available});
        const Rezerw seen = add_part(index, 5);
        // What the user saw is out of date.
        change(seen, [&](Rezerw& row) { std::tie(row.rezerwacja, row.gotowe) = std::tie(c.held, c.issued); });
        const Rezerw line = correct(seen, c.quantity, c.wanted);
        EXPECT_EQ(std::tie(line.ilosc, line.rezerwacja), std::tie(c.new_quantity, c.reserved)) << index;
        EXPECT_EQ(stock_of(index).stan_dp + line.rezerwacja, c.available + c.held) << index;
    }
}

TEST_F(Reservations, CorrectionIsRefusedBelowTheOrderedQuantityAndForAnotherStore) {
    add_second_warehouse();
    // The item is in stock in store 2 only, while the line belongs to store 1, so a correction
    // sent to store 2 must be refused and leave its 9 pieces alone.
    add_goods({1, 9, 9}, 2);
    const Rezerw line = add_part(1, 5, [](Rezerw& row) { row.zamowiono = 4; });
    EXPECT_THAT(refusal_of([&] { correct(line, 3, 0); }), HasText("zamówienie na: 4.0 szt."));
    EXPECT_EQ(refusal_of([&] { correct(line, 5, 5, 2); }), "Nie mogę tego zapisać...");
    EXPECT_EQ(stock_of(1, 2).stan_dp, 9);
}

TEST_F(Reservations, DeletionGivesBackOnceAndOnlyWhenAllowed) {
    add_goods({1, 5, 3});
    const Rezerw line = add_part(1, 2, [](Rezerw& row) { row.rezerwacja = 2; });
    // The second call passes the same outdated line; giving the reservation back twice would make
    // 7 instead of 3 + 2 = 5.
    remove(line);
    remove(line);
    EXPECT_TRUE(fresh(line).deleted);
    EXPECT_EQ(stock_of(1).stan_dp, 5);

    const Rezerw issued_meanwhile = add_part(1, 2);
    change(issued_meanwhile, [](Rezerw& row) { row.gotowe = 1; });
    EXPECT_THAT(refusal_of([&] { remove(issued_meanwhile); }), HasText("dokumenty magazynowe"));
    EXPECT_THAT(refusal_of([&] { remove(add_part(1, 2, [](Rezerw& row) { row.zamowiono = 1; })); }),
                HasText("zamówienie"));
    EXPECT_THAT(refusal_of([&] { remove(add_part(1, 2, [](Rezerw& row) { row.system = 7; })); }),
                HasText("tylko z poziomu HOX"));
    EXPECT_EQ(refusal_of([&] { remove(add_part(1, 2, [](Rezerw& row) { row.magazyn = 0; })); }), "");
}

TEST_F(Reservations, SubstituteBringsItsOwnNameAndPrices) {
    const Cennik item = add_goods({.index = 2, .book = 5, .available = 2, .retail = 50});
    const Rezerw seen = add_part(1, 3, [](Rezerw& row) {
        row.nazwa = "Stara";
        row.cenas = 80;
        row.rabat = 10;
    });
    const auto substitute = [&](const Rezerw& line) {
        return ctx.write([&](db::Tx& tx) { return substitute_part(ctx, tx, store(), line, item, 0); });
    };
    // The old line's price of 80 gives way to the item's 50, but its 10 % discount stays, so
    // `cenar` is 45. Of the 3 pieces just 2 are free to reserve.
    const Rezerw line = substitute(seen);
    EXPECT_EQ(std::tie(line.indeks, line.nazwa, line.rezerwacja, line.cenas, line.cenar),
              std::tuple(2, test::part_name(2), 2, 50, 45));
    EXPECT_EQ(stock_of(2).stan_dp, 0);
    EXPECT_NE(refusal_of([&] { substitute(line); }), "");
}

TEST_F(Reservations, StaleLinesGiveTheirStockBack) {
    add_goods({1, 5, 1});
    const auto stale = [&](int system) {
        return add_part(
            1, 2, [&](Rezerw& row) { std::tie(row.pozycja, row.system, row.rezerwacja) = std::tuple(9, system, 2); });
    };
    const Rezerw own = add_part(1, 2), reachable = stale(store().system), unreachable = stale(7);
    // There is no store 7 here to give 2 pieces back to, so that line is left, and `stan_dp` rises
    // from 1 to 3, not to 5.
    remove_stale_parts_lines(ctx, order);
    EXPECT_EQ(std::tuple(fresh(own).deleted, fresh(reachable).deleted, fresh(unreachable).deleted),
              std::tuple(false, true, false));
    EXPECT_EQ(stock_of(1).stan_dp, 3);
}

using NewItems = test::OrderTest;

TEST_F(NewItems, TakeTheNextOrTheFirstFreeIndex) {
    // The search from 120 must step over both rows of 121 to the gap at 122, while a new item
    // takes 124, one past the highest.
    for (const int index : {120, 121, 121, 123}) add_goods({index});
    ctx.write([&](db::Tx& tx) {
        for (const auto& [start, free] : {std::pair{0, 1}, {120, 122}, {123, 124}, {500, 500}})
            EXPECT_EQ(first_free_item_index(tx, store(), start), free);
        EXPECT_EQ(add_item(tx, store(), Cennik()).indeks, 124);
    });
    EXPECT_EQ(stock_of(124).stan, 0);
    save_last_catalogue_index(ctx, 122);
    EXPECT_EQ(last_catalogue_index(second_workstation().ctx), 122);
}

}  // namespace
}  // namespace vuk::hox
