// What the tests of the file formats share: a table of every column type, Python's readers, and damaged copies.
#pragma once

#include "kit/base/testing.h"
#include "platform/formats/binary.h"
#include "platform/formats/excel_records.h"
#include "platform/formats/table.h"

namespace vuk::formats {

inline Table sample_table() {
    return {{Column::text("nazwa", 20), Column::number("cena", 9, 2), Column::date("data"), Column::date_time("czas"),
             Column::memo("uwagi")},
            {{"Zażółć gęślą", -1234.5_d, Date(2026, 3, 14), DateTime(Date(2026, 3, 14), 9, 5, 7), "Łódź\nŚląsk"},
             {"", 0, Date(), DateTime(), ""},
             {" \"Auto\", s.c.", 0.07_d, Date(1999, 12, 31), DateTime(Date(2000, 1, 1), 23, 59, 59), "x"}}};
}

/// What the script prints. It finds the file's name in `path`. Debian's own Python has the readers.
inline QString python(const QString& script, const Path& file) {
    QProcess process;
    process.start("/usr/bin/python3", {"-Xutf8", "-c", "import sys; path = sys.argv[1]\n" + script, file.native()});
    EXPECT_TRUE(process.waitForFinished(120'000));
    EXPECT_EQ(process.readAllStandardError(), "");
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// Reads copies of `sound` with a few bytes garbled. Each is read or refused with `fault`, and some are refused.
inline void expect_survives_garbling(const QByteArray& sound, Fault fault,
                                     const std::function<void(const QByteArray&)>& read) {
    QRandomGenerator random(1);
    int refused = 0;
    for (int round = 0; round < 600; ++round) {
        QByteArray bytes = sound;
        for (int count = 0; count <= round % 4; ++count) {
            bytes[random.bounded(bytes.size())] = static_cast<char>(round % 3 ? random.bounded(256) : 0xFF);
        }
        const auto outcome = test::fault_of([&] { read(bytes); });
        ASSERT_EQ(outcome.value_or(fault), fault) << "round " << round;
        refused += outcome.has_value();
    }
    EXPECT_GT(refused, 0);
}

/// An Excel 97 stream made by hand: shared texts, a short number, a formula, and dimensions that lie.
inline QByteArray excel_97_stream() {
    using namespace biff;
    const auto record = [](int type, const Bytes& body) {
        return Bytes().u16(type).u16(body.data.size()).raw(body.data).data;
    };
    const auto cell = [](int row, int column) { return Bytes().u16(row).u16(column).u16(0); };
    const auto globals = [&](qint64 sheet_start) -> QByteArray {
        return record(Begin, Bytes().u16(excel_97).u16(5).zeros(12)) + record(Encoding, Bytes().u16(1200)) +
               record(CellFormat, Bytes().zeros(20)) +
               record(SheetEntry, Bytes().u32(sheet_start).u16(0).u16(3).raw("VIN")) +
               record(SharedTexts, Bytes().u32(2).u32(2).u16(3).u8(0).raw("WDB").u16(2).u8(1).u16(u'Ł').u16(u'ą')) +
               record(End, {});
    };
    return globals(globals(0).size()) + record(Begin, Bytes().u16(excel_97).u16(0x10).zeros(12)) +
           record(Dimensions, Bytes().u32(0).u32(1'000'000).u16(0).u16(256).u16(0)) +
           record(SharedLabel, cell(0, 0).u32(0)) + record(SharedLabel, cell(0, 1).u32(1)) +
           record(ShortNumber, cell(2, 0).u32(42 << 2 | 2)) + record(Formula, cell(2, 1).real(2.5).zeros(8)) +
           record(End, {});
}

}  // namespace vuk::formats
