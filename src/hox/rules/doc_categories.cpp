/*
 * Lists, numbers, saves and archives the document categories, each identified by its symbol and
 * code. A new one goes from proposed_category_code through new_category to save_category, which
 * checks the code again, since a proposal reserves nothing. No function here deletes a row;
 * archiving only marks it.
 */
#include "hox/rules/doc_categories.h"

#include <set>

#include "platform/base/text.h"

namespace vuk::hox {

namespace {

constexpr int highest_code = 9999;

std::optional<ZofDek> find_category(const Warehouse& warehouse, const QString& symbol, int code) {
    return warehouse.table<ZofDek>().match(ZofDek::by::zof_dek1, {symbol, code}).first();
}

}  // namespace

// Any other value, blank included, counts as in use.
bool is_archived(const ZofDek& category) { return category.archiw == "T"; }

std::vector<ZofDek> list_categories(const Warehouse& warehouse, const CategoryFilter& filter) {
    auto rows = warehouse.table<ZofDek>().match(ZofDek::by::zof_dek1, {filter.symbol}).all();
    // An empty scope in the filter lets all scopes through; otherwise the row's scope must be
    // equal to it.
    std::erase_if(rows, [&](const ZofDek& row) {
        return (!filter.with_archived && is_archived(row)) || (!filter.scope.isEmpty() && row.zakres != filter.scope);
    });
    return rows;
}

int proposed_category_code(const Warehouse& warehouse, const QString& symbol) {
    // Archived categories are read too, so their codes stay taken.
    std::set<int> taken;
    for (const ZofDek& row : warehouse.table<ZofDek>().match(ZofDek::by::zof_dek1, {symbol}).all())
        taken.insert(row.kod);
    for (int code = 1; code <= highest_code; ++code) {
        // Gives the lowest gap: with 1, 2 and 4 taken, the answer is 3.
        if (!taken.contains(code)) return code;
    }
    // No code is free; save_category refuses 0.
    return 0;
}

// Builds the row in memory only; save_category stores it.
ZofDek new_category(const QString& symbol, int code) {
    ZofDek row;
    row.symbol = symbol;
    row.kod = code;
    row.konto = row.konto_4 = row.konto_5 = blank_account;
    return row;
}

ZofDek save_category(Context& ctx, const Warehouse& warehouse, const ZofDek& category, bool is_new) {
    if (is_blank(category.nazwa)) throw Refusal("Nie założyłem, za mało danych", "Ble...");
    if (category.kod < 1 || category.kod > highest_code)
        throw Refusal("Kod kategorii musi być liczbą od 1 do 9999...", "Ble...").at("pole_kod");
    return ctx.write([&](db::Tx& tx) {
        const auto stored = find_category(warehouse, category.symbol, category.kod);
        // Only a new category collides with a stored one. An edited category whose row has
        // vanished is inserted again below.
        if (stored && is_new) {
            throw Refusal("Kategoria o kodzie " + str(category.kod) + " już istnieje: " + stored->nazwa.trimmed(),
                          "Nic z tego...")
                .at("pole_kod");
        }
        // Shared by change and insert. It leaves archiw alone, so editing an archived category
        // does not bring it back.
        const auto fill = [&](ZofDek& row) {
            row.nazwa = category.nazwa;
            row.konto = category.konto;
            row.konto_4 = category.konto_4;
            row.konto_5 = category.konto_5;
            row.koment = category.koment;
            row.kontrahent = category.kontrahent;
            row.zakres = category.zakres;
        };
        if (stored) return tx.change(*stored, fill);
        ZofDek added = new_category(category.symbol, category.kod);
        fill(added);
        return tx.insert(warehouse.table<ZofDek>(), added);
    });
}

void check_may_archive(const Context& ctx) {
    if (!ctx.user.has(Right::Administrator))
        throw Refusal("Brak uprawnień...", "Opcja tylko dla administratora...", 4s);
}

void archive_category(Context& ctx, const Warehouse& warehouse, const ZofDek& category) {
    check_may_archive(ctx);
    ctx.write([&](db::Tx& tx) {
        const auto stored = find_category(warehouse, category.symbol, category.kod);
        // A category that is no longer stored is passed over silently.
        if (stored) tx.change(*stored, [](ZofDek& row) { row.archiw = "T"; });
    });
}

}  // namespace vuk::hox
