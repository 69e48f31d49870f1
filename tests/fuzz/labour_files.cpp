// The maker's labour-time files, taken into a site: the catalogue's three files, the maker's own three, or the service
// packages. The first byte picks which; the files follow, cut at the file breaks.

#include "dealer/rules/labour_imports.h"
#include "fuzz/kit/fuzzing.h"

namespace vuk::fuzz {

namespace {

using Names = std::array<QString, 3>;
// The order is that of the files within an input: the first part goes to the first name, so
// seeds() must join them alike.
const Names catalogue{"FF005100.ASC", "FF005000.LPL", "KODYMOD.TXT"};
const Names maker{"WSWBAU.TXT", "RIZDAT.TXT", "STATEXT.TXT"};

// Makes a fixed-width line: each value is padded with spaces or cut to its column, so "A01" in 3
// and "" in 5 give "A01" and five spaces. Widths count bytes, not letters.
QByteArray line(const std::vector<std::pair<QByteArray, int>>& columns) {
    QByteArray text;
    for (const auto& [value, width] : columns) text += value.leftJustified(width, ' ', true);
    return text + "\r\n";
}

}  // namespace

void read(const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    // A folder for each kind, whose files every input of that kind writes anew: none is left from another kind.
    static const std::array<Path, 3> folders{(scratch() / "labour0").make_folder(),
                                             (scratch() / "labour1").make_folder(),
                                             (scratch() / "labour2").make_folder()};
    const std::vector<QByteArray> files = files_of(bytes.mid(1), 3);
    // Where char is signed, a byte from 0x80 up would be negative without the cast and could index
    // outside the folders: -1 % 3 is -1, while 255 % 3 is 0.
    const int kind = quint8(bytes[0]) % 3;
    const Path& folder = folders[kind];
    if (kind == 2) {
        put(folder / "mbpak.txt", files[0]);
        undone_on_site([&] { dealer::import_packages(site(), folder); });
        return;
    }
    const Names& names = kind == 0 ? catalogue : maker;
    for (int at = 0; at < 3; ++at) put(folder / names[at], files[at]);
    undone_on_site([&] {
        kind == 0 ? dealer::import_catalogue_files(site(), folder) : dealer::import_maker_times(site(), folder);
    });
}

std::vector<QByteArray> seeds() {
    // The second line has letters where the first has only digits, and its 100200 has no text in
    // the next file.
    const QByteArray times = line({{"", 3}, {"100100", 6}, {"A01", 3}, {"", 5}, {"00150", 5}}) +
                             line({{"", 3}, {"100200", 6}, {"A01", 3}, {"", 5}, {"00abc", 5}});
    const QByteArray texts = line({{"", 3}, {"100100", 6}, {"1", 1}, {"", 1}, {"Wymiana", 35}}) +
                             line({{"", 3}, {"100100", 6}, {"2", 1}, {"*", 1}, {"klock\xf3w", 35}});
    const QByteArray models =
        line({{"A01", 3}, {"", 1}, {"A01 WSZYSTKIE TYPY", 50}}) + line({{"B02", 3}, {"", 1}, {"B02 TYLKO KOMBI", 50}});
    const QByteArray builds = line({{"T001", 4},
                                    {"638074", 6},
                                    {"01", 2},
                                    {"", 8},
                                    {"SPRINTER", 18},
                                    {"07", 2},
                                    {"02", 2},
                                    {"", 2},
                                    {"", 2},
                                    {"01", 2}});
    // 07 repeats a value of the build line, and 27, 0123 and 01 come again in the standard text's
    // line.
    const QByteArray rates = line({{"07", 2}, {"27", 2}, {"0123", 4}, {"01", 2}, {"0000", 4}, {"0125", 4}});
    const QByteArray standard =
        line({{"00", 2}, {"27", 2}, {"0123", 4}, {"01", 2}, {"1", 1}, {"", 4}, {"Skrzynia bieg\xf3w", 30}});
    // The padding is done on QString, so it counts letters, not bytes: the 88 letters of the
    // description become 92 bytes in UTF-8, as four of them take two each.
    const QByteArray package =
        QString(QString("P1").leftJustified(12) + "F" + QString("000001").leftJustified(15) + "906000 906999WDB")
            .leftJustified(60)
            .toUtf8() +
        "0 " + QString("Przegląd żółty").leftJustified(88).toUtf8() + "000012345\r\n" +
        QString("P2").leftJustified(60).toUtf8() + "2\r\n";
    // 0x03 stands for kind 0, since 3 % 3 is 0 and a literal starting with a zero byte would add
    // nothing.
    return {"\x03" + joined({times, texts, models}), "\x01" + joined({builds, rates, standard}), "\x02" + package};
}

}  // namespace vuk::fuzz
