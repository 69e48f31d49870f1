// dBase tables and their memo files: the table, a file break, and the memos. The first byte picks the code page.

#include "platform/formats/dbase.h"
#include "fuzz/kit/fuzzing.h"
#include "platform/formats/binary.h"
#include "platform/formats/samples.h"

namespace vuk::fuzz {

using namespace formats;

// Bit 0 of the first byte picks Cp852 over Mazovia and bit 1 sets the second flag, so 0x02 means
// Mazovia with the flag on.
void read(const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    const std::vector<QByteArray> files = files_of(bytes.mid(1), 2);
    const DbaseText text{bytes[0] & 1 ? CodePage::Cp852 : CodePage::Mazovia, bool(bytes[0] & 2)};
    // An empty second part becomes no memo file at all, so an input without a break is a table
    // whose memos are absent.
    DbaseReader reader(files[0], files[1].isEmpty() ? std::nullopt : std::optional<Input>(files[1]), text);
    while (reader.next()) {
    }
    if (reader.record_count() > 0) reader.read(reader.record_count());
}

std::vector<QByteArray> seeds() {
    std::vector<QByteArray> all;
    const Path folder = scratch();
    for (const DbaseDialect dialect : {DbaseDialect::Three, DbaseDialect::Version2x, DbaseDialect::Extended}) {
        const Path table = folder / "dane.dbf";
        write_dbase(table, sample_table(), CodePage::Cp852, dialect);
        const Path memos = folder / (dialect == DbaseDialect::Three ? "dane.dbt" : "dane.fpt");
        all.push_back("\x01" + joined({table.read(), memos.read()}));
        memos.remove();
    }
    // A table made by hand with the binary types, and one of counted memos.
    Bytes binary;
    // The header length is 32 bytes, five descriptors of 32 and the closing 0x0D: 193. A type
    // added to the loop below must raise the five.
    binary.u8(0x30).zeros(3).u32(1).u16(32 * 5 + 33).u16(22).zeros(17).u8(0xC8).align(32);
    for (const auto& [type, length] : {std::pair{'I', 4}, {'Y', 8}, {'B', 8}, {'L', 1}, {'0', 1}}) {
        binary.u8(type).zeros(10).u8(type).u32(0).u8(length).align(32);
    }
    binary.u8(0x0D).u8(' ').u32(-5).u32(123456).u32(0).real(0.1).u8('y').u8(0);
    all.push_back(QByteArray(1, 0) + binary.data);
    Bytes counted;
    counted.u8(0x8B).zeros(3).u32(1).u16(65).u16(11).zeros(17).u8(0x64).align(32);
    counted.u8('M').zeros(10).u8('M').u32(0).u8(10).align(32).u8(0x0D).raw("          1");
    // The memo starts at byte 512, which is block 1, the number in the record. In dBase IV's
    // layout the length counts its own eight-byte header, so 11 leaves three of the six letters.
    const QByteArray memos = Bytes().zeros(20).u16(512).align(512).u32(0x0008FFFF).u32(11).raw("abcdef").data;
    all.push_back("\x02" + joined({counted.data, memos}));
    return all;
}

}  // namespace vuk::fuzz
