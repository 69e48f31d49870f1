/*
 * Checks a file against the count and byte sum it carries, computes a checksum of a text, and cuts
 * a marked value out of a line.
 */
#include "lib/exchange_checks.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"

namespace vuk {

bool check_c_sum(const Path& file, bool all_lines) {
    constexpr int longest_line = 250;
    constexpr QChar end_of_file = u'\x1A';
    if (!file.is_file()) return false;

    std::optional<std::pair<Decimal, Decimal>> expected;
    qint64 count = 0;
    qint64 sum = 0;
    // Latin-1 keeps each byte's value.
    for (QString line : QString::fromLatin1(file.read()).section(end_of_file, 0, 0).split(u'\n')) {
        // Carriage returns, trailing blanks and anything past 250 characters stay out of the sum,
        // so the writing side has to leave them out too.
        line = rtrim(line.remove(u'\r').left(longest_line));
        const QString head = line.left(6);
        if (all_lines ? is_blank(head) : Decimal::leading(head).is_zero()) continue;
        // Two data lines "1 A" add 49 + 32 + 65 = 146 each and agree with "000002 C_SUM=292". If
        // several such lines occur, the last one counts.
        if (substr(line, 8, 6) == "C_SUM=") {
            expected = {Decimal::leading(head), Decimal::leading(substr(line, 14, 12))};
            continue;
        }
        ++count;
        for (const QChar byte : line) sum += byte.unicode();
    }
    return expected && expected->first == count && expected->second == sum;
}

QString sum_16(const QString& text) {
    constexpr quint16 polynomial = 0x1021;
    quint16 crc = 0;
    for (const char byte : encode(text)) {
        crc ^= static_cast<quint8>(byte) << 8;
        // The top bit is tested before the shift drops it. "123456789" gives "31C3".
        for (int bit = 0; bit < 8; ++bit) crc = (crc << 1) ^ (crc & 0x8000 ? polynomial : 0);
    }
    return crc == 0 ? "00" : QString::number(crc, 16).toUpper();
}

QString ko_jaq(const QString& line) {
    const qsizetype start = line.indexOf(u'#') + 1;
    if (start == 0) return {};
    // 17 is tried first, so it wins when a "#" stands at both distances.
    for (const int length : {17, 10}) {
        if (line.mid(start + length, 1) == "#") return line.mid(start, length);
    }
    return {};
}

}  // namespace vuk
