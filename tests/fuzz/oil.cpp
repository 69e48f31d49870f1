// What the oil dispensers report: "WYDANIA.TXT" in either text variant, or an XML file. The first byte picks which.

#include "exchange/rules/oil_orders.h"
#include "fuzz/kit/fuzzing.h"
#include "orders/rules/board/oil_files.h"

namespace vuk::fuzz {

// The parsed withdrawals are dropped: an input counts only by what is thrown. No call here is
// given the site, so undone_on_site() is not needed.
void read(const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    const QByteArray file = bytes.mid(1);
    // Where char is signed, a byte from 0x80 up can leave -1 or -2, which goes to the default.
    switch (bytes[0] % 3) {
        case 0: orders::board::read_withdrawal_xml(file); break;
        case 1:
            orders::board::read_withdrawal_lines(scratch_file("WYDANIA.TXT", file), exchange::OilLink::TextInLitres);
            break;
        default:
            orders::board::read_withdrawal_lines(scratch_file("WYDANIA.TXT", file), exchange::OilLink::TextInTenths);
    }
}

std::vector<QByteArray> seeds() {
    // The first byte has a literal of its own where a digit follows, because a hex escape takes in
    // every hex digit after it. 0x03 leaves 0 and so picks the XML.
    return {
        "\x01"
        "20260316;090000;0012;004567;00000077;     5.000\r\n"
        "20260316;090001;0012;000999;00000077;     1.000\r\n"
        "20261316;090002;0012;004567;00000077;     1.000\r\n"
        "20260316;      ;0012;004567;00000077;     1.000\r\n"
        "20260316;090003;0012;004567;00000077;     x.000\r\n",
        "\x02"
        "0012;004567;00000078;00125;20260316090000\r\n",
        "\x03<data><row><timestamp>2026-03-16T09:00:00</timestamp><value>2.5</value><user>1</user>"
        "<fluid>77</fluid><order>4567</order><status/></row><row><value>1</value></row></data>",
        "\x03<!DOCTYPE data [<!ENTITY x SYSTEM 'file:///x'>]><data><row><order>347</order></row></data>"};
}

}  // namespace vuk::fuzz
