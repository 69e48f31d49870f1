/*
 * Checks the Excel writer and reader at three levels: whole workbooks, the record stream inside
 * them and the compound file that carries the stream. Workbooks we write are read back by us and
 * by Python's xlrd, while the Excel 97 stream, which our writer does not produce, is built by hand
 * and wrapped. Damaged copies at each level must end in Fault::BadSpreadsheet.
 */
#include "platform/formats/excel.h"

#include "platform/formats/binary.h"
#include "platform/formats/compound_file.h"
#include "platform/formats/excel_records.h"
#include "platform/formats/samples.h"

namespace vuk::formats {
namespace {

using namespace biff;

TEST(Excel, AnIndependentReaderAndOursReadTheWorkbook) {
    const test::TempFolder folder;
    EXPECT_TRUE(write_excel(folder / "t.xls", sample_table()).empty());
    EXPECT_EQ(python(R"(import xlrd
book = xlrd.open_workbook(path, formatting_info=True)
print(book.biff_version, book.encoding, book.nsheets)
for row in book.sheet_by_index(0).get_rows():
    print(*(xlrd.xldate_as_datetime(c.value, 0) if c.ctype == xlrd.XL_CELL_DATE else c.value for c in row), sep='|'))",
                     folder / "t.xls"),
              "50 cp1250 1\n"
              "nazwa|cena|data|czas|uwagi\n"
              "Zażółć gęślą|-1234.5|2026-03-14 00:00:00|2026-03-14 09:05:07|Łódź\nŚląsk\n"
              "|0.0|||\n"
              " \"Auto\", s.c.|0.07|1999-12-31 00:00:00|2000-01-01 23:59:59|x\n");
    const std::vector<Record> rows = read_excel(folder / "t.xls").at(0).rows;
    // The column names take the first row, so three records give four.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1], sample_table().rows[0]);
    // Empty dates come back as empty texts, because a blank cell carries no type; the number 0 is
    // kept.
    EXPECT_EQ(rows[2], (Record{"", 0, "", "", ""}));
    EXPECT_EQ(rows[3], sample_table().rows[2]);
}

TEST(Excel, ALongTableGoesOnFurtherSheets) {
    // The wide text makes the file outgrow what its header can list of the allocation table.
    Table table{{Column::number("lp", 6), Column::memo("opis")}};
    // A sheet has 16384 rows, one of them the names, so it takes 16383 records. Two sheets hold
    // 32766, and record 32767 opens a third.
    for (int number = 1; number <= 32767; ++number) table.rows.push_back({number, QString(300, u'x')});
    table.rows[32765][1] = "Ж";  // a letter that Windows-1250 lacks, on the last sheet
    const test::TempFolder folder;
    // The wide texts are cut to 255 characters, as the outside reader shows below, but a cut is
    // not reported as lost characters.
    EXPECT_EQ(write_excel(folder / "t.xls", table), (std::vector<LostCharacters>{{32766, "opis", "Ж"}}));
    EXPECT_EQ(python("import xlrd\nfor s in xlrd.open_workbook(path).sheets():\n"
                     "    print(s.nrows, s.cell_value(0, 0), s.cell_value(-1, 0), len(s.cell_value(1, 1)))",
                     folder / "t.xls"),
              "16384 lp 16383.0 255\n16384 lp 32766.0 255\n2 lp 32767.0 255\n");
    const std::vector<Sheet> sheets = read_excel(folder / "t.xls");
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[2].rows.at(1).at(0), 32767);
}

TEST(Excel, ReadsExcel97) {
    const Sheet sheet = read_excel(wrap_stream("Workbook", excel_97_stream())).at(0);
    EXPECT_EQ(sheet.name, "VIN");
    // Row 1 has no cells but keeps its place. The stream declares a million rows, so the size must
    // come from the cells; 2.5 is the formula's stored result.
    EXPECT_EQ(sheet.rows, (std::vector<Record>{{"WDB", "Łą"}, {"", ""}, {42, 2.5_d}}));
}

TEST(Excel, FindsAShortStreamInSmallSectors) {
    // The plain stream's eight sectors become the root's: small sectors 1 and 0 hold the text, sector 7 their table.
    Bytes sectors{QByteArray(64, 'b') + QByteArray(64, 'a')};
    QByteArray file = wrap_stream("Book", sectors.align(7 * 512).u32(0xFFFFFFFE).u32(0).data);
    // The directory follows the 512-byte header and eight sectors. Its entries take 128 bytes
    // each, with the start sector and size at offset 116.
    const int directory = 9 * 512;
    file.replace(60, 8, Bytes().u32(7).u32(1).data);
    file.replace(directory + 116, 8, Bytes().u32(0).u32(128).data);
    // The stream starts in small sector 1 and has 66 bytes: 64 a's, then two b's from sector 0.
    file.replace(directory + 128 + 116, 8, Bytes().u32(1).u32(66).data);
    EXPECT_EQ(unwrap_stream(file, "Book"), QByteArray(QByteArray(64, 'a') + "bb"));
}

TEST(Excel, RefusesTruncatedAndGarbledFiles) {
    const auto fault = [](const QByteArray& bytes) { return test::fault_of([&] { read_excel(bytes); }); };
    const QByteArray sound = excel_bytes(sample_table());
    for (qsizetype size = 0; size <= sound.size() - 512; size += 64) {
        ASSERT_EQ(fault(sound.left(size)), Fault::BadSpreadsheet) << size;
    }
    QByteArray circular = sound;
    // The last sector is the allocation table with four bytes an entry, so offset 4 belongs to the
    // second sector. Following the chain without a check would never end.
    circular[sound.size() - 512 + 4] = 0;  // the second sector leads back to the first
    EXPECT_EQ(fault(circular), Fault::BadSpreadsheet);
    // The four bytes cut off are the closing record: a type and a zero length.
    EXPECT_EQ(fault(wrap_stream("Workbook", excel_97_stream().chopped(4))), Fault::BadSpreadsheet);
    QByteArray twice = excel_97_stream();  // the short number moved onto the formula's cell
    const qsizetype number = twice.indexOf(Bytes().u16(ShortNumber).u16(10).u16(2).u16(0).data);
    // The column follows type, length and row, two bytes each, hence offset 6. Two cells now claim
    // row 2, column 1.
    twice.replace(number + 6, 2, Bytes().u16(1).data);
    EXPECT_EQ(fault(wrap_stream("Workbook", twice)), Fault::BadSpreadsheet);
    // A second part that no sheet entry names, on which the Excel library lost memory (./check sanitize sees it).
    EXPECT_EQ(fault((test::source_folder() / "tests/platform/formats/unnamed_part.xls").read()), Fault::BadSpreadsheet);

    expect_survives_garbling(sound, Fault::BadSpreadsheet, [](const QByteArray& bytes) { read_excel(bytes); });
    // Garbled before wrapping, the stream sits in a sound container, so the damage reaches the
    // record reader instead of being stopped earlier.
    expect_survives_garbling(excel_97_stream(), Fault::BadSpreadsheet,
                             [](const QByteArray& stream) { read_excel(wrap_stream("Workbook", stream)); });
}

}  // namespace
}  // namespace vuk::formats
