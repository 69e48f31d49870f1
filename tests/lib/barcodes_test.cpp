/*
 * Checks EAN check digits, bar patterns and the pictures drawn from them, then two text helpers.
 * In a pattern each character is one module, "1" for dark; the picture test reads the modules back
 * from the pixels and compares them with the pattern.
 */
#include "lib/barcodes.h"

#include "kit/base/testing.h"
#include "lib/texts.h"

namespace vuk {
namespace {

TEST(Barcodes, CheckDigitsFollowTheStandard) {
    // From the left the weights are 3, 1, 3 and so on: 27 + 6 + 9 + 8 + 15 + 0 + 21 = 86, and 4 is
    // missing to 90.
    EXPECT_EQ(k_sum("9638507"), "4");
    EXPECT_EQ(k_sum("590123412345"), "7");
    // The "x" stands where the 0 was and counts as 0, so the digit stays 4.
    EXPECT_EQ(k_sum("96385x7"), "4");
    EXPECT_EQ(k_sum("12345"), "!");
    EXPECT_TRUE(check_ean("96385074"));
    EXPECT_TRUE(check_ean("5901234123457"));
    // "12345!" must fail even though `k_sum` answers "!" for "12345", which equals its last
    // character.
    for (const char* wrong : {"96385075", "9638507", "12345!", ""}) EXPECT_FALSE(check_ean(wrong)) << wrong;
}

TEST(Barcodes, CodesAreCompletedOnlyAtTheirOwnLength) {
    EXPECT_EQ(gen_ean8("9638507").code, "96385074");
    // A code that already has eight digits is kept as it is, although 4 would be the right check
    // digit.
    EXPECT_EQ(gen_ean8("96385070").code, "96385070");
    EXPECT_EQ(gen_ean13("590123412345").pattern.size(), 95);
    EXPECT_EQ(gen_ean8("590123412345").pattern, "");
    EXPECT_EQ(gen_ean13("9638507").code, "");
    // The 417 is filled up to six digits after the 3, and 3000417 gets the check digit 7.
    EXPECT_EQ(order_barcode(3, 417).code, "30004177");
}

// Worked out by hand from the published digit sets; an EAN-13's first digit picks the parity of its left half.
TEST(Barcodes, PatternsUseTheStandardsDigitSets) {
    const std::pair<const char*, const char*> patterns[] = {
        {"590123412345",
         "10100010110100111011001100100110111101001110101010110011011011001000010101110010011101000100101"},
        {"978020137962",
         "10101110110001001010011100100110100111001100101010100001010001001110100101000011011001011100101"},
        {"000000000000",
         "10100011010001101000110100011010001101000110101010111001011100101110010111001011100101110010101"},
        {"7351353", "1010111011011110101100010011001010101000010100111010000101000100101"},
    };
    for (const auto& [digits, pattern] : patterns) {
        const Barcode barcode = QString(digits).size() == 7 ? gen_ean8(digits) : gen_ean13(digits);
        EXPECT_EQ(barcode.pattern, pattern) << digits;
        EXPECT_TRUE(check_ean(barcode.code)) << digits;
    }
}

TEST(Barcodes, PicturesHaveLightMarginsAndLongerGuards) {
    const auto picture = [](const QString& pattern, int module, double factor) {
        return QImage::fromData(draw_ean(pattern, module, factor), "JPEG");
    };
    // 95 modules and 21 of margin, at 2 pixels each, make 232.
    EXPECT_EQ(picture(gen_ean13("590123412345").pattern, 2, 1).size(), QSize(232, 75));
    EXPECT_EQ(picture("", 0, 0.7).size(), QSize(21, 47));

    const QImage ean8 = picture(gen_ean8("9638507").pattern, 2, 1);
    ASSERT_EQ(ean8.size(), QSize(176, 75));
    const auto modules_at = [&](int y) {
        QString modules;
        // The left margin takes 11 modules, or 22 pixels; from there 67 modules of 2 pixels reach
        // to 156. JPEG blurs the colours, so a threshold decides.
        for (int x = 22; x < 156; x += 2) modules += qGray(ean8.pixel(x, y)) < 128 ? '1' : '0';
        return modules;
    };
    EXPECT_EQ(modules_at(30), gen_ean8("9638507").pattern);
    // This low, only the guards are still drawn; the 28 modules of each half are light.
    EXPECT_EQ(modules_at(62), "101" + QString(28, '0') + "01010" + QString(28, '0') + "101");
}

TEST(Texts, ForeignCharactersAreDroppedAndScramblingIsUndone) {
    // Five characters are dropped, and five blanks at the end keep the length at 14.
    EXPECT_EQ(check_letters("Łódź [a-1]; \\ę"), "d [a-1] \\     ");
    EXPECT_EQ(szyfr_c("Łódź 1", 4).size(), 16);
    // Of the six characters only the first four come back.
    EXPECT_EQ(deszyfr_c(szyfr_c("Łódź 1", 4), 4), "Łódź");
}

}  // namespace
}  // namespace vuk
