/*
 * Writes tables as delimited and fixed-width text, compares the exact characters, and reads them
 * back as typed rows. Input laid out in other ways goes through the same readers, which must fit
 * it to the given columns. LineReader is tested on its own, since it must give the same lines
 * wherever its chunks happen to end.
 */
#include "platform/formats/text_files.h"

#include "platform/formats/samples.h"

namespace vuk::formats {
namespace {

TEST(TextFiles, CsvQuotesTextAndReadsBack) {
    const Table table = sample_table();
    const QByteArray bytes = delimited_bytes(table);
    // Text is quoted even when empty, while numbers and dates are bare and an empty date leaves
    // nothing between its commas. A quote inside text is doubled, and its line feed stays a lone
    // \n although rows end in \r\n.
    EXPECT_EQ(decode(bytes),
              "nazwa,cena,data,czas,uwagi\r\n"
              "\"Zażółć gęślą\",-1234.50,2026.03.14,2026.03.14 09:05:07,\"Łódź\nŚląsk\"\r\n"
              "\"\",0.00,,,\"\"\r\n"
              "\" \"\"Auto\"\", s.c.\",0.07,1999.12.31,2000.01.01 23:59:59,\"x\"\r\n");
    EXPECT_EQ(read_delimited(bytes, table.columns).rows, table.rows);
}

TEST(TextFiles, TabSeparatedLinesOfOtherPrograms) {
    const Columns columns{Column::text("nazwa", 12), Column::number("numer", 3)};
    // A final \x1A is no data, blank lines give no row, a missing number reads as 0 and surplus
    // fields are dropped. Text is cut to its column, so "bardzo dluga nazwa" keeps 12 characters.
    // Quotes are stripped only when they enclose the whole field.
    const std::pair<QByteArray, Record> cases[] = {
        {"\"VUK\"\t7\r\n\x1A", {"VUK", 7}},
        {"\n\nbez numeru", {"bez numeru", 0}},
        {"bardzo dluga nazwa\t12 szt.\treszta\n", {"bardzo dluga", 12}},
        {"\"PH \"Auto\"\"\t1\r\n", {"PH \"Auto\"", 1}},
        {"\"Auto\" s.c.\t2\r\n", {"\"Auto\" s.c.", 2}},
    };
    for (const auto& [bytes, row] : cases) {
        EXPECT_EQ(read_delimited(bytes, columns, tab_separated).rows, std::vector<Record>{row});
    }
    // Cut inside a quoted value, at its last line or at an earlier one.
    for (const QByteArray& cut : {QByteArray("1,\"urwa"), QByteArray("1,\"urwa\r\nna dwa wiersze,2\r\n")}) {
        EXPECT_EQ(test::fault_of([&] { split_delimited(cut); }), Fault::BadFile) << cut.toStdString();
    }
}

TEST(TextFiles, FixedWidthLines) {
    const Columns columns{Column::text("klucz", 4), Column::number("ilosc", 6, 2), Column::date("data")};
    // The line break becomes a space before the cut to 4 characters, giving "ż ab". The number is
    // right-aligned in 6 places and the date takes 8 digits, with no separators between columns.
    const QByteArray bytes = fixed_width_bytes({columns, {{"ż\nabcd", 1.5_d, Date(2026, 3, 14)}}});
    EXPECT_EQ(decode(bytes), "ż ab  1.5020260314\r\n");
    EXPECT_EQ(read_fixed_width(QByteArray(bytes + "\r\nx"), columns).rows,
              (std::vector<Record>{{"ż ab", 1.5_d, Date(2026, 3, 14)}, {"x", 0, Date()}}));
}

TEST(TextFiles, LineReaderCrossesItsChunks) {
    QByteArray bytes;
    for (int number = 1; number <= 30000; ++number) bytes += QByteArray::number(number) + (number % 2 ? "\r\n" : "\n");
    LineReader reader(QByteArray(bytes + '\x1A'));
    while (const auto line = reader.next()) ASSERT_EQ(*line, QString::number(reader.line_number()));
    EXPECT_EQ(reader.line_number(), 30000);
    EXPECT_EQ(reader.percent(), 100);
    // Without a piece length, an endless line is a fault instead of an ever larger string.
    EXPECT_EQ(test::fault_of([] { LineReader(QByteArray(2'000'000, 'x')).next(); }), Fault::BadFile);
}

// Pieces hold whole characters, a line of exactly the length is one line, and a line of any length is read.
TEST(TextFiles, LineReaderGivesLongLinesInPieces) {
    const auto pieces = [](const QString& text, CodePage page) {
        LineReader reader(encode(text, page), page);
        QStringList given;
        while (const auto line = reader.next(4)) given << *line;
        return given;
    };
    // The length counts characters, not bytes: "żółć" fills a piece of 4 although it takes 8 bytes
    // in UTF-8.
    EXPECT_EQ(pieces("abcd\r\nżółćźab\nxy\x1A", CodePage::Utf8), (QStringList{"abcd", "żółć", "źab", "xy"}));
    EXPECT_EQ(pieces("żółćź\r\n\r\nabcdefghi", CodePage::Windows1250),
              (QStringList{"żółć", "ź", "", "abcd", "efgh", "i"}));
    // 3,000,000 characters in pieces of 250 make 12,000, and the line "<A>" is one more.
    LineReader reader(QByteArray(3'000'000, 'x') + "\n<A>");
    int count = 0;
    while (const auto line = reader.next(250)) ++count;
    EXPECT_EQ(count, 12'001);
}

}  // namespace
}  // namespace vuk::formats
