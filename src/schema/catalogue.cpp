#include "schema/catalogue.h"

namespace vuk {

// def_bazy is generated from the catalogue files.

const db::TableDef* def_baza(const QString& name, Family family) {
    for (const CatalogueEntry& entry : def_bazy(family))
        if (entry.table->name.compare(name, Qt::CaseInsensitive) == 0) return entry.table;
    return nullptr;
}

}  // namespace vuk
