/*
 * Checks that one store document changes the stock card, the order's lines, the register, the
 * movements, the line history and the order's total together, or nothing at all when stock is
 * short. Ordinary issues go through `issue`, while a move between orders writes a pair of
 * documents in one transaction. The tests then read the tables back and compare the sums.
 */
#include "hox/rules/parts_issue.h"
#include "kit/site/order_site.h"
#include "schema/mag/obroty.h"
#include "schema/mag/rejestr.h"
#include "schema/vuk/rez_hist.h"

namespace vuk::hox {
namespace {

class StoreDocuments : public test::OrderTest {
public:
    // The result holds either a document or the lines that the stock does not cover.
    PartsIssue issue(const std::vector<Rezerw>& parts, int slot = 1) {
        OrderLines lines;
        for (const Rezerw& part : parts) lines.push_back(order_line(part));
        return issue_parts(ctx, store(slot), order, lines, 1001, ctx.now());
    }
};

TEST_F(StoreDocuments, IssueMovesStockLinesAndBooksTogether) {
    ctx.settings.wub.wub_cent_dop = "A1";
    add_goods({.index = 1, .book = 6, .available = 3, .value = 200, .retail = 50});
    add_goods({.index = 2, .book = 4, .available = 4, .value = 10, .retail = 4});
    // 3 pieces are free and 3 are reserved for this very line, so 5 can be issued; afterwards 3 +
    // 3 - 5 = 1 stays free.
    const Rezerw sold = add_part(1, 5, [](Rezerw& row) { row.rezerwacja = 3; });
    // 1 of the 1.5 is already done, so 0.5 is issued and added to `realizacja`.
    const Rezerw cost = add_part(2, 1.5_d, [](Rezerw& row) {
        row.realizacja = 1;
        row.stat_sp = "K";
    });
    // A "T" line is passed over: its 99 pieces are neither issued nor counted as a shortfall,
    // though just 4 are in stock.
    const Rezerw provisional = add_part(2, 99, [](Rezerw& row) { row.ext_op = "T"; });

    const ListaRw document = issue({sold, cost, provisional}).document.value();

    // 5 x 33.33 and 0.5 x 2.50
    EXPECT_EQ(std::tie(document.dokument, document.dokument_k, document.wart_z, document.wart_s),
              std::tuple("    1/26/_01/A1", "000123/VUK/004567 P1", 167.90_d, 252));
    const mag::Magazyn stock = stock_of(1);
    EXPECT_EQ(std::tie(stock.stan, stock.stan_dp, stock.stan_wz, stock.rom, stock.ror_wz),
              std::tuple(1, 1, 33.35_d, 5, 166.65_d));
    const Rezerw line = fresh(sold);
    EXPECT_EQ(std::tie(line.gotowe, line.rezerwacja, line.cenaz, line.wart_z), std::tuple(5, 0, 33.33_d, 166.65_d));
    EXPECT_EQ(fresh(cost).realizacja, 1.5_d);
    const mag::Obroty moved = table<mag::Obroty>().require();
    EXPECT_EQ(std::tie(moved.ilosc, moved.cenar, moved.stan, moved.kontrahent), std::tuple(5, 33.33_d, 1, 1001));
    EXPECT_EQ(table<RezHist>().count(), 2);
    EXPECT_EQ(fresh(order).suma_rw, 167.90_d);

    // A second click, with the same outdated list, finds nothing to do.
    const PartsIssue again = issue({sold, cost});
    EXPECT_TRUE(!again.document && again.uncovered.empty());
}

// Two lines of one item are checked against its stock together: checked one by one, each would pass and the issue of
// both would take the stock below zero (a plainly wrong result).
TEST_F(StoreDocuments, OneShortfallStopsTheWholeStore) {
    add_goods({1, 3, 3});
    add_goods({2, 9, 9});
    add_goods({3, 9, 1});
    const Rezerw covered = add_part(2, 1);
    const std::vector<Rezerw> short_of[] = {{add_part(1, 2), add_part(1, 2)}, {add_part(3, 2)}, {add_part(4, 1)}};
    for (std::vector<Rezerw> parts : short_of) {
        // Counted before the covered line joins the list: that line must not be reported, but it
        // must not be issued either.
        const std::size_t uncovered = parts.size();
        parts.push_back(covered);
        EXPECT_EQ(issue(parts).uncovered.size(), uncovered);
    }
    EXPECT_FALSE(table<mag::Rejestr>().exists());
    EXPECT_EQ(stock_of(2).stan, 9);
}

TEST_F(StoreDocuments, EachWarehouseIssuesAndNumbersItsOwn) {
    add_second_warehouse();
    for (const int slot : {1, 2}) add_goods({1, 9, 9}, slot);
    const std::vector parts{add_part(1, 1), add_part(1, 2, [](Rezerw& row) { row.system = 2; })};
    // Both lines go to each call, and each store takes its own: 1 piece in store 1, 2 in store 2.
    // Both first documents bear number 1, since the stores number separately.
    for (const int slot : {1, 2}) {
        EXPECT_EQ(issue(parts, slot).document.value().dokument, "    1/26/_01");
        EXPECT_EQ(stock_of(1, slot).stan, 9 - slot);
    }
}

TEST_F(StoreDocuments, MoveIsAReversalAndAnIssueThatLeaveTheStockAlone) {
    ctx.settings.wub.wub_cent_dop = "A1";
    const Zlecenia target = add_order(4568);
    // 2 + 1 = 3 pieces are moved, not the ordered 4, which gives the 3 x 10, 3 x 12 and 3 x 15
    // below.
    const Rezerw part = add_part(1, 4, [](Rezerw& row) {
        std::tie(row.gotowe, row.realizacja, row.cenaz, row.cenar, row.cenas) = std::tuple(2, 1, 10, 12, 15);
    });
    ctx.write([&](db::Tx& tx) {
        write_store_document(ctx, tx, store(), order, {StoreDocumentKind::MoveOut, 7, ctx.now(), {moved_line(part)}});
        write_store_document(ctx, tx, store(), target, {StoreDocumentKind::MoveIn, 7, ctx.now(), {moved_line(part)}});
    });

    // The first document takes the pieces from the old order, with minus signs and status "S", and
    // the second adds the same to the new one. The two share one number, and the "A1" set above is
    // not part of it.
    for (const auto& [id, sign, status] : {std::tuple{1, -1, "S"}, {2, 1, ""}}) {
        const mag::Rejestr header = table<mag::Rejestr>().where(&mag::Rejestr::num_ewid, id).require();
        EXPECT_EQ(std::tie(header.rodzaj, header.dokument, header.status, header.wart_z, header.wart_r, header.wart_s),
                  std::tuple("RW", "    1/26/_01", status, sign * 30, sign * 36, sign * 45));
        const mag::Obroty moved = table<mag::Obroty>().where(&mag::Obroty::num_ewid, id).require();
        EXPECT_EQ(std::tie(moved.ilosc, moved.cenar, moved.stan), std::tuple(sign * 3, 10, -999));
        EXPECT_EQ(table<RezHist>().where(&RezHist::num_ewid, id).require().ilosc, sign * 3);
    }
    EXPECT_EQ(std::tuple(fresh(order).suma_rw, fresh(target).suma_rw), std::tuple(-30, 30));
    // The item has no stock card, and the move must neither need nor create one.
    EXPECT_FALSE(table<mag::Magazyn>().exists());
}

}  // namespace
}  // namespace vuk::hox
