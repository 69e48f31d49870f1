/*
 * Decides which warehouse slots a station is offered, which of them it starts in, and opens the
 * store behind a slot. The offers keep two questions apart, whether the data exist and whether the
 * station may use them.
 */
#include "orders/rules/lines/slot_choice.h"

#include "platform/base/text.h"

namespace vuk::orders {

namespace {

// A station without a list may use every store. The number is padded as in the list, so store 1 is
// sought as "01" and does not match inside "12".
bool is_allowed(const Context& ctx, int station, int slot) {
    const QString stores = station_stores(ctx, station);
    return stores.isEmpty() || stores.contains(strzero(ctx.settings.hox.hox_m.value(slot), 2));
}

}  // namespace

SlotOffers offer_slots(const Context& ctx, int station, SlotNeeds needs) {
    SlotOffers offers;
    for (int slot = 1; slot <= slot_count; ++slot) {
        const bool there = needs == SlotNeeds::Store ? slot_exists(ctx, slot)
                                                     : (ctx.path(ctx.settings.hox.hox_p[slot]) / "HOX.DBC").is_file();
        // A slot that exists but is barred to the station still gets its caption, only not
        // `usable`.
        if (there) offers[slot] = {slot_caption(ctx, slot), is_allowed(ctx, station, slot)};
    }
    return offers;
}

int starting_slot(const Context& ctx, int station, const SlotOffers& offers) {
    if (ctx.glob_mag != 0 && is_allowed(ctx, station, ctx.glob_mag)) return ctx.glob_mag;
    for (int slot = 1; slot <= slot_count; ++slot) {
        if (offers[slot].usable) return slot;
    }
    return 0;
}

Store open_slot(const Context& ctx, int slot) {
    if (const auto store = find_store(ctx, slot)) return *store;
    // From here on the work is only to word the Refusal.
    const int number = ctx.settings.hox.hox_m.value(slot);
    const QString what = find_warehouse(ctx, slot) ? "HOX_" + strzero(number, 2) + ".DBC magazyn: " + str(number, 2)
                                                   : QString("HOX.DBC");
    throw Refusal("Uruchom program ponownie...", "Błąd otwarcia danych... " + what);
}

}  // namespace vuk::orders
