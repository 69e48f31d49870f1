/*
 * Builds the two forms in which a receipt leaves for the fiscal printer, one request text for the
 * driver program and a list of framed commands for a print queue, and compares them byte by byte.
 * Both start from the same receipt and till, so several tests send one receipt down both paths.
 * The till sees later changes to the fixture's settings, which lets a test alter a setting between
 * two expectations. An empty result means there is nothing to fiscalise, while a rate that cannot
 * be sent is refused.
 */
#include "lib/fiscal_receipt.h"

#include "kit/base/testing.h"
#include "lib/codes.h"
#include "lib/settings/print_groups.h"

namespace vuk {
namespace {

class FiscalReceipts : public testing::Test {
protected:
    // Must stand before the till, which is built from it.
    FiskSettings settings;
    FiscalTill till{settings, 23, "Łucja", "Kot", Date(2026, 3, 14)};

    /// The request up to its payment record.
    QByteArray sales(const FiscalReceipt& receipt) {
        const QByteArray request = driver_request(receipt, till).value_or("nothing");
        return request.left(request.indexOf("@BEG@FRM"));
    }

    /// The payload of one of the receipt's frames; the first line's is number 2.
    QByteArray payload(const FiscalReceipt& receipt, int frame = 2) {
        // Strips the two-byte frame start, then the two check digits and the two-byte end. The
        // opening and last frames carry one more byte in front, so this cut does not fit them.
        return receipt_frames(receipt, till).value().at(frame).mid(2).chopped(4);
    }
};

TEST_F(FiscalReceipts, TheDriversRequest) {
    const FiscalReceipt receipt{.text = "FR 7/26/S@BEG VUK",
                                .lines = {{" Olej \"5W30\" @ żółty", 2.5_d, 10.01_d, 23}, {"Książka", 1, 100, 8}},
                                .payment = fiscal_payment(PaymentForm::Card)};
    // Quotes and @ are dropped because @ delimits the request's own fields, and a quantity of 1 is
    // left out. The amount is in hundredths: 25.025 net at 23% gives 3078, while the queue's frame
    // for the same line says 30.79, which is 25.03 with tax.
    EXPECT_EQ(driver_request(receipt, till),
              "@BEG@OPSx2.5 Olej 5W30  zolty@BRT3078@VAT0@END@BEG@OPSKsiazka@BRT10800@VAT1@END"
              "@BEG@FRM2@END@BEG@UW1FR 7/26/SBEG VUK@END@BEG@UW2\xA3.K@END");

    settings.fisk_tpd = "N";
    // Eight places hold "x2.0 Ab" and a blank, which is trimmed.
    settings.fisk_line = 8;
    // Typed notes are not sent, and without a text there is no first note.
    EXPECT_EQ(driver_request(
                  {.lines = {{"Ab cd", 2, 5, 8}}, .prices = FiscalPrices::Gross, .note_1 = "a", .note_2 = "b"}, till),
              "@BEG@OPSx2.0 Ab@BRT1000@VATB@END@BEG@FRM6@END@BEG@UW2\xA3.K@END");
}

TEST_F(FiscalReceipts, TheQueuesFrames) {
    const auto frames = receipt_frames({.text = " FR 7/26 ż#", .lines = {{"Płyn 5%\033", 2.5_d, 10.01_d, 23}}}, till);
    const QByteArray blanks(40, ' ');
    // The name fills 40 places with the quantity 2.50 in the last four, while the quantity field
    // says 1.0 and both amounts show the line's whole value.
    EXPECT_EQ(frames, (QByteArrayList{
                          "\022\033P0$e8E\033\\",
                          "\033P0;3$h \rFR 7/26 z_" + blanks.left(30) + "\r \rAB\033\\",
                          "\033P01$lPlyn 5__" + blanks.left(28) + "2.50\rx1.0            \rA/30.79/30.79/A8\033\\",
                          "\033P1;0;3$eL.K\rFR 7/26 z_\r" + blanks + "\r" + blanks + "\r0/30.79/9B\033\\",
                          "\022\033P3$d8C\033\\",
                      }));
    EXPECT_EQ(payload({.lines = {{"Gratis", 1, 0, 23}}}, 3), "0$e");

    EXPECT_EQ(daily_report_frame(), "\022\033P0#r9E\033\\");
    EXPECT_EQ(periodic_report_frame({2023, 3, 1}, {2023, 3, 31}), "\022\033P23;03;01;23;03;31#o8B\033\\");
    // The check digits are the XOR of the bytes, starting from FF: 61, 62 and 63 give 60, and FF
    // with 60 gives 9F.
    EXPECT_EQ(cnv_fisk("abc"), "abc9F");
}

TEST_F(FiscalReceipts, ManyLinesOrADiscountAreSummedByRate) {
    FiscalReceipt receipt{.text = "FV 1", .lines = std::vector<FiscalLine>(16, {"Śruba", 1, 1, 23})};
    EXPECT_EQ(sales(receipt).count("Sruba"), 16);
    receipt.lines.push_back({"Śruba", 2, 2, 23});
    // Sixteen lines are still sent one by one; the seventeenth brings the sum by rate, 16 + 2 x 2
    // = 20 net, or 24.60 with tax, under the receipt's own text.
    EXPECT_EQ(sales(receipt), "@BEG@OPSFV 1@BRT2460@VAT0@END");

    settings.fisk_ks0 = "D";
    settings.fisk_kszw = "G";
    receipt.lines = {{"a", 1, 100, 23}, {"b", 1, 5, -1}, {"c", 1, -10, 23}, {"d", 1, 10, 8}, {"e", 1, 1, 0}};
    // One negative line is enough to sum: 100 - 10 at 23% makes 110.70. Set letters become numbers
    // counted from A, so D is 3 and G is 6.
    EXPECT_EQ(sales(receipt),
              "@BEG@OPS0-FV 1@BRT100@VAT3@END@BEG@OPSFV 1@BRT1080@VAT1@END"
              "@BEG@OPSFV 1@BRT500@VAT6@END@BEG@OPSFV 1@BRT11070@VAT0@END");

    receipt.lines = {{"a", 1, 10, 23}, {"b", 1, -11, 23}};
    EXPECT_EQ(driver_request(receipt, till), std::nullopt);

    settings.fisk_il_zb = 500;
    receipt.lines.assign(100, {"a", 1, 1, 23});
    EXPECT_THAT(payload(receipt), test::HasText("A/123.00/")) << "a frame's number has two digits";
}

TEST_F(FiscalReceipts, SummingDoesNotMultiplyAWholeLinesValueByItsQuantity) {
    const FiscalReceipt receipt{.lines = {{"a", 3, 30, 23}, {"rabat", 1, -5, 23}}, .prices = FiscalPrices::Gross};
    // For gross prices the frames take 30 as the value of the whole line, 30 - 5 = 25.00, whereas
    // the driver's request multiplies it, 3 x 30 - 5 = 85.00.
    EXPECT_THAT(payload(receipt), test::HasText("A/25.00/25.00/"));
    EXPECT_THAT(sales(receipt), test::HasText("@BRT8500@"));
}

// The advance is a gross amount already fiscalised, so it is weighed against the gross sum, not the net one, and comes
// off a line of its own rate: an obvious fault otherwise, for the rest of the sale (13.00 here) would go unfiscalised,
// or the advance would be fiscalised twice.
TEST_F(FiscalReceipts, AnAdvanceComesOffTheGrossAtItsOwnRate) {
    const QByteArray marked = "FV 1" + QByteArray(28, ' ') + "-zalicz.";
    FiscalReceipt receipt{.text = "FV 1", .lines = {{"a", 2, 50, 23}}, .advance = 110};
    EXPECT_EQ(sales(receipt), "@BEG@OPS" + marked + "@BRT1300@VAT0@END");
    EXPECT_EQ(payload(receipt), "01$l" + marked + "\rx1.0            \rA/13.00/13.00/");
    EXPECT_THAT(payload(receipt, 3), test::HasText("\r0/13.00/"));

    receipt.advance = 123;
    // An advance equal to the gross value of 123 leaves nothing to send on either path.
    EXPECT_EQ(driver_request(receipt, till), std::nullopt);
    EXPECT_EQ(receipt_frames(receipt, till), std::nullopt);

    receipt = {.text = "FV 1", .lines = {{"a", 1, 100, 8}}, .advance = 50, .advance_vat = 8};
    EXPECT_EQ(sales(receipt), "@BEG@OPS" + marked + "@BRT5800@VAT1@END");
}

TEST_F(FiscalReceipts, EachRateHasItsLetter) {
    const auto letter = [&](int vat, FiscalPrices prices = FiscalPrices::Net) {
        // The letter is the first character after the last carriage return of the line's frame.
        return payload({.lines = {{"a", 1, 1, vat}}, .prices = prices}).split('\r').last().left(1);
    };
    settings.fisk_ks22 = "C";
    settings.fisk_ksm23 = "E";
    settings.fisk_ksm0 = "F";
    EXPECT_EQ(letter(22), "A");
    EXPECT_EQ(letter(5), "X");
    EXPECT_EQ(letter(23, FiscalPrices::NetSecondLetters), "E");
    EXPECT_EQ(letter(8, FiscalPrices::NetSecondLetters), "B");
    EXPECT_EQ(letter(VatCode::NotSubject, FiscalPrices::NetSecondLetters), "F");
    till.today = {2010, 12, 31};
    // The till's day decides: on the last day of 2010 the rate of 23 takes the letter set for 22,
    // which it does not do in 2026.
    EXPECT_EQ(letter(23), "C");

    EXPECT_EQ(test::refusal_of([&] { letter(19); }), "Niedopuszczalny kod stawki: (19%)");
    EXPECT_EQ(test::refusal_of([&] { sales({.lines = {{"a", 1, 1, 5}}}); }), "Niedopuszczalny kod stawki: (X)");
}

}  // namespace
}  // namespace vuk
