/*
 * Checks VAT arithmetic from single amounts up to the printed footer. Lists of net amounts are fed
 * into VatTotals, whose VAT, gross and footer rows are compared with figures worked out by hand.
 * The same totals are then stored in a Faktury header and read back, with the document's lines
 * supplying what the header cannot hold. The fixture at the end puts rows into the print context,
 * runs fill_stopka and compares the result as text.
 */
#include "lib/vat.h"

#include "kit/site/site.h"
#include "lib/vat_footer.h"

namespace vuk {
namespace {

using enum VatSide;

struct Amount {
    int code;
    VatSide side;
    Decimal net;
};

// Each amount goes in through its own add call, even when code and side repeat, so the cases
// exercise the accumulation inside VatTotals.
VatTotals totals(const std::vector<Amount>& amounts) {
    VatTotals sum;
    for (const Amount& amount : amounts) sum.add(amount.code, amount.side, amount.net);
    return sum;
}

QString codes(const std::vector<VatRow>& rows) {
    QStringList texts;
    for (const VatRow& row : rows) texts << vat_text(row.code);
    return texts.join(" ");
}

// Nets of one rate are summed before rounding. Three parts of 0.03 make 0.09, and 23 % of that is
// 0.0207, so 0.02; rounding per line would give 3 * 0.01 = 0.03. Across rates the rounded figures
// are added: 7.67 + 0.80 - 1.01 = 7.46.
TEST(Vat, IsRoundedOncePerRateOverBothSides) {
    const struct {
        const char* name;
        std::vector<Amount> amounts;
        Decimal vat, gross;
    } cases[] = {
        {"nothing", {}, 0, 0},
        {"both sides", {{23, Labour, 100}, {23, Parts, 50}}, 34.50_d, 184.50_d},
        {"not per line", {{23, Parts, 0.03_d}, {23, Parts, 0.03_d}, {23, Parts, 0.03_d}}, 0.02_d, 0.11_d},
        {"not per side", {{23, Labour, 0.07_d}, {23, Parts, 0.07_d}}, 0.03_d, 0.17_d},
        {"half up", {{23, Labour, 0.50_d}}, 0.12_d, 0.62_d},
        {"half away from zero", {{23, Labour, -0.50_d}}, -0.12_d, -0.62_d},
        {"five is not standard", {{5, Parts, 100}, {23, Parts, 100}}, 28, 228},
        {"untaxed", {{0, Labour, 1}, {VatCode::Exempt, Parts, 2}, {VatCode::NotSubject, Parts, 4}}, 0, 7},
        {"mixed signs", {{23, Labour, 33.33_d}, {8, Parts, 10.01_d}, {5, Parts, -20.10_d}}, 7.46_d, 30.70_d},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(totals(c.amounts).vat(), c.vat) << c.name;
        EXPECT_EQ(totals(c.amounts).gross(), c.gross) << c.name;
    }
    // Adding two totals must merge the nets before rounding: 0.14 at 23 % gives 0.03, while adding
    // two finished VAT figures would give 0.04.
    EXPECT_EQ((totals({{23, Labour, 0.07_d}}) + totals({{23, Parts, 0.07_d}})).vat(), 0.03_d);
}

TEST(Vat, ConvertsSingleAmounts) {
    EXPECT_EQ(gross_of(10.01_d, 8), 10.81_d);
    EXPECT_EQ(gross_of(10, VatCode::Exempt), 10);
    EXPECT_EQ(net_of(100, 23), 81.30_d);
    EXPECT_EQ(net_of(-108, 8), -100);
    EXPECT_EQ(net_of(100, VatCode::NotSubject), 100);
}

TEST(Vat, FooterHasAtLeastFiveRowsAndLosesNoRate) {
    // Used rates always appear; unused ones from 23, 8, 0, zw, np fill up in that order until
    // there are five rows. With 10 used, four fillers fit and np drops out; six used rates give
    // six rows.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{}, "23 8 0 zw np"},          {{5, 23}, "23 8 5 0 zw"},
        {{-2, 22, 7}, "23 22 8 7 np"}, {{-2, -1, 0, 5, 8, 23}, "23 8 5 0 zw np"},
        {{10}, "23 10 8 0 zw"},
    };
    for (const auto& [used, expected] : cases) {
        VatTotals sum;
        // A net of zero still marks the rate as used.
        for (const int code : used) sum.add(code, Parts, 0);
        EXPECT_EQ(codes(sum.footer(23, 8)), expected);
    }
}

TEST(Vat, TypedAmountStandsUntilItsOwnNetChanges) {
    VatTotals sum = totals({{23, Labour, 100}});
    sum.set_vat(23, 22.99_d);
    // A change at another rate leaves the typed 22.99 alone: 105 + 22.99 = 127.99. Changing the
    // net at 23 % recalculates it: 33.33 gives 7.67.
    sum.set_net(0, Parts, 5);
    EXPECT_EQ(sum.gross(), 127.99_d);
    sum.set_net(23, Labour, 33.33_d);
    EXPECT_EQ(sum.vat(), 7.67_d);
}

TEST(Vat, EachRateHasItsOwnHeaderFields) {
    for (const int code : {24, 23, 22, 19, 9, 8, 7, 0, VatCode::Exempt, VatCode::NotSubject}) {
        const VatTotals sum = totals({{code, Labour, 100}, {code, Parts, 200}});
        Faktury header;
        put_totals(header, sum);
        const auto field = [&](const QString& stem) {
            return Faktury::definition().find_field(stem + vat_text(code))->get(header).number();
        };
        EXPECT_EQ(field("wart_r_"), 100) << code;
        EXPECT_EQ(field("wart_m_"), 200) << code;
        // The net is 100 + 200 = 300, so the VAT is 300 * code / 100, for example 69 at 23 %.
        if (code > 0) {
            EXPECT_EQ(field("vat_"), 3 * code);
        }
        EXPECT_EQ(header_totals(header, {}), sum) << code;
    }
}

TEST(Vat, RateWithoutFieldsCountsInTheSumsAndComesBackFromTheLines) {
    const VatTotals lines = totals({{23, Labour, 100}, {5, Parts, 40}});
    Faktury header;
    put_totals(header, lines);
    // The 40 at 5 % is not moved under 23 %, yet it counts in the sums: VAT 23 + 2, gross 140 +
    // 25.
    EXPECT_EQ(header.wart_m_23, 0);
    EXPECT_EQ(header.vat, 25);
    EXPECT_EQ(header.wartosc, 165);
    EXPECT_EQ(header_totals(header, lines), lines);

    // An older document holds the same line under 23 %: it must not count twice.
    put_totals(header, totals({{23, Labour, 100}, {23, Parts, 40}}));
    // The header's 140 at 23 % gives 172.20; adding the 5 % line again would make it 214.20.
    EXPECT_EQ(header_totals(header, lines).gross(), 172.20_d);
}

class VatFooter : public test::SiteTest {
protected:
    /// The footer of these rows, as "rate net vat" each and then the three totals.
    QStringList footer_of(const std::vector<std::pair<int, Decimal>>& rows, int used = -1) {
        Context::LastDocumentPrint& print = ctx.last_print;
        print.vat_tr.clear();
        // The VAT of each row is left at 0, so the footer's VAT has to come from the nets.
        for (const auto& [code, net] : rows) print.vat_tr.push_back({code, net, 0});
        // A negative used counts all rows; a smaller count leaves the later rows in the vector but
        // out of the sums.
        print.vat_tr_lp = used < 0 ? static_cast<int>(rows.size()) : used;
        fill_stopka(ctx);
        QStringList texts;
        for (const VatRow& row : print.vat_stopka)
            texts << vat_text(row.code) + " " + row.net().text(2) + " " + row.vat.text(2);
        return texts << print.vat_sum_netto.text(2) + " " + print.vat_sum_vat.text(2) + " " +
                            print.vat_sum_brutto.text(2);
    }
};

TEST_F(VatFooter, SumsTheRowsOfThePrintOncePerRate) {
    EXPECT_EQ(footer_of({}), (QStringList{"23 0.00 0.00", "8 0.00 0.00", "0 0.00 0.00", "zw 0.00 0.00", "np 0.00 0.00",
                                          "0.00 0.00 0.00"}));
    EXPECT_EQ(footer_of({{23, 0.07_d}, {23, 0.07_d}}).first(), "23 0.14 0.03");
    EXPECT_EQ(footer_of({{23, 100}, {5, 10}}), (QStringList{"23 100.00 23.00", "8 0.00 0.00", "5 10.00 0.50",
                                                            "0 0.00 0.00", "zw 0.00 0.00", "110.00 23.50 133.50"}));
    EXPECT_EQ(footer_of({{VatCode::Exempt, 20}}).at(3), "zw 20.00 0.00");
    // A correction's lines are negative; a seven-digit net keeps its grosze.
    EXPECT_EQ(footer_of({{23, 1234567.89_d}, {23, -0.07_d}, {8, -1.12_d}, {VatCode::NotSubject, 30}}),
              (QStringList{"23 1234567.82 283950.60", "8 -1.12 -0.09", "0 0.00 0.00", "zw 0.00 0.00", "np 30.00 0.00",
                           "1234596.70 283950.51 1518547.21"}));
    // Only the counted rows are summed.
    EXPECT_EQ(footer_of({{23, 100}, {23, 50}}, 1).last(), "100.00 23.00 123.00");
    // The filler rates come from the context, so 22 and 7 take the places of 23 and 8.
    ctx.glob_vat_a = 22, ctx.glob_vat_b = 7;
    EXPECT_EQ(footer_of({}).mid(0, 2), (QStringList{"22 0.00 0.00", "7 0.00 0.00"}));
}

}  // namespace
}  // namespace vuk
