// The reception record that the tablet sends for an order.

#include "exchange/rules/tablet_files.h"
#include "fuzz/kit/fuzzing.h"

namespace vuk::fuzz {

// Nothing is compared here: the parsed record is put through supersedes and remarks, and both
// results are dropped.
void read(const QByteArray& bytes) {
    const exchange::ReceptionRecord record = exchange::parse_reception_record(bytes);
    Zlecenia order;
    // The order's stamp equals the TIME_REJ of the first seed, 10:00:00 on 2026.03.16, so that
    // seed reaches supersedes with equal times.
    order.data_upd = Date(2026, 3, 16);
    order.godz_upd = "10:00:00";
    (void)record.supersedes(order);
    (void)record.remarks();
}

std::vector<QByteArray> seeds() {
    return {
        "TIME_REJ  |2026.03.16 10:00:00\r\nLICZNIK   |123456\r\nPALIWO    |75\r\nJAZDA_PROB|TAK\r\n"
        "MYCIE_POJA|NIE\r\nSPRZ_WNETR|TAK\r\nUWAGI     |stuka zawieszenie\r\nUWAGI     |z przodu\r\n"
        "STAN_01   |1\r\nSTAN_14   |-1\r\nZGODA_03  |1\r\nZNAK      |  120   45\r\nZNAK      |00300  200\r\n",
        "ZNAK      |   10   20\nZNAK      |   30   40\n", "TIME_REJ  |xxxx\r\nC_SUM=    |1234\r\n"};
}

}  // namespace vuk::fuzz
