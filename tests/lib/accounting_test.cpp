/*
 * Checks account patterns, the accounting package written by `gen_cZOF`, and the checks on
 * exchanged files and marked values. The package test compares a whole file character by
 * character, so a change in indentation, padding, field order or line ends shows up there. The
 * file tests write into a temporary folder of their own.
 */
#include "kit/base/testing.h"
#include "lib/accounting_package.h"
#include "lib/accounts.h"
#include "lib/exchange_checks.h"
#include "platform/base/code_page.h"

namespace vuk {
namespace {

TEST(Accounts, MatchPatternsAtTheirLevel) {
    // Digits keep their places: blanks turn into zeros, except at the two places of the hyphens.
    // The 12 stands one place before the end of its level and so gives 0120, not 0012.
    EXPECT_EQ(fill_knt("     12      34"), "000-0120-000034");
    // Loosely, a pattern covers whatever lies below it, and "?" stands for any one character.
    // Strictly, the levels below must be zeros: "201" takes 201-0000-000000 but not
    // 201-0001-000000. The separators themselves are not compared, as the row with slashes shows.
    const struct {
        const char* account;
        const char* pattern;
        bool loosely, strictly;
    } cases[] = {
        {"201-0000-000000", "2?1", true, true},
        {"201-0001-000000", "201", true, false},
        {"201-0001-000000", "201-0001", true, true},
        {"201-0000-000000", "201-?00?", true, false},
        {"201-0001-000123", "201-0001", true, false},
        {"201/0001/000123", "201-0001-000123", true, true},
        {"201-0001-000000", "201-0001-?0000?", true, false},
        {"201-0001-000123", "201-0001-000124", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(test_zgod(c.account, c.pattern), c.loosely) << c.account << " " << c.pattern;
        EXPECT_EQ(test_zgod(c.account, c.pattern, true), c.strictly) << c.account << " " << c.pattern;
    }
    const QString account = "201-0001-000123";
    // One match among the first three patterns is enough, while a match of the last one rejects
    // the account. Beside a real pattern, `any_account` adds no match, or the "202" case below
    // would pass.
    EXPECT_TRUE(test_zgod4(account, any_account, any_account, any_account, any_account));
    EXPECT_TRUE(test_zgod4(account, "202", "201", "201-0002", any_account));
    EXPECT_FALSE(test_zgod4(account, "202", any_account, any_account, any_account));
    EXPECT_FALSE(test_zgod4(account, "201", any_account, any_account, "201-0001"));
}

TEST(AccountingPackage, GroupsEntriesIntoDocumentsWithTheirVat) {
    const test::TempFolder folder;
    const Date day(2026, 3, 14);
    // The first two entries share `nr_dok` 1 and form one document. The third has the same symbol
    // and number but `nr_dok` 2, so it must open a document of its own.
    const PackageEntry entries[] = {
        {.nr_dok = 1,
         .symbol = "FV",
         .dokument = "12/26",
         .z_dnia = day,
         .data_plat = day + 7,
         .forma_plat = "P",
         .kurs = 4.25_d,
         .konto = "201",
         .strona = "WN",
         .kwota = 123,
         .opis = " część\r\n",
         .nazwa = "Żak",
         .nip = "1"},
        {.nr_dok = 1,
         .symbol = "FV",
         .dokument = "12/26",
         .z_dnia = day,
         .konto = "701",
         .strona = "MA",
         .kwota = -1.5_d,
         .ilosc = 2,
         .waluta = "EUR",
         .symbol_k = "WZ"},
        {.nr_dok = 2, .symbol = "FV", .dokument = "12/26", .z_dnia = day},
    };
    // The first row goes to document 1. The second names document 3, which has no entries, so
    // nothing of it may appear in the file.
    const PackageVat vat[] = {{1, 8, 100, 8, 425, 34}, {3, 23}};

    // The name supplies the label in the package's head, VU260314 becoming VU and 20260314, and
    // its extension is replaced. With `true`, many blank fields are left out; compare the call
    // with `false` below.
    const Path file = gen_cZOF(entries, folder / "VU260314.DBF", true, vat);
    EXPECT_EQ(file.name(), "VU260314.cZOF");
    // "|" shows where a line with blanks at its end stops.
    EXPECT_EQ(decode(file.read()), QString(R"(<#PAKIET-START
<#oznaczenie=VU    20260314
   <#DOKUMENT-START
      <#symbol=FV
      <#dokument=12/26       |
      <#z_dnia=2026-03-14
      <#data_plat=2026-03-21
      <#forma_plat=P
      <#kurs=4.250000
      <#DEKRET-START
         <#konto=201            |
         <#strona=WN
         <#kwota=123.00
         <#opis=część
         <#KONTRAHENT-START
            <#konto=201            |
            <#nazwa=Żak
            <#nazwa_1=
            <#nazwa_2=
            <#nazwa_3=
            <#nazwa_4=
            <#nip=1
         <#KONTRAHENT-STOP
      <#DEKRET-STOP
      <#DEKRET-START
         <#konto=701            |
         <#strona=MA
         <#kwota=-1.50
         <#ilosc=2.00
         <#waluta=EUR
         <#opis=
         <#symbol_k=WZ
         <#dokument_k=
         <#z_dnia_k=0000-00-00
      <#DEKRET-STOP
      <#VAT-START
         <#data=2026-03-14
         <#stawka= 8
         <#netto=100.00
         <#vat=8.00
         <#waluta=PLN
         <#netto_pln=425.00
         <#vat_pln=34.00
      <#VAT-STOP
   <#DOKUMENT-STOP
   <#DOKUMENT-START
      <#symbol=FV
      <#dokument=12/26       |
      <#z_dnia=2026-03-14
      <#DEKRET-START
         <#konto=               |
         <#strona=  |
         <#kwota=0.00
         <#opis=
      <#DEKRET-STOP
   <#DOKUMENT-STOP
<#PAKIET-STOP
)")
                                       .remove(u'|')
                                       .replace("\n", "\r\n"));

    // The bare third entry, written with `false`, must show its blank fields too. The "\r" right
    // after "=" in some of the texts proves that the value is empty and not merely that the field
    // is there.
    const QString full = decode(gen_cZOF(std::span(entries).last(1), file, false).read());
    for (const char* line : {"wskaznik=\r", "data_plat=0000-00-00", "ilosc=0.00", "kat_2=\r", "z_dnia_k="}) {
        EXPECT_THAT(full, test::HasText(line));
    }
    // Without entries the package still has its frame and label.
    EXPECT_EQ(gen_cZOF({}, file).read(), "<#PAKIET-START\r\n<#oznaczenie=VU    20260314\r\n<#PAKIET-STOP\r\n");
}

TEST(ExchangeChecks, TheChecksumLineMustAgreeWithTheDataLines) {
    const test::TempFolder folder;
    const auto agrees = [&](const QByteArray& content, bool all_lines = false) {
        (folder / "lista.txt").write(content);
        return check_c_sum(folder / "lista.txt", all_lines);
    };
    // For the second line, five zeros and a one give 5 * 48 + 49 = 289, and 0xB3 adds 179, which
    // makes 468. The two blanks at its end are not counted.
    const QByteArray data = "AB\r\n000001\xB3  \r\n\r\n";  // the second line adds up to 468, the first to 131
    // By default only the numbered line counts, hence 1 line and 468. With `all_lines` "AB" joins
    // it, hence 2 lines and 131 + 468 = 599; the empty line counts in neither case.
    EXPECT_TRUE(agrees(data + "000001 C_SUM=000000000468\r\n\x1A"));
    EXPECT_TRUE(agrees(data + "000002 C_SUM=         599", true));
    // The number of lines and the sum must both agree: here the first is wrong, in the next case
    // the second.
    EXPECT_FALSE(agrees(data + "000002 C_SUM=000000000468"));
    EXPECT_FALSE(agrees(data + "000001 C_SUM=000000000469"));
    EXPECT_FALSE(agrees(""));
    EXPECT_FALSE(check_c_sum(folder / "brak.txt"));
}

TEST(ExchangeChecks, CrcAndMarkedValues) {
    EXPECT_EQ(sum_16("123456789"), "31C3");
    EXPECT_EQ(sum_16("abc"), "9DD6");
    // The result is not padded to four digits: a checksum of zero gives two.
    EXPECT_EQ(sum_16(""), "00");
    EXPECT_EQ(ko_jaq("auto #WDB2030461A123456# nowe"), "WDB2030461A123456");
    EXPECT_EQ(ko_jaq("#0123456789#"), "0123456789");
    // Ten characters between the marks are accepted, nine are not, and without marks nothing is
    // found.
    EXPECT_EQ(ko_jaq("#012345678#"), "");
    EXPECT_EQ(ko_jaq("0123456789"), "");
}

}  // namespace
}  // namespace vuk
