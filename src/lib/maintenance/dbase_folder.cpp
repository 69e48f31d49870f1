/*
 * Finds a data folder's container and fills containers from the dBase files beside it.
 * build_container does the whole job on a draft file: it creates the container, has dod_bazy load
 * the tables that tables_in finds, and only then puts the draft in place of the real name. A
 * failure while loading therefore leaves the existing file as it was.
 */
#include "lib/maintenance/dbase_folder.h"

#include <QScopeGuard>

#include "lib/maintenance/table_transfer.h"
#include "platform/base/old_copy.h"
#include "platform/db/maintenance.h"

namespace vuk::maintenance {

std::optional<ContainerPlace> container_in(const Path& folder) {
    static const std::pair<const char*, Family> names[] = {{"VUK.DBC", Family::Vuk},
                                                           {"HOX.DBC", Family::Hox},
                                                           {"HOX_??.DBC", Family::Mag},
                                                           {"JAQ.DBC", Family::Jaq},
                                                           {"XOL.DBC", Family::Xol}};
    // The masks are tried in order and the first match ends the search, so VUK.DBC wins over
    // HOX.DBC, and HOX.DBC over a store's file such as HOX_01.DBC.
    for (const auto& [mask, family] : names) {
        if (const std::vector<Path> files = folder.files(mask); !files.empty()) return {{files.front(), family}};
    }
    return std::nullopt;
}

bool is_usable_container(const Path& file) {
    const db::ContainerKind kind = db::container_kind(file);
    return kind == db::ContainerKind::Sqlite || kind == db::ContainerKind::Postgres;
}

std::vector<const db::TableDef*> tables_in(const Path& folder, Family family) {
    db::Tables tables = tables_of(family);
    // The list is a local copy, so tables without a .DBF file can be struck from it. dod_bazy then
    // leaves those tables in the container untouched.
    std::erase_if(tables, [&](const db::TableDef* table) { return !(folder / (table->name + ".DBF")).is_file(); });
    return tables;
}

void dod_bazy(db::Database& database, const ContainerPlace& place, const Path& folder, const Progress& progress) {
    const db::Container container = database.open(place.file);
    database.write([&](db::Tx&) {
        for (const db::TableDef* table : tables_in(folder, place.family)) {
            progress(table->name.toUpper());
            on_table(table->name, [&] {
                // The table is dropped and created anew from the catalogue, so its structure is
                // renewed along with its rows.
                db::drop_table(container, table->name);
                db::create_table(container, *table);
                load_dbase(container.table(*table), folder / (table->name + ".DBF"), {.progress = progress});
            });
        }
    });
}

void build_container(const Context& ctx, const ContainerPlace& place, const Path& folder, const Progress& progress) {
    // The draft stands in the same folder as the final file, and its random name keeps stations
    // that build at the same time from sharing one draft.
    const Path draft(place.file.native() + "." + QUuid::createUuid().toString(QUuid::Id128));
    // Removes the draft on every way out. After a successful move there is nothing left under that
    // name, and the removal does nothing.
    const auto tidy = qScopeGuard([&] { QFile::remove(draft.native()); });
    db::create_container(draft, tables_of(place.family));
    {
        // The inner block closes the database before the file is renamed; Windows can refuse to
        // move a file that is still open.
        db::Database database;
        dod_bazy(database, {draft, place.family}, folder, progress);
    }
    // Checked only after the long load: another station may have built the container meanwhile,
    // and its file must not be replaced.
    if (is_usable_container(place.file)) {
        throw Failure(Fault::FileInUse, "Bazę " + place.file.shown() + " utworzyło w tym czasie inne stanowisko.");
    }

    const Path old_copy = old_copy_of(place.file);
    if (place.file.exists()) place.file.move_to(old_copy);
    draft.move_to(place.file);
    if (old_copy.exists()) {
        ctx.notify({"Plik " + place.file.shown() + " nie jest bazą tej wersji programu i został zachowany jako " +
                        old_copy.name() + ". Nowa baza zawiera dane z plików .DBF znalezionych w folderze " +
                        folder.shown() + ".",
                    "UWAGA"});
    }
}

}  // namespace vuk::maintenance
