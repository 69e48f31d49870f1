// A dBase table with its memos, or a CSV file, taken into one of the site's tables as the command line's import does.
// The first byte picks the table and the kind of file.
//
// An import costs a value for every field of every row, and a vehicle card has some 150 fields: a file of a few
// thousand short lines takes a third of a second under the sanitizers and teaches nothing that its first lines did
// not. Files of more values than `value_budget` are passed over, which still lets the narrow tables' rows fill
// several statements.

#include "fuzz/kit/fuzzing.h"
#include "lib/maintenance/table_transfer.h"
#include "schema/vuk/kody.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::fuzz {

namespace {

db::AnyQuery table_of(int choice) {
    Context& ctx = site();
    switch (choice % 4) {
        case 0: return ctx.table<Kody>().any();
        case 1: return ctx.table<Odbiorcy>().any();
        case 2: return ctx.table<Main>().any();
        default: return ctx.table<Zlecenia>().any();
    }
}

constexpr qsizetype value_budget = 20000;

// As many rows as the dBase header gives, and the file can hold.
qsizetype dbase_rows(const QByteArray& file) {
    if (file.size() < 12) return 0;
    const auto byte = [&](int at) { return qsizetype(quint8(file[at])); };
    const qsizetype count = byte(4) | byte(5) << 8 | byte(6) << 16 | byte(7) << 24;
    const qsizetype header = byte(8) | byte(9) << 8, width = byte(10) | byte(11) << 8;
    return width == 0 ? count : std::min(count, std::max<qsizetype>(file.size() - header, 0) / width);
}

}  // namespace

void read(const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    const int choice = quint8(bytes[0]);
    const db::AnyQuery table = table_of(choice);
    const qsizetype fields = qsizetype(table.definition().fields.size());
    Path file;
    if (choice & 4) {
        if ((bytes.count('\n') + bytes.count('\r')) * fields > value_budget) return;
        file = scratch_file("T.CSV", bytes.mid(1));
    } else {
        const std::vector<QByteArray> files = files_of(bytes.mid(1), 2);
        if (dbase_rows(files[0]) * fields > value_budget) return;
        file = scratch_file("T.DBF", files[0]);
        scratch_file("T.DBT", files[1]);
        scratch_file("T.FPT", files[1]);
    }
    undone_on_site([&] {
        site().write([&](db::Tx& tx) {
            tx.clear_table(table);
            maintenance::import_file(table, file);
        });
    });
}

std::vector<QByteArray> seeds() {
    std::vector<QByteArray> all;
    Context& ctx = site();
    Odbiorcy client;
    client.kod = 7;
    client.nazwa = client.nazwa_1 = "Żak & Syn";
    client.nazwa_3 = "90-001 Łódź";
    client.data_rej = Date(2026, 3, 16);
    Main card;
    card.pozycja = 3;
    card.nr_nadwoz = "WF0XXXTTGXAB00777";
    card.marka = "SKODA";
    ctx.write([&](db::Tx& tx) {
        tx.insert(ctx.table<Odbiorcy>(), client);
        tx.insert(ctx.table<Main>(), card);
    });
    for (int choice = 0; choice < 4; ++choice) {
        const db::AnyQuery table = table_of(choice);
        for (const QString name : {"S.DBF", "S.CSV"}) {
            const Path file = scratch() / name;
            maintenance::export_file(table, file);
            const bool csv = name.endsWith("CSV");
            QByteArray seed = char(choice | (csv ? 4 : 0)) + file.read();
            for (const QString memo : {"S.DBT", "S.FPT"}) {
                if ((scratch() / memo).is_file())
                    seed = char(choice) + joined({file.read(), (scratch() / memo).read()});
                (scratch() / memo).remove();
            }
            all.push_back(seed);
        }
    }
    all.push_back("\x05kod;nazwa;data_rej\r\n8;\"Nowak; Jan\";2026.03.16\r\n9;x;zla data\r\n");
    all.push_back("\x04kod,pasword\n\"X\",\"tajne\"\n");
    return all;
}

}  // namespace vuk::fuzz
