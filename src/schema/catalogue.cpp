/*
 * Answers each question by walking `def_bazy` anew, so lists keep the catalogue's order, and what
 * comes back points at the definitions themselves, not at copies.
 */
#include "schema/catalogue.h"

namespace vuk {

// def_bazy is generated from the catalogue files.

std::vector<const db::TableDef*> tables_of(Family family) {
    std::vector<const db::TableDef*> tables;
    for (const CatalogueEntry& entry : def_bazy(family)) tables.push_back(entry.table);
    return tables;
}

const db::TableDef* def_baza(const QString& name, Family family) {
    // Only the table's own name is turned to capitals: "MAIN" finds a table named `main`, while
    // "main" gives null.
    for (const CatalogueEntry& entry : def_bazy(family))
        if (entry.table->name.toUpper() == name) return entry.table;
    return nullptr;
}

std::vector<TagEntry> inde_dbf_bis(Family family) {
    std::vector<TagEntry> tags;
    for (const CatalogueEntry& entry : def_bazy(family))
        for (const db::TagDef& tag : entry.table->tags) tags.push_back({entry.table, &tag});
    return tags;
}

bool belongs_to(Family family, const db::TableDef& table) {
    return std::ranges::any_of(def_bazy(family), [&](const CatalogueEntry& entry) { return entry.table == &table; });
}

}  // namespace vuk
