/*
 * Keeps the entries of who drove a vehicle and derives the card's driver from them.
 * record_driver() inserts the entry, then asks driver_history() for the latest one, all in one
 * transaction.
 */
#include "vehicles/rules/drivers.h"

#include "lib/parties.h"
#include "lib/stamps.h"

namespace vuk::vehicles {

db::Query<Kierowcy> driver_history(const Context& ctx, int vehicle) {
    return ctx.table<Kierowcy>().match(Kierowcy::by::kier1, {vehicle});
}

std::vector<Prac> available_drivers(const Context& ctx) {
    const std::vector<Value> drivers_and_all_rounders{"K", "U"};
    return ctx.table<Prac>()
        .where(db::col(&Prac::rodzaj).in(drivers_and_all_rounders))
        .order_by(db::col(&Prac::nazwa).upper())
        .all();
}

void record_driver(Context& ctx, int vehicle, const Prac& driver, Date from) {
    Kierowcy entry;
    entry.pozycja = vehicle;
    entry.kod = driver.kod;
    entry.opis = first_name_first(driver);
    entry.data = from;
    stamp_new(ctx, entry);
    ctx.write([&](db::Tx& tx) {
        tx.insert(ctx.table<Kierowcy>(), entry);
        // Asked after the insert, so there is at least the new entry. With entries from March and
        // May, adding one from April leaves May's driver on the card.
        const int latest = driver_history(ctx, vehicle).reversed().require().kod;
        tx.change(ctx.table<Main>().match(Main::by::main7, {vehicle}).require(),
                  [&](Main& card) { card.kierowca = latest; });
    });
}

}  // namespace vuk::vehicles
