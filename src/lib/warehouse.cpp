/*
 * Opens the warehouse program's containers: `HOX.DBC` of a warehouse and, in folders below it, one
 * container for each store. A slot of the settings gives a folder, a system code and a store
 * number; `require_store` goes from the slot through `require_warehouse` to `open_mag`. File and
 * tables are checked before a container is handed out. What is lacking is thrown as a `Refusal`,
 * which `find_warehouse` and `find_store` turn into an empty result. `ctx.last_open` holds the
 * store opened last, and the pauses in `open_mag` depend on it.
 */
#include "lib/warehouse.h"

#include "platform/base/text.h"
#include "platform/db/maintenance.h"
#include "schema/catalogue.h"
#include "schema/hox/cennik.h"
#include "schema/hox/zof_dek.h"

namespace vuk {

namespace {

const QStringList warehouse_tables{"tab_kur", "dostawy",  "cennik",  "ceny_dew", "oddzialy", "cla",      "wplaty",
                                   "num_par", "ceny_spe", "ozn_odb", "rab_gr",   "zamien",   "depozyty", "zof_dek"};
const QStringList store_tables{"magazyn", "obroty", "rejestr"};

// `failed_table` looks for this very prefix, so the title of a failed opening has to be made here.
QString opening_failed(const QString& what) { return "Błąd otwarcia danych... " + what; }

void require_tables(const db::Container& container, const QStringList& names, const QString& title_end = {}) {
    for (const QString& name : names) {
        if (container.has_table(name)) continue;
        // For store 12 the title ends in "OBROTY magazyn: 12". `failed_table` cuts at the first
        // space after the table's name, so `title_end` must begin with one.
        throw Refusal("Brak pliku: " + (container.file().parent() / name).shown(),
                      opening_failed(name.toUpper() + title_end));
    }
}

/// A container is named without its extension.
QString shown_name(const QString& file) { return file.chopped(qstrlen(".DBC")); }
QString shown_name(const Path& file) { return shown_name(file.shown()); }

void require_file(const Path& file) {
    if (!file.is_file()) throw Refusal("Brak " + shown_name(file), "");
}

// Store 5 gives "MAG_05/HOX_05.DBC"; the one argument fills both places.
QString store_file_name(int number) { return QString("MAG_%1/HOX_%1.DBC").arg(strzero(number, 2)); }

db::Container open_container(const Context& ctx, const Path& file, const QStringList& tables,
                             const QString& title_end) {
    const QString shown = shown_name(file);
    require_file(file);
    try {
        const db::Container container = ctx.db.open(file);
        require_tables(container, tables, title_end);
        return container;
    } catch (const Failure&) {
        // Inside a transaction the failure goes on unchanged to whoever runs it; outside, it
        // becomes a refusal that asks the user to try again.
        if (db::in_transaction()) throw;
        throw Refusal("Brak dostępu do bazy danych: " + shown, "Powtórz operację...", 4s);
    }
}

std::vector<hox::ZofDek> missing_categories(const Context& ctx, const Warehouse& warehouse) {
    const VukSettings& codes = ctx.settings.vuk;
    const std::pair<int, const char*> wanted[] = {{codes.vuk_kat_p, "Serwis - zlecenia płatne"},
                                                  {codes.vuk_kat_b, "Serwis - zlecenia wewnętrzne"},
                                                  {codes.vuk_kat_g, "Serwis - zlecenia gwarancyjne (G)"},
                                                  {codes.vuk_kat_c, "Serwis - zlecenia gwarancyjne (C)"}};
    std::set<int> known;
    // Only codes under "RW" count as known; the same number under another symbol does not keep a
    // row from being added.
    for (const auto& row : warehouse.table<hox::ZofDek>().where(&hox::ZofDek::symbol, "RW").all())
        known.insert(row.kod);

    std::vector<hox::ZofDek> missing;
    for (const auto& [code, name] : wanted) {
        // The insertion fails for a code from the table and also for one met earlier in this list.
        // If the first two settings are both 7, one row is made, with the first name.
        if (!known.insert(code).second) continue;
        hox::ZofDek& row = missing.emplace_back();
        row.symbol = "RW";
        row.kod = code;
        row.nazwa = name;
    }
    return missing;
}

void add_service_categories(const Context& ctx, const Warehouse& warehouse) {
    // Asked first without a write, so an opening that finds all the codes takes no lock.
    if (missing_categories(ctx, warehouse).empty()) return;
    ctx.db.write_if_free([&](db::Tx& tx) {
        // Asked again inside the write, since another workstation may have added the rows in the
        // meantime.
        for (const hox::ZofDek& row : missing_categories(ctx, warehouse))
            tx.insert(warehouse.table<hox::ZofDek>(), row);
    });
}

/// A price list made before its units had room for "szt." is widened the first time that a workstation finds it so
/// outside a write. The widening asks again under the lock, so workstations that start together do it once, and one
/// that finds another writing leaves it for its next opening. A role that may not alter the warehouse's tables
/// leaves them as they are.
void widen_price_list(const Context& ctx, const Warehouse& warehouse) {
    const db::TableDef& price_list = hox::Cennik::definition();
    if (db::in_transaction() || db::narrower_text_fields(warehouse.container, price_list).empty()) return;
    try {
        ctx.db.write_if_free([&](db::Tx&) { db::widen_text_fields(warehouse.container, price_list); });
    } catch (const Failure& failure) {
        if (failure.fault != Fault::AccessDenied && failure.fault != Fault::ReadOnly) throw;
    }
}

Path slot_folder(const Context& ctx, int slot) { return ctx.path(ctx.settings.hox.hox_p.value(slot)); }

Store store_in_slot(const Context& ctx, int slot, int system, int number) {
    // Only the folder and the name come from the slot. Number and system are the caller's, so they
    // can differ from those set for the slot.
    Store store = open_mag(ctx, require_warehouse(ctx, slot), number);
    store.slot = slot;
    store.system = system;
    store.name = ctx.settings.hox.hox_n[slot];
    return store;
}

template <class Open>
auto unless_refused(const Open& open) -> std::optional<decltype(open())> {
    // Only a refusal counts as "not there"; any other exception passes on to the caller.
    try {
        return open();
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

}  // namespace

// A store's own tables and those shared by the whole warehouse lie in different containers; the
// definition's family tells which one to ask.
db::AnyQuery Store::table(const db::TableDef& definition) const {
    if (belongs_to(Family::Mag, definition)) return container.table(definition);
    if (belongs_to(Family::Hox, definition)) return warehouse.container.table(definition);
    throw Failure(Fault::Internal, "Tabela " + definition.name + " nie należy do magazynu.");
}

// Takes the table's name back out of a refusal's title: "OBROTY magazyn: 12" after the prefix
// gives "OBROTY". A title without the prefix, or with nothing after it, gives the container's
// name.
QString failed_table(const Refusal& refusal, const Path& container) {
    const QString prefix = opening_failed({});
    const QString& title = refusal.message.title;
    if (!title.startsWith(prefix) || title.size() == prefix.size()) return container.name();
    return title.mid(prefix.size()).section(u' ', 0, 0);
}

Path store_file(const Path& warehouse_folder, int number) { return warehouse_folder / store_file_name(number); }

Warehouse open_hox(const Context& ctx, const Path& folder) {
    const Path file = folder / "HOX.DBC";
    if (!file.is_file()) {
        throw Refusal("Sprawdź ustawienia w 'opcje' - ten magazyn chyba nie istnieje...", opening_failed("HOX.DBC"));
    }
    const Warehouse warehouse{folder, open_container(ctx, file, warehouse_tables, {})};
    // This step and the next may write, so even a lookup through `find_warehouse` can change the
    // warehouse.
    widen_price_list(ctx, warehouse);
    add_service_categories(ctx, warehouse);
    return warehouse;
}

void require_store_file(const Path& warehouse_folder, int number) {
    // A slot without a folder has the store's name alone to show.
    if (warehouse_folder.empty()) throw Refusal("Brak " + shown_name(store_file_name(number)), "");
    require_file(store_file(warehouse_folder, number));
}

Store open_mag(const Context& ctx, const Warehouse& warehouse, int number) {
    // The warehouse program's stores are given time to settle between steps, as it does itself; a transaction is
    // never kept waiting.
    const auto settle = [&] {
        if (db::in_transaction()) return;
        const int delay = std::clamp(static_cast<int>(ctx.flags().glob_delay().to_int64()), 1, 9);
        // A setting of 2 waits 200 ms; 3 and more wait 300, 1 and less wait 100.
        ctx.pause(std::chrono::milliseconds(std::clamp(delay * 100, 100, 300)));
    };
    settle();
    // A change of store costs one more pause. Outside a transaction that makes four in all,
    // against three for a first opening and two for the same store again.
    if (ctx.last_open != 0 && ctx.last_open != number) {
        ctx.last_open = 0;
        settle();
    }
    const Path file = store_file(warehouse.folder, number);
    const bool opening = ctx.last_open != number;
    // Zero until the opening has succeeded: if anything below throws, the next call treats the
    // store as not yet opened.
    ctx.last_open = 0;
    if (opening) require_file(file);
    const db::Container container = open_container(ctx, file, store_tables, " magazyn: " + str(number, 2));
    if (opening) settle();
    settle();
    ctx.last_open = number;
    return {warehouse, container, number};
}

std::optional<Warehouse> find_warehouse(const Context& ctx, int slot) {
    return unless_refused([&] { return require_warehouse(ctx, slot); });
}

Warehouse require_warehouse(const Context& ctx, int slot) { return open_hox(ctx, slot_folder(ctx, slot)); }

std::optional<Store> find_store(const Context& ctx, int slot) {
    return unless_refused([&] { return require_store(ctx, slot); });
}

Store require_store(const Context& ctx, int slot) {
    return store_in_slot(ctx, slot, ctx.settings.hox.hox_s.value(slot), ctx.settings.hox.hox_m.value(slot));
}

// Looks only for the two files and opens neither, so a slot that passes can still be refused for a
// missing table or lack of access.
bool slot_exists(const Context& ctx, int slot) {
    const Path folder = slot_folder(ctx, slot);
    return (folder / "HOX.DBC").is_file() && store_file(folder, ctx.settings.hox.hox_m[slot]).is_file();
}

QString slot_caption(const Context& ctx, int slot) {
    return "[" + strzero(ctx.settings.hox.hox_m[slot], 2) + "] - " + ctx.settings.hox.hox_n[slot].trimmed();
}

QString station_stores(const Context& ctx, int station) {
    // With the flag off the text is empty, whatever the settings list.
    if (!ctx.flags().station_limits_stores()) return {};
    // The default list, "1,2", has no leading zeros.
    QStringList numbers = ctx.settings.vuk.vuk_m.value(station).split(u',', Qt::SkipEmptyParts);
    // Brings the numbers to the two digits that `slot_caption` shows: "1, 12" becomes "01,12".
    for (QString& number : numbers) number = number.trimmed().size() == 1 ? "0" + number.trimmed() : number.trimmed();
    return numbers.join(u',');
}

// Several slots may name the same store. The first whose files exist wins, then the first that has
// a folder set; 0 means none, as slots count from 1.
int slot_of(const Context& ctx, int system, int store_number) {
    int first_match = 0;
    for (int slot = 1; slot <= slot_count; ++slot) {
        if (ctx.settings.hox.hox_s[slot] != system || ctx.settings.hox.hox_m[slot] != store_number) continue;
        if (slot_exists(ctx, slot)) return slot;
        // A slot that was never set up still has the default system code and store number.
        if (first_match == 0 && !is_blank(ctx.settings.hox.hox_p[slot])) first_match = slot;
    }
    return first_match;
}

Store require_store_of(const Context& ctx, int system, int store_number) {
    // Without a match, 0 is raised to 1: the wanted store is then looked for in the first slot's
    // folder, and takes that slot's name if it is found.
    return store_in_slot(ctx, std::max(1, slot_of(ctx, system, store_number)), system, store_number);
}

std::optional<Path> external_price_list(const Context& ctx, const QString& formats) {
    const HoxSettings& link = ctx.settings.hox;
    // `contains` searches a text, so the length is checked first: an empty format would be found
    // in any list, and a longer one could match across neighbours.
    if (link.hox_zfrm.size() != 1 || !formats.contains(link.hox_zfrm)) return std::nullopt;
    const Path folder = ctx.path(link.hox_zpth);
    const QString name = link.hox_zplk.trimmed();
    const Path table = folder / (name + ".DBF");
    // The table counts only together with the index file of the same name.
    if (!table.is_file() || !(folder / (name + ".IDX")).is_file()) return std::nullopt;
    return table;
}

}  // namespace vuk
