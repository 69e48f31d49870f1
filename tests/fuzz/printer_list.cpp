// The printer list that the family's programs share: read for its form, and asked for a slot's printer.

#include "lib/printer_list.h"
#include "fuzz/kit/fuzzing.h"

namespace vuk::fuzz {

void read(const QByteArray& bytes) {
    Context& ctx = site();
    static const Path file = prepare_printer_list(ctx);
    put(file, bytes);
    read_printer_list(file);
    (void)ask_druk(ctx, PrintSlot::Original);
    (void)ask_druk(ctx, PrintSlot::Labels, true);
}

std::vector<QByteArray> seeds() {
    return {"\"VUK\"\t1\t\"Biuro\"\r\n\"VUK\"\t4\t\"Hala\"\r\n\"HOX\"\t7\t\"Etykiety\"\r\n",
            "VUK\t2\tStara\r\nQUM\t5\tObca\r\nVUK\t2\tNowa\r\n"};
}

}  // namespace vuk::fuzz
