/*
 * Maintains a client's rows in rab_gr and carries their discounts to and from a spreadsheet.
 * Saving and importing both go through stored_group, which finds or appends the row, and then
 * change it within the same transaction. Export and import share one layout, the group number
 * followed by the discounts in the order of group_discounts, so a change to one needs the same
 * change in the other.
 */
#include "hox/rules/discount_groups.h"

#include <set>

#include "platform/base/text.h"
#include "platform/formats/excel.h"

namespace vuk::hox {

namespace {

std::optional<RabGr> find_group(const Warehouse& warehouse, int client, int group) {
    return warehouse.table<RabGr>().match(RabGr::by::rab_gr1, {client, group}).first();
}

// Returns a row that is already in the table, new or old, so callers only have to change it. A new
// one carries just its client and group number.
RabGr stored_group(db::Tx& tx, const Warehouse& warehouse, int client, int group) {
    if (const auto row = find_group(warehouse, client, group)) return *row;
    RabGr added;
    added.kontrahent = client;
    added.indeks = group;
    return tx.insert(warehouse.table<RabGr>(), added);
}

}  // namespace

std::vector<RabGr> client_groups(const Warehouse& warehouse, int client) {
    return warehouse.table<RabGr>().match(RabGr::by::rab_gr1, {client}).all();
}

int remove_duplicate_groups(Context& ctx, const Warehouse& warehouse, int client) {
    std::vector<RabGr> extra;
    std::set<int> seen;
    for (const RabGr& row : client_groups(warehouse, client)) {
        // insert() reports false for a number met before. Groups 3, 5, 5, 7 leave the second 5 in
        // extra, and the result is 1.
        if (!seen.insert(row.indeks).second) extra.push_back(row);
    }
    if (!extra.empty()) {
        ctx.write([&](db::Tx& tx) {
            for (const RabGr& row : extra) tx.remove(row);
        });
    }
    return static_cast<int>(extra.size());
}

RabGr save_group(Context& ctx, const Warehouse& warehouse, int client, const RabGr& edited) {
    return ctx.write([&](db::Tx& tx) {
        return tx.change(stored_group(tx, warehouse, client, edited.indeks), [&](RabGr& row) {
            row.oznaczenie = edited.oznaczenie;
            row.nazwa = edited.nazwa;
            for (Decimal RabGr::*discount : group_discounts) row.*discount = edited.*discount;
            row.marza_1 = edited.marza_1;
            row.marza_1a = edited.marza_1a;
            row.rabat_1 = edited.rabat_1;
        });
    });
}

bool may_delete_groups(const Context& ctx) {
    return ctx.user.has(Right::Administrator) && ctx.user.has(Right::Dispatcher);
}

void delete_group(Context& ctx, const Warehouse& warehouse, int client, int group) {
    if (!may_delete_groups(ctx)) throw Refusal("Brak uprawnień...", "Nic z tego...", 4s);
    ctx.write([&](db::Tx& tx) {
        // A group that does not exist is passed over without a message.
        if (const auto row = find_group(warehouse, client, group)) tx.remove(*row);
    });
}

Path groups_file(const Path& folder, bool discounts, int client) {
    // Client 12 with discounts gives "grupy_rabatowe_12"; client 0, or a call without discounts,
    // gives the plain name.
    return folder / (discounts && client != 0 ? "grupy_rabatowe_" + str(client) : QString("grupy_rabatowe"));
}

void export_groups(const Warehouse& warehouse, int client, const Path& file) {
    formats::Table table;
    table.columns.push_back(formats::Column::number("indeks", 8));
    // The count must equal the size of group_discounts, from which the cells of each row are
    // filled below.
    for (int kind = 1; kind <= 9; ++kind) table.columns.push_back(formats::Column::number("grupa_" + str(kind), 10, 3));
    for (const RabGr& row : client_groups(warehouse, client)) {
        formats::Record record{Decimal(row.indeks)};
        for (Decimal RabGr::*discount : group_discounts) record.push_back(row.*discount);
        table.rows.push_back(record);
    }
    // The extension is appended, not replaced, so the path must come without one; import_groups
    // builds its name the same way.
    formats::write_excel(Path(file.native() + ".xls"), table);
}

void import_groups(Context& ctx, const Warehouse& warehouse, int client, const Path& file) {
    const Path workbook(file.native() + ".xls");
    if (!workbook.is_file()) throw Refusal("Nie znalazłem pliku: " + workbook.shown(), "Nic z tego...", 4s);
    const std::vector<formats::Sheet> sheets = formats::read_excel(workbook);
    // Only the first sheet is read.
    const std::vector<formats::Record>& rows = sheets.front().rows;
    ctx.write([&](db::Tx& tx) {
        // Row 0 is taken for the headings and skipped whatever it holds.
        for (size_t at = 1; at < rows.size(); ++at) {
            const formats::Record& record = rows[at];
            if (record.empty() || is_blank(record[0].text())) continue;  // a row between groups
            const int group = record[0].number().round(0).to_int();
            tx.change(stored_group(tx, warehouse, client, group), [&](RabGr& row) {
                // A cell missing at the end of a row sets its discount to zero instead of keeping
                // the stored one: a row of four cells sets grupa_1 to grupa_3 and clears grupa_4
                // to grupa_9.
                for (size_t kind = 0; kind < group_discounts.size(); ++kind)
                    row.*group_discounts[kind] =
                        kind + 1 < record.size() ? record[kind + 1].number().round(3) : Decimal();
            });
        }
    });
}

}  // namespace vuk::hox
