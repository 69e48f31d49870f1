// The answers of the maker's tools: labour operations for a VIN, a record pasted from the documentation tool, and the
// parts catalogue's list. The first byte picks which.

#include "dealer/rules/tool_labour.h"
#include "dealer/rules/tool_parts.h"
#include "fuzz/kit/fuzzing.h"
#include "platform/base/code_page.h"

namespace vuk::fuzz {

void read(const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    const QString text = decode(bytes.mid(1));
    // Where char is signed, a byte of 0x80 or more can give a negative remainder, which matches
    // neither 0 nor 1 and goes to the default.
    switch (bytes[0] % 3) {
        case 0: {
            std::vector<dealer::ToolOperation> operations = dealer::read_labour_answer(text);
            // The bit of value 4 in the same byte is the last argument: a first byte of 3 reads
            // labour with it off, 6 with it on.
            dealer::translate_operations(site(), operations, bytes[0] & 4);
            dealer::price_operations(operations, 150);
            break;
        }
        case 1: {
            dealer::PastedRecord record = dealer::read_pasted_record(text);
            dealer::price_operations(record.operations, 99.99_d);
            break;
        }
        default: {
            const std::vector<dealer::ToolPart> parts = dealer::read_parts_answer(text);
            dealer::totals_of(parts);
            dealer::parts_listing(parts);
        }
    }
}

std::vector<QByteArray> seeds() {
    const auto record = [](const QByteArrayList& values) { return "03\r\n" + values.join("\r\n") + "\r\n"; };
    // The escapes above 0x7f are Polish letters in Windows-1250. The third seed's literal is split
    // after \xf1 because a hex escape takes in the hex digits that follow it, and c and a are such
    // digits.
    return {"\x03nag\xb3\xf3wek|x\r\n" + record({"27", "0200", "05", "5|komentarz", "", "", "Regulacja", "", "", ""}) +
                record({"11", "0100", "", "12", "a", "b", "Wymiana ?leju", "silnika", "", "i filtra"}) + "031\r\n",
            "\x01<SAP-03>\n<LFD_VG>   1\n<KOGR>     27\n<AN>       0100\n<AW>       1.5\n<AT-Z1>    Pierwsza\n"
            "<AT-Z2>    druga linia\n<LFD_VG>   2\n<AN>       0200\n<SSL>      USZK-9\n</SAP-03>\n",
            "\x01<SAP-03>\nbez ko\xf1"
            "ca",
            "\x02Nr|Nazwa|Ilo\x9c\xe6\r\n A7|Pompa|3|i1|i2|i3\r\n b9|Uszczelka|2\r\n"};
}

}  // namespace vuk::fuzz
