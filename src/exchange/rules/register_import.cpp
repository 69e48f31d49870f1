/*
 * Reads a register of clients, suppliers or employees from another program and adds its unknown
 * codes to this one's. Reading comes first: a dBase file or a database container is turned into
 * one common list of ImportedParty. That list then goes to add_new_parties, which turns each party
 * into a row of the target table within one write. The kind letter has to be the same in both
 * steps, since it picks the source table as well as the target.
 */
#include "exchange/rules/register_import.h"

#include "lib/parties.h"
#include "lib/texts.h"
#include "platform/formats/dbase.h"
#include "schema/jaq/dostawcy.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/jaq/prac.h"
#include "schema/vuk/dostawcy.h"

namespace vuk::exchange {

namespace {

std::optional<std::vector<ImportedParty>> from_warehouse(const Path& folder, const QString& kind) {
    const Path file = folder / (kind == "O" ? "odbiorcy.dbf" : "dostawcy.dbf");
    // No file gives nothing at all, which the caller can tell from a register that is there but
    // empty.
    if (!file.is_file()) return std::nullopt;
    const formats::Table table = formats::read_dbase(file, {CodePage::Cp852, true});
    std::vector<ImportedParty> parties;
    for (const formats::Record& row : table.rows) {
        const auto text = [&](const char* name) { return table.value(row, name).text(); };
        // The code is read as a decimal and cut to a whole number. System, user and date are not
        // filled from this source.
        parties.push_back({table.value(row, "kod").as<Decimal>().trunc().to_int(), text("nazwa"), text("nazwa_1"),
                           text("nazwa_2"), text("nazwa_3"), text("nazwa_4"), text("nip")});
    }
    return parties;
}

/// A person's lines: surname, first name, postcode and town, address.
template <class Person>
ImportedParty person(const Person& row) {
    // The values follow the field order of ImportedParty, so surname, first name, town and address
    // land in nazwa_1 to nazwa_4. A new field in the middle of that struct would shift them.
    return {row.kod,   row.nazwa, row.nazwisko, row.imie, row.kod_poczt.trimmed() + " " + row.miasto.trimmed(),
            row.adres, row.nip};
}

std::optional<std::vector<ImportedParty>> from_vehicle_sales(const Context& ctx, const Path& folder,
                                                             const QString& kind) {
    const std::optional<db::Container> jaq = ctx.db.find(folder / "JAQ.DBC");
    // Any kind other than "O" and "D" means employees, here and in the branches below.
    const QString table = kind == "O" ? "odbiorcy" : kind == "D" ? "dostawcy" : "prac";
    // A missing container and a container without the table are answered alike, with nothing.
    if (!jaq || !jaq->has_table(table)) return std::nullopt;
    std::vector<ImportedParty> parties;
    if (kind == "O") {
        for (const jaq::Odbiorcy& row : jaq->table<jaq::Odbiorcy>().all()) parties.push_back(person(row));
    } else if (kind == "D") {
        // A supplier keeps his own two name lines in place of a person's surname and first name.
        for (const jaq::Dostawcy& row : jaq->table<jaq::Dostawcy>().all()) {
            parties.push_back({row.kod, row.nazwa, row.nazwa_1, row.nazwa_2,
                               row.kod_poczt.trimmed() + " " + row.miasto.trimmed(), row.adres, row.nip});
        }
    } else {
        for (const jaq::Prac& row : jaq->table<jaq::Prac>().all()) parties.push_back(person(row));
    }
    return parties;
}

// Serves clients and employees, whose row types share these field names. The tax number is stored
// twice, as it came and as cnv_nip gives it.
template <class Party>
Party register_row(const ImportedParty& party) {
    Party row;
    row.kod = party.kod;
    row.nazwa = party.nazwa, row.nazwa_1 = party.nazwa_1, row.nazwa_2 = party.nazwa_2;
    row.nazwa_3 = party.nazwa_3, row.nazwa_4 = party.nazwa_4;
    row.nip = party.nip, row.nip_0 = cnv_nip(party.nip);
    row.system = party.system, row.user = party.user, row.data_rej = party.data_rej;
    return row;
}

}  // namespace

std::optional<std::vector<ImportedParty>> read_source_register(const Context& ctx, const QString& system,
                                                               const Path& folder, const QString& kind) {
    // The refusal is thrown before the folder is looked at, so it does not depend on whether the
    // files are there. Every system other than "HOX" is read from the container.
    if (system == "HOX") {
        if (kind != "O" && kind != "D") {
            throw Refusal("W systemie HOX nie ma kartoteki pracowników - nie ma czego importować",
                          "Operacja niedostępna");
        }
        return from_warehouse(folder, kind);
    }
    return from_vehicle_sales(ctx, folder, kind);
}

int add_new_parties(Context& ctx, const QString& kind, const std::vector<ImportedParty>& parties) {
    const std::optional<db::Table<jaq::Prac>> employees = ctx.central_employees();
    // The central employee table may be absent. For employees this ends the import with 0 added;
    // clients and suppliers do not need it.
    if (kind != "O" && kind != "D" && !employees) return 0;
    // All the additions go through one write, and its result is the count made inside.
    return ctx.write([&](db::Tx& tx) {
        int added = 0;
        for (const ImportedParty& party : parties) {
            if (kind == "O") {
                // Only the code decides. A party with a known code is skipped even if its name or
                // tax number differs, and it is not counted.
                if (find_client(ctx, party.kod)) continue;
                tx.insert(ctx.table<Odbiorcy>(), register_row<Odbiorcy>(party));
            } else if (kind == "D") {
                if (find_supplier(ctx, party.kod)) continue;
                // Suppliers are written with the client's row type into the suppliers' table, so
                // one conversion serves both.
                tx.insert(ctx.table_as<Odbiorcy, Dostawcy>(), register_row<Odbiorcy>(party));
            } else {
                if (employees->match(jaq::Prac::by::prac1, {party.kod}).first()) continue;
                tx.insert(*employees, register_row<jaq::Prac>(party));
            }
            ++added;
        }
        return added;
    });
}

}  // namespace vuk::exchange
