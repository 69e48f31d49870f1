/*
 * Builds an empty site: it creates the containers, with or without PostgreSQL schemas behind them,
 * then opens the result through a Context to store the warehouse link and the first rows. The
 * three folders are found empty before the first container is made, and the undoing after a
 * failure relies on that when it deletes them whole. A further store goes through the same
 * creation step, but is linked in the settings of a site that exists already.
 */
#include "lib/new_site.h"

#include <QDir>

#include "lib/maintenance/structure_check.h"
#include "lib/open_tables.h"
#include "lib/settings/loading.h"
#include "lib/vehicle_outlines.h"
#include "lib/warehouse.h"
#include "platform/base/text.h"
#include "platform/db/maintenance.h"
#include "schema/catalogue.h"

namespace vuk {

namespace {

// Two steps up from win_vuk/dane is the root, so read from there this leads to the win_hox/dane
// that new_site makes.
constexpr char usual_hox_folder[] = "..\\..\\win_hox\\dane";

void create(const Path& file, Family family, const std::optional<db::PostgresAddress>& address) {
    const db::Tables tables = tables_of(family);
    if (address) {
        db::create_container(file, tables, *address);
    } else {
        db::create_container(file, tables);
    }
}

void link_and_seed(const Path& data_folder) {
    // A drive of its own keeps this workstation's personal settings files out of it.
    Context ctx({.data = data_folder, .drives = data_folder / "drives"});
    load_settings(ctx);
    ctx.change_settings(&Settings::hox, [](HoxSettings& link) {
        link.hox_n[1] = "Magazyn główny";
        link.hox_p[1] = usual_hox_folder;
    });
    ctx.change_settings(&Settings::def, [](DefSettings& may) { may.def_rw = may.def_dod = may.def_del = 1; });
    maintenance::record_version(ctx);
    supply_vehicle_outlines(ctx);
    // Slot 1 must be linked by now, because open_all looks for HOX.DBC in its folder.
    open_all(ctx).require();
    require_store(ctx, 1);
}

void drop_schemas_under(const Path& folder) {
    for (const Path& file : folder.files("*.DBC")) {
        try {
            if (const auto address = db::postgres_address(file)) db::drop_postgres_schema(*address);
        } catch (const Failure&) {
            // The server is gone, and the failure that brought us here says so.
        }
    }
    for (const Path& below : folder.folders()) drop_schemas_under(below);
}

/// The folders were empty before, so all that they hold is ours.
void undo(const std::vector<Path>& folders) {
    for (const Path& folder : folders) {
        // The addresses of the schemas are read from the .DBC files, so the schemas must go before
        // the files do.
        drop_schemas_under(folder);
        QDir(folder.native()).removeRecursively();
        // QDir::rmdir removes only an empty folder, so a win_hox that holds anything besides dane
        // stays.
        QDir().rmdir(folder.parent().native());
    }
}

}  // namespace

Path site_data_folder(const Path& root) { return root / "win_vuk/dane"; }

Path new_site(const Path& root, const SiteOptions& options, const std::function<void(const Path&)>& fill) {
    const Path ours = site_data_folder(root);
    const Path warehouse = root / "win_hox/dane";
    const Path showroom = root / "win_jaq/dane";
    const std::vector folders{ours, warehouse, showroom};
    for (const Path& folder : folders) {
        const auto everything = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
        // A plain file in the folder's place would pass for an empty folder, hence the first test.
        // Hidden entries count as content too.
        if (folder.is_file() || !QDir(folder.native()).isEmpty(everything)) {
            throw Refusal("Folder " + folder.shown() + " nie jest pusty.");
        }
    }

    const auto make = [&](const Path& file, Family family) {
        std::optional<db::PostgresAddress> address;
        // With the prefix "a_", HOX.DBC gets the schema "a_hox".
        if (!options.postgres.isEmpty()) address = {options.postgres, options.schema_prefix + file.stem().toLower()};
        create(file, family, address);
    };
    // This has to be asked before make creates anything under the root.
    const bool root_is_new = !root.exists();
    try {
        make(ours / "VUK.DBC", Family::Vuk);
        make(warehouse / "HOX.DBC", Family::Hox);
        make(store_file(warehouse, 1), Family::Mag);
        make(showroom / "JAQ.DBC", Family::Jaq);
        link_and_seed(ours);
        if (fill) fill(ours);
    } catch (...) {
        undo(folders);
        if (root_is_new) QDir().rmdir(root.native());
        throw;
    }
    return ours;
}

int add_store(Context& ctx, int number, const QString& name) {
    if (number < 1 || number > 99) throw Refusal("Numer magazynu musi być liczbą od 1 do 99.");
    const HoxSettings& link = ctx.reread_settings(&Settings::hox);
    int slot = 1;
    while (slot <= slot_count && !is_blank(link.hox_p[slot])) ++slot;
    if (slot > slot_count) throw Refusal("Wszystkie pozycje na liście magazynów są już zajęte.");

    const Warehouse warehouse = require_warehouse(ctx);
    std::optional<db::PostgresAddress> address = db::postgres_address(warehouse.container.file());
    // Store 7 of a warehouse in the schema "hox" gets "hox_07".
    if (address) address->schema += "_" + strzero(number, 2);
    // The container comes before the link, so a failure here leaves the list of stores as it was.
    create(store_file(warehouse.folder, number), Family::Mag, address);

    ctx.change_settings(&Settings::hox, [&](HoxSettings& stored) {
        stored.hox_n[slot] = name;
        // The new store lives in the folder of slot 1 and is told apart by its number.
        stored.hox_p[slot] = stored.hox_p[1];
        stored.hox_s[slot] = stored.hox_s[1];
        stored.hox_m[slot] = number;
    });
    return slot;
}

}  // namespace vuk
