/*
 * Lists, adds, corrects and exports the equipment of vehicles, and finds their components, which
 * are themselves rows of Main. The export takes its items from equipment_of() or from the whole
 * table, then adds to each row what identifies the vehicle. Each change runs in a transaction of
 * its own.
 */
#include "vehicles/rules/equipment.h"

#include "lib/lost_characters.h"
#include "lib/numbers.h"
#include "lib/stamps.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "platform/formats/excel.h"
#include "schema/file_table.h"

namespace vuk::vehicles {

std::vector<Wyposaz> equipment_of(const Context& ctx, int vehicle) {
    if (vehicle == 0) return {};
    return ctx.table<Wyposaz>().match(Wyposaz::by::wyposaz1, {vehicle}).all();
}

std::vector<Main> components_of(const Context& ctx, int vehicle) {
    if (vehicle == 0) return {};
    return ctx.table<Main>().match(Main::by::main10, {vehicle}).all();
}

Wyposaz add_equipment(Context& ctx, int vehicle, Wyposaz item) {
    item.pozycja = vehicle;
    stamp_new(ctx, item);
    return ctx.write([&](db::Tx& tx) {
        // The number runs through the items of all vehicles, not separately for each, and is drawn
        // in the transaction that inserts the item.
        item.num_ewid = next_number(tx, ctx.table<Wyposaz>(), &Wyposaz::num_ewid);
        return tx.insert(ctx.table<Wyposaz>(), item);
    });
}

Wyposaz correct_equipment(Context& ctx, const Wyposaz& stored, const Wyposaz& edited) {
    return ctx.write([&](db::Tx& tx) { return tx.save(stored, edited); });
}

QString export_equipment(const Context& ctx, std::optional<int> vehicle) {
    using formats::Column;
    // An optional that holds 0 differs from an empty one: it exports no items, while the empty one
    // exports them all.
    const auto items =
        vehicle ? equipment_of(ctx, *vehicle) : ctx.table<Wyposaz>().order_by(Wyposaz::by::wyposaz2).all();
    formats::Table table = file_table(items);
    table.columns.insert(table.columns.end(),
                         {Column::text("vin", 20), Column::text("nr_rej", 20), Column::text("model", 100)});
    // Pairs by position: row `at` must belong to item `at`, and gains one cell for each column
    // added above. An item whose vehicle has no card takes its cells from a blank one.
    for (size_t at = 0; at < items.size(); ++at) {
        const Main card = find_vehicle(ctx, items[at].pozycja).value_or(Main());
        table.rows[at].insert(table.rows[at].end(), {card.nr_nadwoz, card.nr_rej_pl, vehicle_description(card)});
    }
    // Vehicle 12 gives "wyposazenie_12", all vehicles plain "wyposazenie".
    const QString path = fun_pth(ctx.user.has_folder) + "wyposazenie" + (vehicle ? "_" + str(*vehicle) : QString());
    const Path file = ctx.path(path + ".xls");
    file.parent().make_folder();
    tell_lost_characters(ctx, formats::write_excel(file, table));
    return ctx.path(path).shown();
}

QString tyres_text(int count, const QString& description) { return "(" + str(count) + " szt)  -  " + description; }

void save_tyre_dates(Context& ctx, const Main& card, Date summer, Date winter) {
    ctx.write([&](db::Tx& tx) {
        tx.change(card, [&](Main& row) {
            row.data_op1b = summer;
            row.data_op2b = winter;
        });
    });
}

}  // namespace vuk::vehicles
