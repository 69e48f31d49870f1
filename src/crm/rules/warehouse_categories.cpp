/*
 * Reads the warehouse's category table for the buttons and lists of its CRM entry. Categories and
 * sub-categories share that table, told apart by whether the sub-category number is 0. When the
 * table cannot be reached, both lists come back empty.
 */
#include "crm/rules/warehouse_categories.h"

#include "lib/codes.h"
#include "lib/warehouse.h"
#include "schema/hox/crm_kat.h"

namespace vuk::crm {

namespace {

std::optional<db::Table<hox::CrmKat>> category_table(const Context& ctx) {
    const auto warehouse = find_warehouse(ctx);
    if (!warehouse || !warehouse->container.has_table("crm_kat")) return std::nullopt;
    return warehouse->table<hox::CrmKat>();
}

}  // namespace

bool warehouse_enters_crm(const Context& ctx) {
    return ctx.glob_sys == CrmDestination::Warehouse && ctx.settings.std_.std_crm_vuk == 0;
}

std::vector<CategoryChoice> warehouse_categories(const Context& ctx) {
    std::vector<CategoryChoice> offered;
    const auto table = category_table(ctx);
    if (!table) return offered;
    // A category's own row has sub-category 0; the rows after it are its sub-categories.
    for (const hox::CrmKat& row : table->match(hox::CrmKat::by::crm_kat2, {YesNo::Yes}).all()) {
        if (row.sub_kat != 0) continue;
        // Tested after sub-category rows are skipped, so only categories count towards the eleven.
        if (static_cast<int>(offered.size()) == warehouse_category_buttons) break;
        offered.push_back({row.kategoria, row.opis.trimmed()});
    }
    return offered;
}

std::vector<CategoryChoice> warehouse_sub_categories(const Context& ctx, int category) {
    std::vector<CategoryChoice> subs;
    const auto table = category_table(ctx);
    // Category 0 stands for none and has no sub-categories.
    if (!table || category == 0) return subs;
    for (const hox::CrmKat& row : table->match(hox::CrmKat::by::crm_kat1, {category}).all()) {
        if (row.sub_kat == 0) continue;
        // Padding only widens: 7 becomes "07", while 123 stays whole.
        subs.push_back({row.sub_kat, QString::number(row.sub_kat).rightJustified(2, '0') + " - " + row.opis.trimmed()});
    }
    return subs;
}

}  // namespace vuk::crm
