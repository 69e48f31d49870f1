// Excel workbooks, Excel 5 or 97, in their compound file.

#include "platform/formats/excel.h"
#include "fuzz/kit/fuzzing.h"
#include "platform/formats/binary.h"
#include "platform/formats/compound_file.h"
#include "platform/formats/excel_records.h"
#include "platform/formats/samples.h"

namespace vuk::fuzz {

using namespace formats;
using namespace formats::biff;

void read(const QByteArray& bytes) { read_excel(bytes); }

std::vector<QByteArray> seeds() {
    // Shared texts, a short number, a formula, and dimensions that lie, as the tests make them.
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
    const QByteArray excel_97 = globals(globals(0).size()) + record(Begin, Bytes().u16(0x0600).u16(0x10).zeros(12)) +
                                record(Dimensions, Bytes().u32(0).u32(1'000'000).u16(0).u16(256).u16(0)) +
                                record(SharedLabel, cell(0, 0).u32(0)) + record(SharedLabel, cell(0, 1).u32(1)) +
                                record(ShortNumber, cell(2, 0).u32(42 << 2 | 2)) +
                                record(Formula, cell(2, 1).real(2.5).zeros(8)) + record(End, {});
    Table longer = sample_table();
    longer.rows.resize(40, longer.rows[0]);
    return {excel_bytes(sample_table()), excel_bytes(longer), wrap_stream("Workbook", excel_97)};
}

}  // namespace vuk::fuzz
