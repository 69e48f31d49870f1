/*
 * Pins down text helpers by literal input and exact output: recoding Polish letters, cleaning
 * text, building search keys, laying out part codes, formatting numbers, spelling amounts and
 * naming a voivodeship from a postal code. The tests share no state and can run in any order.
 * Several lines join the results of different calls into one string, so a mismatch there may come
 * from any of them.
 */
#include "lib/texts.h"

#include <array>

#include "kit/base/testing.h"
#include "lib/amount_in_words.h"
#include "lib/postal_codes.h"

namespace vuk {
namespace {

// The byte \xfc stands for no Polish letter, so it must pass through unchanged.
TEST(Texts, OnlyPolishLettersAreRecoded) {
    // In CP852 "ą" has the byte of Windows-1250's "Ą", so a second pass would spoil it.
    EXPECT_EQ(cnv_pl("\xb9\xa5 1\xfc", u'W', u'L'), "\xa5\xa4 1\xfc");
    // With '?' as the source the page is worked out from the bytes. \xa5 is "ą" in page L but "Ą"
    // in page W, so the small "a" shows that L was recognised.
    EXPECT_EQ(cnv_pl("\xa5\xbe\xab", u'?', u'?'), "azz");
    EXPECT_EQ(cnv_pl("\x86\x9e", u'M', u'W'), "\xb9\x9c");
    // Only "%" is allowed in addition, so "ü" and "#" each become an underscore. only_pl below
    // drops such characters instead and trims the ends.
    EXPECT_EQ(only_asc(without_polish_letters("Łódź ü#%"), "%"), "Lodz __%");
    EXPECT_EQ(only_pl(" Żółć; \"ü\" #1 "), "Żółć \"\" 1");
    EXPECT_EQ(up_pl("łoś ß"), "ŁOŚ ß");
    EXPECT_EQ(utf8encode("a\xb9"), "a\xc2\xb9");
    // The "&" that begins an inserted entity must not be escaped again.
    EXPECT_EQ(s_xml("<a&'\"\\/>"), "&lt;a&amp;&apos;&quot;&bsol;&sol;&gt;");
}

TEST(Texts, EveryPolishLetterInEveryCodePage) {
    // ę Ę ó Ó ą Ą ś Ś ł Ł ż Ż ź Ź ć Ć ń Ń, byte by byte.
    const std::pair<QChar, std::array<int, 18>> pages[] = {
        {u'W', {234, 202, 243, 211, 185, 165, 156, 140, 179, 163, 191, 175, 159, 143, 230, 198, 241, 209}},
        {u'L', {169, 168, 162, 224, 165, 164, 152, 151, 136, 157, 190, 189, 171, 141, 134, 143, 228, 227}},
        {u'M', {145, 144, 162, 163, 134, 143, 158, 152, 146, 156, 167, 161, 166, 160, 141, 149, 164, 165}},
    };
    // The plain tail " Az09" shows that characters outside the Polish set survive every recoding.
    const auto letters = [](const std::array<int, 18>& codes) {
        QByteArray bytes;
        for (const int code : codes) bytes += static_cast<char>(code);
        return bytes + " Az09";
    };
    // Covers all nine pairs, including a page recoded to itself. Target N replaces each letter by
    // its plain Latin one.
    for (const auto& [from, source] : pages) {
        for (const auto& [to, target] : pages) EXPECT_EQ(cnv_pl(letters(source), from, to), letters(target)) << from;
        EXPECT_EQ(cnv_pl(letters(source), from, u'N'), "eEoOaAsSlLzZzZcCnN Az09") << from;
    }
    EXPECT_EQ(cnv_pl(letters(pages[1].second), u'?', u'M'), letters(pages[2].second));
    EXPECT_EQ(cnv_pl("", u'W', u'L'), "");
    EXPECT_EQ(up_pl("ąćęłńóśźż"), "ĄĆĘŁŃÓŚŹŻ");
    // The 18 Polish letters and the semicolon give the 19 underscores.
    EXPECT_EQ(only_asc("ęĘóÓąĄśŚłŁżŻźŹćĆńŃ;*@?!:,.-() _/\"aZ9", "N"), QString(19, u'_') + "*@?!:,.-() _/\"aZ9");
}

// cnv_nip fills or cuts its key to 14 characters. trans_9 takes the last nine digits in reverse,
// so 48123456789 gives 987654321. to_tel puts 48 before nine digits but leaves a ten-digit number
// alone.
TEST(Texts, SearchKeys) {
    EXPECT_EQ(cnv_nip("PL 123-456-78-90"), "PL1234567890  ");
    EXPECT_EQ(trans_9("+48 123-456-789 dom"), "987654321");
    EXPECT_EQ(trans_9("w.1234"), "4321");
    EXPECT_EQ(to_tel("123 456 789"), "48123456789");
    EXPECT_EQ(to_tel("0123 456 789"), "0123456789");
    EXPECT_EQ(cnv_kom("tel. 0 123-456-789"), "123456789");
    EXPECT_EQ(cnv_nip("12345678901234567890"), "12345678901234");
}

TEST(Texts, PartCodesAndTyreSizes) {
    const PartCodePattern patterns[] = {{"mb", "X.X"}, {"MB", "XX-X?XX-X X"}};
    // "Mb" gets the "MB" pattern and not the "X.X" of the "mb" entry. Each X takes a character,
    // "?" adds nothing, and the space ends the pattern, so the 7 is dropped.
    EXPECT_EQ(cnv_prod("1234567", "Mb", patterns), "12-345-6");
    EXPECT_EQ(cnv_prod("1234", "MB", patterns), "12-34");
    EXPECT_EQ(cnv_prod(" 12- -", "VW", patterns), "12");
    EXPECT_EQ(cnv_prod("12").size(), 20);
    EXPECT_EQ(typ_ozn("205/55R16") + typ_ozn("31x10.50R15") + typ_ozn("27X8.50T14"), "123");
    EXPECT_EQ(typ_ozn("205/55-16") + typ_ozn("205/") + typ_ozn(""), "");
}

TEST(Texts, NumbersAndCleaning) {
    EXPECT_EQ(kw_krop(-1.5_d, 8, 2), "-1,50");
    // The first comma is the decimal sign and the second ends the number.
    EXPECT_EQ(vals(" 12,5,7 zł"), 12.5_d);
    EXPECT_EQ(round_spec(1.5_d, 2), "1.50");
    // The 2 is a minimum of decimals here: 1.5 is filled up to 1.50, while 1.23456 keeps four.
    EXPECT_EQ(round_spec(1.23456_d, 2), "1.2346");
    EXPECT_EQ(add_zero("  1 2"), "001 2");
    // The first byte is the lowest: 255 + 1 * 256 = 511.
    EXPECT_EQ(CharToBin("\xff\x01"), 511u);
    EXPECT_EQ(no_krop("o.o. .") + no_krop("..."), "o.o.");
    EXPECT_EQ(del_ch13("a\r\n\nb\r \n"), "a\r\rb\r");
    EXPECT_TRUE(test_dos("Ab1 "));
    EXPECT_FALSE(test_dos(" Ab1"));
    EXPECT_EQ(ind_end("c:\\dane\\A.TXT"), "A.TXT");
    EXPECT_EQ(fk_dop("") + fk_dop("S-P"), "/S-P");
    EXPECT_EQ(val_coma(-1234567, 12, 2), "-1234567,00");
    EXPECT_EQ(only_dig("a1-2") + del_space(" 3 4 ") + del_znak("5-6", u'-') + rep_znak("7a", u'a', u'8'), "12345678");
    EXPECT_EQ(fill_space(" a "), "_a_");
    EXPECT_TRUE(comp_str("ABCD", "A?C", 3));
    // "?" matches any character, but the third one, C against D, differs.
    EXPECT_FALSE(por_kod("ABCD", "A?D", 3));
}

TEST(AmountInWords, Polish) {
    // Amounts are rounded to hundredths first: 0.045 gives five groszy, and -0.004 becomes zero
    // without a minus. The thousands cover the plural forms, as 12 and 101 take "tysięcy" but 22
    // takes "tysiące". A million million is written in digits.
    const std::pair<Decimal, const char*> cases[] = {
        {1234.56_d, "złotych jeden tysiąc dwieścietrzydzieścicztery /groszy pięćdziesiątsześć "},
        {2'000'000, "złotych dwa miliony"},
        {-15.3_d, "złotych_minus piętnaście /groszy trzydzieści "},
        {0.045_d, "złotych/groszy pięć "},
        {-0.004_d, "złotych zero"},
        {12'000, "złotych dwanaście tysięcy"},
        {22'000, "złotych dwadzieściadwa tysiące"},
        {101'010, "złotych stojeden tysięcy dziesięć "},
        {5'000'000'000, "złotych pięć miliardów"},
        {1'000'000'000'000, "złotych 1000000000000.00"},
    };
    for (const auto& [amount, words] : cases) EXPECT_EQ(slownie(amount, "PLN", Spelling::Polish), words);
    EXPECT_EQ(slownie(5.01_d, "EUR", Spelling::Polish), "EUR pięć / jeden ");
}

TEST(AmountInWords, GermanDigits) {
    // Whole digits are spelled one by one, while the hundredths stay a number: .5 becomes 50.
    EXPECT_EQ(slownie(-1204.5_d, "EUR", Spelling::GermanDigits), "-eins * zwei * null * vier *  * 50 /100 EUR");
}

TEST(PostalCodes, NameTheVoivodeship) {
    // One two-digit prefix can be split between voivodeships: 38-244 and 38-245 differ, and 38-248
    // belongs to none. Extra digits at the end are accepted, but a missing dash or a space inside
    // gives an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"90-0012", "lodzkie"},
        {"53-234", "dolnoslaskie"},
        {"38-245", "malopolskie"},
        {"38-244", "podkarpackie"},
        {"38-248", ""},
        {"90001", ""},
        {"90- 01", ""},
        {"", ""},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(ask_kod(code), name) << code;
    EXPECT_EQ(fill_kod().size(), 157u);
}

}  // namespace
}  // namespace vuk
