// Text files line by line, with separated values and with fixed-width columns. The first byte picks the reading
// and the code page.

#include "platform/formats/text_files.h"
#include "fuzz/kit/fuzzing.h"
#include "platform/formats/samples.h"

namespace vuk::fuzz {

using namespace formats;

void read(const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    const QByteArray file = bytes.mid(1);
    // quint8 keeps the byte from 0 to 255. A negative value would give a negative remainder, and
    // so an index before the start of the array of code pages.
    const int choice = quint8(bytes[0]);
    // The two lowest bits pick the reading and the next two the code page. The byte 0x0b is 11: 11
    // / 4 % 4 = 2 is Mazovia, and 11 % 4 = 3 reads fixed widths.
    const CodePage page =
        std::array{CodePage::Windows1250, CodePage::Cp852, CodePage::Mazovia, CodePage::Utf8}[choice / 4 % 4];
    const Columns columns = sample_table().columns;
    switch (choice % 4) {
        case 0: {
            LineReader reader(file, page);
            while (reader.next()) (void)reader.percent();
            break;
        }
        case 1: read_delimited(file, columns, {u',', true, page}); break;
        case 2:
            read_delimited(file, columns, {u'\t', false, page});
            split_delimited(file, {u';', true, page});
            break;
        default: read_fixed_width(file, columns, page);
    }
}

std::vector<QByteArray> seeds() {
    const Table table = sample_table();
    return {"\x04" + QByteArray("first\r\nsecond\nthird\r\n\x1a"), "\x01" + delimited_bytes(table),
            "\x06" + delimited_bytes(table, tab_separated), "\x0b" + fixed_width_bytes(table, CodePage::Mazovia),
            "\x0d" + delimited_bytes(table, {u',', true, CodePage::Utf8})};
}

}  // namespace vuk::fuzz
