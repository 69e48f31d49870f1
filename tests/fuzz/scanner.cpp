// The file that the registration-document scanner leaves, as the vehicle list takes it and fills a new card.

#include "vehicles/rules/scanner.h"
#include "fuzz/kit/fuzzing.h"

namespace vuk::fuzz {

void read(const QByteArray& bytes) {
    Context& ctx = site();
    static const Path folder = ctx.path(ctx.settings.installation.scanner_folder).make_folder();
    (folder / "bc_last.txt").write(bytes);
    if (const auto scan = vehicles::take_scan(ctx)) {
        Main card;
        vehicles::fill_from_scan(ctx, *scan, card);
    }
}

std::vector<QByteArray> seeds() {
    return {
        "#DOWOD_REJESTR: 20260316100000\r\n#NR_NADWOZ    : WF0XXXTTGXAB00777\r\n#MARKA_POJAZDU: SKODA\r\n"
        "#DAT_PIERW_REJ: 05.11.2019\n#POJEMNOSC_SILN:1968,00\r#NAZWA_OWNER  : KOT JAN\r\n"
        "#ADRES_OWNER  : 00-001 WARSZAWA\r\nPOLNA 1",
        "#DOWOD_REJESTR: 20260316100000\r\n#NR_NADWOZ    : SHORT1\r\n#MODEL        : FABIA\r\n"
        "#NUMER_REJESTR: WA 12345\r\n#RODZAJ_PALIWA: P\r\n#ROK_PRODUKCJI: 2019\r\n",
        "something else"};
}

}  // namespace vuk::fuzz
