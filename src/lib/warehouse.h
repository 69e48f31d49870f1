// The link to the warehouse program: a folder's HOX.DBC, and the stores under it that the slots of HOX.MEM name.
//
//   const Store store = require_store(ctx, slot);
//   const auto item = store.table<hox::Cennik>().match(hox::Cennik::by::cennik1, {index}).first();
//   const auto stock = store.table<mag::Magazyn>().where(&mag::Magazyn::indeks, index).first();
//
// Opening looks at files, so do it once for each action, not for each row. It is allowed inside a transaction.
#pragma once

#include "lib/context.h"

namespace vuk {

/// The price list, rates, counters and other tables that the stores of one folder share.
struct Warehouse {
    Path folder;
    db::Container container;

    /// A table of schema/hox.
    template <db::RowStruct R>
    db::Table<R> table() const {
        return container.table<R>();
    }
    /// The scanner log `s_grad` is optional.
    bool has_scanner_log() const { return container.has_table("s_grad"); }
};

struct Store {
    Warehouse warehouse;
    db::Container container;
    /// With `system`, what a parts line knows its store by.
    int number = 0;
    int system = 0;
    /// 0 for a store that was opened by its folder.
    int slot = 0;
    /// The slot's short name.
    QString name;

    /// A table of schema/mag from the store, or one of schema/hox from its warehouse.
    template <db::RowStruct R>
    db::Table<R> table() const {
        return db::Table<R>(table(R::definition()));
    }
    db::AnyQuery table(const db::TableDef& definition) const;
};

/// "MAG_03/HOX_03.DBC" under the warehouse's folder.
Path store_file(const Path& warehouse_folder, int number);

/// These two throw a Refusal that names what is missing. `open_hox` also adds our four "RW" document categories to a
/// warehouse that lacks them, and widens the text fields of an older price list to what this program writes there.
Warehouse open_hox(const Context& ctx, const Path& folder);
Store open_mag(const Context& ctx, const Warehouse& warehouse, int number);
/// Refuses as `open_mag` does when the store's database is missing, whether or not the warehouse's own data are there.
void require_store_file(const Path& warehouse_folder, int number);

/// What `open_hox` or `open_mag` could not open, as their refusal's title names it: a table in capitals, or else the
/// container's file name. Callers put it after "Błąd otwarcia danych... " in titles of their own.
QString failed_table(const Refusal& refusal, const Path& container);

/// A slot's warehouse or store: nothing, or the Refusal, when the slot is not 1 to 8 or its data cannot be opened.
/// `find_warehouse(ctx)` is what the family calls `test_hox`.
std::optional<Warehouse> find_warehouse(const Context& ctx, int slot = 1);
Warehouse require_warehouse(const Context& ctx, int slot = 1);
std::optional<Store> find_store(const Context& ctx, int slot);
Store require_store(const Context& ctx, int slot);

/// Whether the slot's folder holds both containers. It opens neither.
bool slot_exists(const Context& ctx, int slot);
/// "[01] - Części", as the store buttons are captioned.
QString slot_caption(const Context& ctx, int slot);
/// The stores that a station is limited to (`lista_mag`), as two-digit numbers with commas; "" allows all.
QString station_stores(const Context& ctx, int station);

/// The slot of a parts line: the first with its system code and store number, an existing one before any other.
/// 0 when none matches.
int slot_of(const Context& ctx, int system, int store_number);
/// The store of a parts line. One that matches no slot is taken to be the store of that number in slot 1's folder.
Store require_store_of(const Context& ctx, int system, int store_number);

/// The external price list's table, when HOX.MEM names one that is there with its index file and its format letter is
/// among `formats`.
std::optional<Path> external_price_list(const Context& ctx, const QString& formats = "MD");

}  // namespace vuk
