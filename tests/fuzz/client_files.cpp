// The clients that other programs hand over: a tab-separated ".KOV" file, an XML file with an element on each line,
// or an ".ODB" file of keys and values. The first byte picks which; the client goes into a site.

#include "exchange/rules/client_files.h"
#include "fuzz/kit/fuzzing.h"
#include "lib/client_import.h"
#include "platform/base/code_page.h"

namespace vuk::fuzz {

namespace {

/// The folder that the ".ODB" files are exchanged through.
Path exchange_folder() {
    static const Path folder = [] {
        Context& ctx = site();
        ctx.change_settings(&Settings::frst, [](FrstSettings& s) { s.frst_pthe = s.frst_pthi = "x:\\wymiana"; });
        return ctx.path("x:\\wymiana").make_folder();
    }();
    return folder;
}

}  // namespace

void read(const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    const QByteArray file = bytes.mid(1);
    const Path folder = exchange_folder();
    undone_on_site([&] {
        switch (bytes[0] % 3) {
            case 0: czyt_kov(site(), scratch_file("A.KOV", file)); break;
            case 1: czyt_kox(site(), scratch_file("12345.XML", file)); break;
            default: put(folder / "S0036001.ODB", file); exchange::fimp_ktr(site());
        }
    });
}

std::vector<QByteArray> seeds() {
    Odbiorcy client;
    client.kod = 6;
    client.nazwa = client.nazwa_1 = "Żak & Syn";
    client.nazwa_3 = "90-001 Łódź";
    client.nip = "PL 123-45";
    const Path folder = exchange_folder();
    exchange::fexp_ktr(site(), "O", client);
    const Path written = folder.files("*.ODB").at(0);
    const QByteArray party = written.read();
    written.remove();
    return {"\x03" + encode("125\t" + QString(50, u'Ż') +
                            "uk\tPL\t90-001\tŁódź\t\"Długa 1\"\t\tPL 123-45\t77\t\t9\t1400\t\t\t555\t\t1\t2"
                            "\t\ta@b.example\r\n126\tDrugi\r\n"),
            "\x03"
            "1234567\tZa d\xb3ugi kod",
            "\x01" + encode("<TYP>16</TYP>\n <AKRONIM>912345</AKRONIM>\n<NAZWA1>x</NAZWA1>\n"
                            "<NAZWA1>&quot;Alfa&quot; &amp;</NAZWA1>\n<KODP>00-950\n<MIASTO>Łomża</MIASTO>\n"),
            "\x02" + party, "\x02KART_CENT      7\r\n"};
}

}  // namespace vuk::fuzz
