/*
 * Reads the part rows from a dBASE file, links each one to a price-list item by its number, and
 * puts them in place of the stored list. The slow matching is finished before the write begins, so
 * the table is held only while it is cleared and refilled. The folder is remembered after the
 * replacement has succeeded.
 */
#include "orders/rules/lines/loyalty_list.h"

#include "hox/rules/line_stores.h"
#include "hox/rules/price_list.h"
#include "platform/base/text.h"
#include "platform/formats/dbase.h"
#include "schema/file_table.h"
#include "schema/vuk/nis_par.h"

namespace vuk::orders {

namespace {

void replace_list(Context& ctx, const std::vector<NisPar>& parts) {
    try {
        ctx.write([&](db::Tx& tx) {
            tx.clear(ctx.table<NisPar>());
            for (const NisPar& part : parts) tx.insert(ctx.table<NisPar>(), part);
        });
    } catch (const Failure& failure) {
        // Only a busy table is turned into a message for the user; other failures pass through
        // unchanged.
        if (failure.fault != Fault::Busy) throw;
        throw Refusal(
            "Żeby wczytać te dane muszę mieć na kilkanaście sekund wyłączność na korzystanie z programu a "
            "niestety ktoś pracuje...",
            "Nic z tego...", 5s);
    }
}

}  // namespace

int import_loyalty_list(Context& ctx, const QString& folder, const std::function<void(int)>& progress) {
    const Path file = (is_blank(folder) ? ctx.data_folder : ctx.path(folder.trimmed())) / "QX_PAR.DBF";
    if (!file.is_file()) throw Refusal("Nie znalazłem pliku QX_PAR.dbf w podanej lokalizacji...", "Nic z tego...", 5s);

    std::vector<NisPar> parts = rows_from_file<NisPar>(formats::read_dbase(file));
    // Without a warehouse the import still goes on: each part gets indeks 0 and the result is 0
    // matches.
    const std::optional<Warehouse> warehouse = find_warehouse(ctx, hox::current_slot(ctx));
    int matched = 0;
    for (int left = static_cast<int>(parts.size()); NisPar & part : parts) {
        // The part is sought by its number as the list keeps it, not by what a wider file column held.
        part.partnr = part.partnr.left(db::field_of(&NisPar::partnr).width);
        part.servtype = part.servtype.left(db::field_of(&NisPar::servtype).width);
        const auto item = warehouse ? hox::find_item_by_start(*warehouse, part.partnr) : std::nullopt;
        part.indeks = item ? item->indeks : 0;
        if (item) ++matched;
        // Called after each row with the count still to do: three rows report 2, 1, 0.
        progress(--left);
    }
    replace_list(ctx, parts);
    ctx.change_settings(&Settings::loj, [&](LojSettings& stored) { stored.loj_pth = folder; });
    return matched;
}

}  // namespace vuk::orders
