/*
 * Checks the dBase writer, the in-place append and the reader against each other, against Python's
 * dbfread and against tables built byte by byte. Tables written by the code go through both
 * readers, so that an error shared by our writer and reader still shows. Handmade tables supply
 * what a peer program may store: binary fields, deleted records and code page marks. The remaining
 * tests cut, garble or block files and expect a fault, with the old contents kept where a write
 * failed.
 */
#include "platform/formats/dbase.h"

#include <thread>

#include "kit/base/tiny_disk.h"

#include "platform/formats/binary.h"
#include "platform/formats/samples.h"

namespace vuk::formats {
namespace {

class Dbase : public testing::Test {
protected:
    // Must stay declared before the file, whose path is built from it.
    test::TempFolder folder;
    Path file = folder / "DANE.DBF";
};

// Reads every record for the sake of the faults alone; the values are dropped.
void read_through(const QByteArray& table, const QByteArray& memos) {
    DbaseReader reader(table, Input(memos));
    while (reader.next()) {
    }
}

/// A table made by hand. A field is its type letter and its length; the records bring their deletion marks.
QByteArray handmade(int version, int mark, const std::vector<std::pair<char, int>>& fields,
                    const QByteArrayList& records) {
    // The records must not be empty and must share one length, since the header takes the record
    // size from the first. No end mark is written.
    Bytes bytes;
    // The header is 32 bytes, 32 for each field and one closing byte, hence 32 * n + 33. Four
    // fields give 161.
    bytes.u8(version).zeros(3).u32(records.size()).u16(32 * fields.size() + 33).u16(records[0].size());
    // The code page mark has to land at offset 29: 12 bytes are written above and 17 zeros here.
    bytes.zeros(17).u8(mark).align(32);
    // The type letter also serves as the field's name, so a type used twice would give two fields
    // of one name.
    for (const auto& [type, length] : fields) bytes.u8(type).zeros(10).u8(type).u32(0).u8(length).align(32);
    return bytes.u8(0x0D).raw(records.join()).data;
}

TEST_F(Dbase, AnIndependentReaderAndOursReadEveryDialect) {
    const QString script =
        "import dbfread\ntable = dbfread.DBF(path)\nprint(table.encoding, *table.field_names)\n"
        "for row in table: print(*row.values(), sep='|')";
    for (const auto dialect : {DbaseDialect::Three, DbaseDialect::Version2x, DbaseDialect::Extended}) {
        const test::TempFolder own;
        // Just the extended dialect keeps the time of day; the other two store the date alone, and
        // the expected values are cut to match.
        const bool times = dialect == DbaseDialect::Extended;
        Table table = sample_table();
        EXPECT_TRUE(
            write_dbase(own / "t.dbf", table, times ? CodePage::Windows1250 : CodePage::Cp852, dialect).empty());
        EXPECT_EQ(python(script, own / "t.dbf"),
                  QString("%1 NAZWA CENA DATA CZAS UWAGI\n"
                          "Zażółć gęślą|-1234.5|2026-03-14|2026-03-14%2|Łódź\nŚląsk\n"
                          "|0.0|None|None|None\n"
                          " \"Auto\", s.c.|0.07|1999-12-31|2000-01-01%3|x\n")
                      .arg(times ? "cp1250" : "cp852", times ? " 09:05:07" : "", times ? " 23:59:59" : ""));
        for (Record& row : table.rows) row[3] = times ? row[3] : row[3].date();
        // Written as t.dbf and opened as T.DBF: the case of a name must not matter.
        EXPECT_EQ(read_dbase(own / "T.DBF").rows, table.rows);
    }
}

TEST_F(Dbase, AppendsRecordsInPlaceAfterAPeersOwn) {
    // A peer's table: a binary field that we are not given, and a deleted record.
    const QByteArray peers = handmade(0x03, 0x64, {{'N', 6}, {'C', 10}, {'I', 4}, {'D', 8}},
                                      {"      1Stary     " + QByteArray("\x01\0\0\0", 4) + "20250102",
                                       "*     2Usuniety  " + QByteArray(4, '\0') + "20250103"});
    file.write(peers);
    // The columns differ from the table's in order and width, so fields have to be matched by name
    // and the table's own widths must rule.
    const Columns given{Column::text("c", 40), Column::number("n", 6), Column::date("d")};
    EXPECT_TRUE(append_dbase(file, given, {"Łódź", 7, Date(2026, 12, 31)}, CodePage::Cp852).empty());
    const auto lost = append_dbase(file, given, {"Ελλάδα i dłuższa nazwa", 123456, Date()}, CodePage::Cp852);
    // The text is first cut to the field's 10 characters, so the report names the cut text and the
    // number of the new record, 4.
    EXPECT_EQ(lost, (std::vector<LostCharacters>{{4, "c", "Ελλάδα i d"}}));

    const QByteArray now = file.read();
    EXPECT_EQ(now.at(0), peers.at(0));
    // Bytes 1 to 7, which hold the date and the record count, may change. The rest of the header
    // and both old records must stay as the peer wrote them.
    EXPECT_EQ(now.mid(8, peers.size() - 8), peers.mid(8));
    // A record takes 1 + 6 + 10 + 4 + 8 = 29 bytes. Two are added, and one end mark that the
    // peer's table lacked.
    EXPECT_EQ(now.size(), peers.size() + 2 * 29 + 1);
    EXPECT_EQ(now.back(), end_mark);
    DbaseReader reader(file, {CodePage::Cp852, true});
    EXPECT_EQ(reader.record_count(), 4);
    EXPECT_EQ(reader.read(1).values, (Record{1, "Stary", 1, Date(2025, 1, 2)}));
    // The binary field, for which no value was given, reads as 0.
    EXPECT_EQ(reader.read(3).values, (Record{7, "Łódź", 0, Date(2026, 12, 31)}));
    EXPECT_EQ(reader.read(4).values, (Record{123456, "?????? i d", 0, Date()}));
    // The outside reader passes over the deleted record, so it counts 3 where ours counts 4.
    EXPECT_EQ(
        python("import dbfread\nprint(len(dbfread.DBF(path, encoding='cp852', ignore_missing_memofile=True)))", file),
        "3\n");

    // A value that the field cannot hold leaves the table as it was.
    EXPECT_TRUE(test::fault_of([&] { append_dbase(file, given, {"x", 1234567, Date()}); }));
    // The field is binary, so even a 5, which would fit, is refused.
    EXPECT_TRUE(test::fault_of([&] { append_dbase(file, {Column::number("i", 4)}, {5}); }));
    EXPECT_EQ(file.read(), now);
}

TEST_F(Dbase, AppendsTakeTurnsAndOneThatTheDiskRefusesLeavesTheTable) {
    // Workstations appending at once: none of the records is lost, nor is one of two first tables made at once.
    const Columns kod{Column::number("kod", 6)};
    // The file does not exist yet, so the first appends also compete to create it. Four stations
    // with 20 records each must give 80.
    std::vector<std::thread> stations;
    for (int station = 0; station < 4; ++station) {
        stations.emplace_back([&, station] {
            for (int i = 0; i < 20; ++i) append_dbase(file, kod, {station * 100 + i});
        });
    }
    for (std::thread& station : stations) station.join();
    EXPECT_EQ(DbaseReader(file).record_count(), 80);

    // A peer's table with a memo: the record's memo stays empty, and an outside reader reads it so.
    write_dbase(
        file, {{Column::text("nazwa", 20), Column::memo("uwagi"), Column::number("kod", 6)}, {{"Peer", "notatka", 1}}},
        CodePage::Cp852);
    // The order differs from the table's, the memo is left out and the text column is declared
    // wider than the field.
    append_dbase(file, {Column::number("kod", 6), Column::text("nazwa", 40)}, {7, "Łódź"}, CodePage::Cp852);
    EXPECT_EQ(python("import dbfread\nfor r in dbfread.DBF(path, encoding='cp852'): print(*r.values())", file),
              "Peer notatka 1\nŁódź None 7\n");

    // A full disk, with the end mark on the last byte of the disk's block: the record cannot follow it.
    const test::TinyDisk disk;
    if (!disk) GTEST_SKIP() << "no disk of its own can be mounted";
    const Path full = disk.folder / "PELNA.DBF";
    Table table{{Column::text("nazwa", 30)}, {}};
    // The header takes 32 + 32 + 1 = 65 bytes and each record 1 + 30. With 130 records that is 65
    // + 4030 = 4095, and the end mark makes 4096, so one more record needs a new block.
    for (int i = 0; i < 130; ++i) table.rows.push_back({QString::number(i)});
    write_dbase(full, table);
    const QByteArray before = full.read();
    ASSERT_EQ(before.size(), 4096);
    disk.fill();
    EXPECT_TRUE(test::fault_of([&] { append_dbase(full, table.columns, {"nowy"}); }));
    // Equality down to the last byte covers the record count and the end mark, both of which an
    // append has to touch.
    EXPECT_EQ(full.read(), before);
    disk.empty();
    // The same append succeeds once there is room, so the failed one has left nothing in its way.
    append_dbase(full, table.columns, {"nowy"});
    EXPECT_EQ(read_dbase(full).rows.back(), (Record{"nowy"}));
}

TEST_F(Dbase, SaysWhichTextsTheCodePageCouldNotHold) {
    const Table table{{Column::text("nazwa", 20), Column::memo("uwagi")},
                      {{"Żak", "Łódź"}, {"Иванов ", "ok"}, {"x", "Ελλάδα"}}};
    for (const auto page : {CodePage::Windows1250, CodePage::Cp852}) {
        const std::vector<LostCharacters> lost = write_dbase(file, table, page, DbaseDialect::Version2x);
        EXPECT_EQ(lost, (std::vector<LostCharacters>{{2, "nazwa", "Иванов"}, {3, "uwagi", "Ελλάδα"}}));
        // One question mark for each of the six letters that were lost.
        EXPECT_EQ(read_dbase(file).rows[1][0], "??????");
        EXPECT_THAT(lost_characters_text(lost).split('\n'),
                    testing::ElementsAre(test::HasText("jako \"?\""), "wiersz 2, nazwa: \"Иванов\"",
                                         "wiersz 3, uwagi: \"Ελλάδα\""));
    }
    EXPECT_EQ(lost_characters_text({}), "");
}

TEST_F(Dbase, DeletedRecordsKeepTheirNumbers) {
    // The first character is the deletion mark, and three digits follow. Stars and blanks both
    // hold no number and read as 0.
    file.write(handmade(0x03, 0, {{'N', 3}}, {"   7", "*  8", " ***", "    "}));
    DbaseReader reader(file);
    EXPECT_EQ(reader.record_count(), 4);
    EXPECT_TRUE(reader.read(2).deleted);
    // Reading record 2 by number moves the position, so the next one is 3.
    EXPECT_EQ(reader.next()->recno, 3);
    EXPECT_EQ(test::fault_of([&] { reader.read(5); }), Fault::BadFile);
    // Reading the whole table leaves the deleted 8 out, while the reader above still counts it.
    EXPECT_EQ(read_dbase(file).rows, (std::vector<Record>{{7}, {0}, {0}}));
}

TEST_F(Dbase, TheMarkChoosesTheCodePage) {
    const auto text = [](int mark, DbaseText choice) {
        // The byte 0x86 is "ć" in code page 852 and "ą" in Mazovia, so the letter tells which page
        // was used.
        return DbaseReader(handmade(0x03, mark, {{'C', 1}}, {" \x86"}), {}, choice).read(1).values[0].text();
    };
    EXPECT_EQ(text(0x64, {CodePage::Mazovia}), "ć");
    EXPECT_EQ(text(0x69, {}), "ą");
    // Without a mark the caller's choice applies. A known mark outranks it, unless the flag in the
    // next case puts the choice first.
    EXPECT_EQ(text(0, {CodePage::Mazovia}), "ą");
    EXPECT_EQ(text(0x64, {CodePage::Mazovia, true}), "ą");
}

TEST_F(Dbase, ReadsBinaryTypesAndCountedMemos) {
    // The second field is a 64-bit count of ten-thousandths, written as a low and a high half:
    // 123456 reads as 12.3456.
    const QByteArray record = Bytes().u8(' ').u32(-5).u32(123456).u32(0).real(0.1).u8('y').u8(0).data;
    DbaseReader later(handmade(0x30, 0, {{'I', 4}, {'Y', 8}, {'B', 8}, {'L', 1}, {'0', 1}}, {record}), std::nullopt);
    // Five fields give four values: the one of type '0' is not passed on.
    EXPECT_EQ(later.read(1).values, (Record{-5, 12.3456_d, 0.1_d, true}));

    // Blocks are 512 bytes, so memo 1 starts at offset 512. Its length 11 includes the 8 bytes of
    // its own head, which leaves 3 characters: "abc", not "abcdef".
    const QByteArray memos = Bytes().zeros(20).u16(512).align(512).u32(0x0008FFFF).u32(11).raw("abcdef").data;
    EXPECT_EQ(DbaseReader(handmade(0x8B, 0, {{'M', 10}}, {"          1"}), Input(memos)).read(1).values[0], "abc");
}

TEST_F(Dbase, ANumberThatDoesNotFitLeavesTheOldFile) {
    file.write("old");
    EXPECT_EQ(test::fault_of([&] {
                  // 123.45 takes six characters and the field has five.
                  write_dbase(file, {{Column::number("cena", 5, 2)}, {{123.45_d}}});
              }),
              Fault::NumericOverflow);
    EXPECT_EQ(file.read(), "old");
}

TEST_F(Dbase, AFailedOverwriteKeepsTheOldMemos) {
    write_dbase(file, sample_table(), CodePage::Windows1250, DbaseDialect::Extended);
    const QByteArray memos = (folder / "DANE.FPT").read();
    file.remove();
    // A folder in the table's place makes its write fail, while the memo file beside it could
    // still be written.
    file.make_folder();  // the table itself can no longer be written
    Table other = sample_table();
    // With fewer rows the new memos would differ from the old, so an overwrite could not pass
    // unnoticed.
    other.rows.resize(1);
    EXPECT_TRUE(test::fault_of([&] { write_dbase(file, other, CodePage::Windows1250, DbaseDialect::Extended); }));
    EXPECT_EQ((folder / "DANE.FPT").read(), memos);
}

TEST_F(Dbase, RefusesTruncatedAndGarbledFiles) {
    write_dbase(file, sample_table(), CodePage::Windows1250, DbaseDialect::Extended);
    const QByteArray table = file.read(), memos = (folder / "DANE.FPT").read();
    // The loop stops before the cut that removes just the end mark, since a table without one is
    // still read.
    for (qsizetype size = 0; size < table.size() - 1; ++size) {
        ASSERT_EQ(test::fault_of([&] { DbaseReader(table.left(size), Input(memos)); }), Fault::BadFile) << size;
    }
    EXPECT_EQ(test::fault_of([&] { read_through(table, memos.left(525)); }), Fault::BadFile);
    // One of the two files is garbled at a time, so the damage meets a sound partner.
    expect_survives_garbling(table, Fault::BadFile, [&](const QByteArray& bytes) { read_through(bytes, memos); });
    expect_survives_garbling(memos, Fault::BadFile, [&](const QByteArray& bytes) { read_through(table, bytes); });
    (folder / "DANE.FPT").remove();
    // A missing memo file is told apart from a damaged one.
    EXPECT_EQ(test::fault_of([&] { read_dbase(file); }), Fault::FileMissing);
}

}  // namespace
}  // namespace vuk::formats
