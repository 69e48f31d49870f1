#include "lib/table_files.h"

namespace vuk {

bool jest_plik(const Context& ctx, const Path& folder, const QString& table) {
    if ((folder / (table + ".DBF")).is_file()) return true;
    ctx.notify(table_skipped(table));
    return false;
}

Message table_skipped(const QString& table) { return {"Brak tabeli: " + table, "Tabela zostanie pominięta...", 4s}; }

void del_files(const Path& folder, const QString& mask) {
    if (mask.isEmpty()) return;
    for (const Path& file : folder.files(mask)) file.remove();
}

}  // namespace vuk
