// The import buttons of the dictionaries' pages, and the form that chooses which of the maker's files are imported.
#pragma once

#include "lib/context.h"
#include "platform/ui/kit.h"

namespace vuk::dealer {

/// "Standard importu danych".
void stn_imp(Context& ctx);
/// The import button of the operations catalogue, and its caption.
void import_catalogue(Context& ctx);
QString catalogue_import_caption(const Context& ctx);
/// The import button of the maker's catalogue.
void import_maker_catalogue(Context& ctx);

/// A read-only grid column for every field of the table.
template <db::RowStruct R>
void show_every_field(ui::Grid<R>& grid) {
    for (const db::FieldDef& field : R::definition().fields)
        grid.column(field.name, [field](const R& row) { return field.get(row); });
}

}  // namespace vuk::dealer
