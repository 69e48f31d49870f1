// Which tables each program of the family keeps in its container.
#pragma once

#include "platform/db/definition.h"

namespace vuk {

/// A kind of container; one for each folder of src/schema/tables.
enum class Family { Vuk, Hox, Mag, Jaq, Xol };

enum class TableRole {
    Live,
    Import,  ///< filled only by the import of the old version's data
    Unused,  ///< created and checked, never opened
};

struct CatalogueEntry {
    const db::TableDef* table = nullptr;
    TableRole role = TableRole::Live;
};

/// The container's tables, in the order in which the maintenance tools walk them.
const std::vector<CatalogueEntry>& def_bazy(Family family = Family::Vuk);
std::vector<const db::TableDef*> tables_of(Family family);

/// The table of that name, written in capitals as the catalogue lists it ("MAIN"); null for any other text.
const db::TableDef* def_baza(const QString& name, Family family = Family::Vuk);

struct TagEntry {
    const db::TableDef* table = nullptr;
    const db::TagDef* tag = nullptr;
};
/// Every tag of the container, table by table in the catalogue's order and each table's own tags in theirs: the order
/// in which the tags are created and erased.
std::vector<TagEntry> inde_dbf_bis(Family family = Family::Vuk);

/// Tells apart tables of the same name, such as our `obroty` and a store's.
bool belongs_to(Family family, const db::TableDef& table);

}  // namespace vuk
