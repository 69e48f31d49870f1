/*
 * Checks the basic values: exact decimals, numbers set in a width, dates and times, Polish code
 * pages, and paths with their writes. Most checks are an input beside its exact result, chosen at
 * a boundary such as a half, a month's end or a text too wide for its field. The last test changes
 * limits of the whole process and must put them back before it checks anything.
 */
#include <sys/resource.h>

#include <QDir>
#include <csignal>

#include "kit/base/testing.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"

namespace vuk::test {

TEST(Decimal, IsExactAndRoundsHalvesAwayFromZero) {
    EXPECT_EQ(0.1_d + 0.2_d, 0.3_d);
    // As a binary double 1.005 lies slightly below the half and would round to 1.00.
    EXPECT_EQ((1.005_d).round(2), 1.01_d);
    EXPECT_EQ((-2.5_d).round(), -3);
    EXPECT_EQ((-2.59_d).trunc(1), -2.5_d);
    // A third of 100 can't be held exactly, so the product is rounded before it is compared.
    EXPECT_EQ((Decimal(100) / 3 * 3).round(2), 100);
    EXPECT_EQ(Decimal(1250).round(-2), 1300);
    EXPECT_EQ(Decimal::from_double(0.1 + 0.2), 0.3_d);
    EXPECT_EQ(fault_of([] { (void)(Decimal(1) / 0); }), Fault::DivisionByZero);
    EXPECT_EQ(fault_of([] { Decimal(1LL << 40).to_int(); }), Fault::NumericOverflow);
}

TEST(Decimal, ReadsAndWritesText) {
    EXPECT_EQ(Decimal::parse(u" -12,50 "), -12.5_d);
    for (const QString text : {"", "-", "1.2.3", "12 zł", "1e5", "NaN"}) EXPECT_FALSE(Decimal::parse(text)) << text;
    EXPECT_EQ(Decimal::leading(u" 12.5 szt."), 12.5_d);
    EXPECT_EQ(Decimal::leading(u"WX 123"), 0);
    EXPECT_EQ((0.050_d).text(), "0.05");
    // A negative number that rounds to zero loses its minus sign.
    EXPECT_EQ((-0.004_d).text(2), "0.00");
    EXPECT_EQ(Decimal(1200).round(-2).text(2), "1200.00");
}

TEST(Text, NumbersInAWidth) {
    EXPECT_EQ(str(12.345_d, 7, 2), "  12.35");
    // With two decimals the number needs seven characters, so it gives up one decimal to fit into
    // six.
    EXPECT_EQ(str(1234.56_d, 6, 2), "1234.6");
    // The zeros go in front of the finished text, so they stand before the minus sign.
    EXPECT_EQ(strzero(-5, 4), "00-5");
    // A number whose whole part doesn't fit becomes stars and is not cut, as cutting would show a
    // wrong number.
    EXPECT_EQ(strzero(1234, 3), "***");
    EXPECT_EQ(transform(1234.5_d, "999 999.99"), "  1 234.50");
    EXPECT_EQ(transform(-234.5_d, "999 999.99"), "   -234.50");
    EXPECT_EQ(transform(1234, "999"), "***");
    EXPECT_EQ(transzero(0, "9999.9"), "      ");
    EXPECT_EQ(money(-123456.7_d), "-123 456.70");
}

TEST(Date, MayBeEmptyAndSortsFirstThen) {
    EXPECT_LT(Date(), Date(1, 1, 1));
    EXPECT_TRUE((Date() + 5).empty());
    // A blank date mask is a valid empty date, whereas an impossible day such as 30 February gives
    // no date at all.
    EXPECT_EQ(Date::parse(u"    .  .  "), Date());
    EXPECT_EQ(Date::parse(u"20260314"), Date(2026, 3, 14));
    EXPECT_FALSE(Date::parse(u"2026.02.30"));
    EXPECT_EQ(Date(2026, 1, 31).add_months(1).text(), "2026.02.28");
}

TEST(DateTime, CountsAcrossMidnightAndIgnoresSummerTime) {
    const DateTime night(Date(2026, 3, 29), 0, 30);
    EXPECT_EQ((night - 3600).text(), "2026.03.28 23:30:00");
    // Polish clocks skip an hour on this night, but 00:30 to 04:00 still counts as three and a
    // half hours, or 12600 seconds.
    EXPECT_EQ(DateTime(Date(2026, 3, 29), 4) - night, 3 * 3600 + 1800);
    EXPECT_EQ(DateTime::parse(night.compact()), night);
    EXPECT_EQ(DateTime::parse(u"2026-03-29 00:30"), night);
    EXPECT_FALSE(minutes_of_day(u"09:75"));
}

TEST(CodePage, CarriesThePolishLetters) {
    const QString letters = "ĄĆĘŁŃÓŚŹŻąćęłńóśźż";
    for (const auto page : {CodePage::Windows1250, CodePage::Cp852, CodePage::Mazovia}) {
        EXPECT_EQ(decode(encode(letters, page), page), letters);
    }
    EXPECT_EQ(encode("Łódź"), QByteArray::fromHex("a3f3649f"));
    EXPECT_EQ(encode("Łódź", CodePage::Mazovia), QByteArray::fromHex("9ca264a6"));
    // Polish letters fall back to their plain forms, and a sign with no such form becomes a
    // question mark.
    EXPECT_EQ(encode(letters + "€", CodePage::Ascii), "ACELNOSZZacelnoszz?");
}

TEST(Path, TakesAnySeparatorCaseAndDrive) {
    const TempFolder root;
    const Path data = (root / "win_vuk/dane").make_folder();
    ((root / "win_hox/dane").make_folder() / "HOX.DBC").write("x");
    // The stored name is HOX.DBC in win_hox/dane, so both the folders and the file are found in
    // spite of their case.
    EXPECT_EQ(data.resolve(R"(..\..\WIN_HOX\Dane\hox.dbc)", {}).read(), "x");
    EXPECT_EQ(data.resolve(R"(C:\tebral\a.txt)", root / "drives"), root / "drives/c/tebral/a.txt");
    // What a message names is the file's real place, which the user can paste into a file manager.
    EXPECT_EQ(data.resolve(R"(c:\raporty\SC_1.xls)", root / "drives").shown(),
              QDir::toNativeSeparators(root.path().native() + "/drives/c/raporty/SC_1.xls"));
    EXPECT_EQ(data.resolve(root.path().native() + "\\WIN_VUK\\", {}), data.parent());
    EXPECT_EQ((root / "win_hox/dane").files("*.dbc").size(), 1);
}

TEST(Path, WritesWholeFilesOrSaysWhyNot) {
    const TempFolder root;
    EXPECT_TRUE((root / "a.txt").create("first"));
    // The name differs only in case from a.txt, so it counts as taken; create() then returns false
    // and leaves the first content.
    EXPECT_FALSE((root / "A.TXT").create("second"));
    EXPECT_EQ((root / "a.txt").read(), "first");
    EXPECT_EQ(fault_of([&] { (root / "none/a.txt").write("x"); }), Fault::InvalidPath);
    EXPECT_EQ(fault_of([&] { (root / "b.txt").read(); }), Fault::FileMissing);
    for (const QString name : {"..", "a\\b", "c:a", "../a", ""}) EXPECT_FALSE(is_bare_file_name(name)) << name;
}

TEST(Path, AWriteThatFindsNoRoomSaysSoAndLeavesTheFileAsItWas) {
    const TempFolder root;
    const Path file = root / "FISK.MEM";
    file.write("fisk_opc = \"T\"\n");
    // Files may grow to a few bytes only, as on a disk that is full.
    rlimit was{};
    getrlimit(RLIMIT_FSIZE, &was);
    // By default this signal ends the process when a file outgrows the limit. Ignored, it lets the
    // write fail with an ordinary error.
    const auto no_signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = was;
    // Only the soft limit is lowered, since an ordinary process could not raise the hard one
    // again.
    tight.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &tight);
    const auto single = fault_of([&] { file.write(QByteArray(100, 'x')); });
    // The first file would fit into eight bytes, but the second doesn't, so neither may be
    // changed.
    const auto together = fault_of([&] {
        Path::write_together({{file, "a"}, {root / "b.txt", QByteArray(100, 'x')}});
    });
    // The limit and the signal are restored before the checks, so that a failing check can still
    // write its report.
    setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, no_signal);
    EXPECT_EQ(single, Fault::WriteFailed);
    EXPECT_EQ(together, Fault::WriteFailed);
    EXPECT_EQ(file.read(), "fisk_opc = \"T\"\n");
    EXPECT_FALSE((root / "b.txt").exists());
}

}  // namespace vuk::test
