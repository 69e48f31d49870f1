/*
 * Stores clients with known debts and checks the text that `fun_zaleg` composes for a tax number.
 */
#include "lib/arrears.h"

#include "kit/site/site.h"
#include "schema/vuk/odb_cent.h"

namespace vuk {
namespace {

using Arrears = test::SiteTest;

TEST_F(Arrears, AreListedByFirm) {
    const auto client = [&](const QString& tax_number, Decimal in_first, Decimal in_last) {
        add<OdbCent>([&](OdbCent& row) {
            row.nip_0 = tax_number;
            row.nazwa_1 = "Żak";
            row.zalega_0 = in_first;
            row.zalega_4 = in_last;
        });
    };
    client("1112223344", 120.5_d, 3);
    client("555", 0, 0);
    // This client has debts but no number; the search for " - ", which has no digits, must not
    // find it.
    client("", 9, 9);

    // Hyphens are ignored, and the periods between the two without a debt are not listed.
    EXPECT_EQ(fun_zaleg(ctx, "111-222-33-44"), "Centr.baz.dan.> Żak   [0] 120.50 zł, [4] 3.00 zł, \r\n\r\n");
    EXPECT_EQ(fun_zaleg(ctx, "555"), "Centr.baz.dan.> Żak    - brak zaległości płatniczych\r\n\r\n");
    // The beginning of a number is not enough.
    EXPECT_EQ(fun_zaleg(ctx, "111"), "");
    EXPECT_EQ(fun_zaleg(ctx, " - "), "");
}

}  // namespace
}  // namespace vuk
