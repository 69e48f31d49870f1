// dBase tables of parties and parts from the family's other programs, taken into the site: the warehouse program's
// clients or suppliers, a branch's new clients, and the maker's loyalty-programme parts. The first byte picks which.

#include "exchange/rules/branch_sync.h"
#include "exchange/rules/register_import.h"
#include "fuzz/kit/fuzzing.h"
#include "orders/rules/lines/loyalty_list.h"
#include "platform/formats/dbase.h"

namespace vuk::fuzz {

namespace {

// Sets the exchange folder on the first call and keeps it for the run. read() must call this
// before undone_on_site(): made inside, the setting would be undone while the static path stayed.
const Path& folder() {
    static const Path made = [] {
        Context& ctx = site();
        ctx.change_settings(&Settings::stp, [](StpSettings& stp) { stp.stp_si_odb = "c:\\oddzial"; });
        return ctx.path("c:\\oddzial").make_folder();
    }();
    return made;
}

}  // namespace

void read(const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    Context& ctx = site();
    const Path& from = folder();
    const std::vector<QByteArray> files = files_of(bytes.mid(1), 2);
    // The memos go under both extensions, so an input need not say which kind its table uses.
    // Without a break files[1] is empty, and writing it still clears the memos that an earlier
    // input left under this name.
    const auto place = [&](const QString& name) {
        put(from / (name + ".dbf"), files[0]);
        put(from / (name + ".dbt"), files[1]);
        put(from / (name + ".fpt"), files[1]);
    };
    undone_on_site([&] {
        // Remainder 0 reads "odbiorcy" as kind O and 1 reads "dostawcy" as kind D. Where char is
        // signed, a byte from 0x80 up can leave a negative remainder, which goes to the default.
        switch (bytes[0] % 4) {
            case 0:
            case 1: {
                const QString kind = bytes[0] % 4 ? "D" : "O";
                place(kind == "O" ? "odbiorcy" : "dostawcy");
                if (const auto parties = exchange::read_source_register(ctx, "HOX", from, kind)) {
                    exchange::add_new_parties(ctx, kind, *parties);
                }
                break;
            }
            // The comma keeps the order: the files are in place before the import starts.
            case 2: place("HOX_ODB"), exchange::syn_online(ctx, "I", "O"); break;
            default: place("QX_PAR"), orders::import_loyalty_list(ctx, from.native(), [](int) {});
        }
    });
}

std::vector<QByteArray> seeds() {
    using formats::Column;
    const Path file = scratch() / "t.dbf";
    // Each call overwrites the same file, so its bytes are read back at once. The choice is a
    // char, so 0 is a real leading byte here.
    const auto dbase = [&](char choice, const formats::Table& table) {
        formats::write_dbase(file, table, CodePage::Cp852);
        return choice + file.read();
    };
    const formats::Table parties{
        {Column::number("kod", 6), Column::text("nazwa", 40), Column::text("nazwa_1", 60), Column::text("nip", 14)},
        {{1, "Nowy?", "", ""}, {2, "Łódź", "Łódzka Sp.", "123-45-67-890"}}};
    const formats::Table branch{{Column::number("kod", 6), Column::text("nazwa", 40), Column::text("system", 3),
                                 Column::text("user", 10), Column::date("data_rej")},
                                {{7, "Żuraw", "HOX", "ADM", Date(2026, 3, 16)}}};
    const formats::Table loyalty{{Column::text("partnr", 25), Column::text("servtype", 4)},
                                 {{"A7", "OLEJ"}, {"B1", "F"}}};
    return {dbase(0, parties), dbase(1, parties), dbase(2, branch), dbase(3, loyalty)};
}

}  // namespace vuk::fuzz
