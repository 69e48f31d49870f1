/*
 * Follows sales rows through their conversion to document lines and on to totals by VAT rate,
 * first in memory and then through a site's tables. The document matters twice on that path, since
 * its kind changes how a row is valued and its status is passed again when the lines are summed. A
 * row with index 0 is counted in the first amount of a VatRow, and a row with another index in the
 * second.
 */
#include "lib/document_lines.h"

#include "kit/site/site.h"

namespace vuk {
namespace {

Obroty sold(int index, Decimal quantity, Decimal price, int vat) {
    Obroty row;
    std::tie(row.indeks, row.ilosc, row.cenar, row.vat) = std::tie(index, quantity, price, vat);
    return row;
}

VatTotals totals_of(const std::vector<Obroty>& rows, const Faktury& document = {}) {
    OrderLines lines;
    // Each row is converted with the same document whose status goes to the sum below; a mismatch
    // would value and total it by different rules.
    for (const Obroty& row : rows) lines.push_back(document_line(row, document));
    return document_totals(lines, document.status);
}

TEST(DocumentLines, CancellationIsTheExactNegativeAtEveryRate) {
    std::vector rows{sold(0, 1.5_d, 33.33_d, 23), sold(7, 3, 10.10_d, 5), sold(8, 1, 0.50_d, 24), sold(9, 1, 99, 23)};
    rows.back().stat_hd = "HD";
    // The line marked HD adds nothing, or its 99 would show here. Halves round away from zero,
    // 49.995 to 50.00 and 1.515 to 1.52, which is why the negated rows give exactly the opposite
    // sum.
    EXPECT_EQ(totals_of(rows).gross(), 93.94_d);  // 50.00 + 11.50, 30.30 + 1.52, 0.50 + 0.12
    EXPECT_FALSE(totals_of(rows).has(0));
    for (Obroty& row : rows) row.ilosc = -row.ilosc;
    EXPECT_EQ(totals_of(rows).gross(), -93.94_d);
}

TEST(DocumentLines, CorrectionTakesEachSideAtItsOwnRate) {
    Obroty row = sold(7, -2, 100, 23);
    std::tie(row.n_ilosc, row.n_cenar, row.n_vat) = std::tuple(2, 90, 8);
    // The old side is -2 x 100 with -46 tax at 23%, the new one 2 x 90 with 14.40 at 8%, so one
    // row feeds two rates.
    EXPECT_EQ(totals_of({row}).rows(), (std::vector<VatRow>{{23, 0, -200, -46}, {8, 0, 180, 14.40_d}}));
}

TEST(DocumentLines, FollowTheKindOfTheirDocument) {
    Obroty row = sold(0, 2, 100, 23);
    row.cenas = 20;
    row.cenaz = 3;
    Faktury document;

    const OrderLine blocked = document_line(row, document, LabourShown::AsOnePiece);
    EXPECT_EQ(std::tie(blocked.ilosc, blocked.cenar), std::tuple(1, 200));

    document.status = "P";
    // With status P the value is 100 + 20 + 3, and the quantity of 2 is not applied.
    EXPECT_EQ(document_line(row, document).wartosc, 123);
    EXPECT_EQ(totals_of({row}, document).row(23), (VatRow{23, 120, 3, 28.29_d}));

    document.status = "";
    document.rodzaj = "G";
    // Kind G takes the price as gross: 2 x 100 stays 200 instead of growing to 246.
    EXPECT_EQ(totals_of({row}, document).gross(), 200);
}

using StoredDocument = test::SiteTest;

TEST_F(StoredDocument, FindsItsOwnLinesAndTheShareOfFivePercent) {
    Faktury document;
    std::tie(document.data, document.num_ewid, document.time_rej) = std::tuple(ctx.today(), 4, ctx.now());
    const auto add_row = [&](Obroty row, int number, DateTime registered) {
        std::tie(row.data, row.num_ewid, row.licz_porz, row.time_rej) = std::tuple(ctx.today(), 4, number, registered);
        return insert(row).recno;
    };
    // Inserted out of order on purpose, so the expected order can only come from licz_porz.
    const int second = add_row(sold(7, 2, 20, 5), 2, ctx.now());
    const int first = add_row(sold(0, 1, 100, 23), 1, ctx.now());
    // Same day and number but another registration moment, so this row belongs to a different
    // document until time_rej is emptied below.
    add_row(sold(0, 1, 999, 5), 3, ctx.now() - 60);

    const OrderLines lines = document_lines(table<Obroty>(), document);
    EXPECT_THAT(lines, testing::ElementsAre(testing::Field(&OrderLine::rekord, first),
                                            testing::Field(&OrderLine::rekord, second)));
    put_totals(document, document_totals(lines, document.status));
    EXPECT_EQ(stored_totals(table<Obroty>(), document).rows(), (std::vector<VatRow>{{23, 100, 0, 23}, {5, 0, 40, 2}}));

    document.time_rej = {};
    EXPECT_EQ(document_rows(table<Obroty>(), document).size(), 3);
}

}  // namespace
}  // namespace vuk
