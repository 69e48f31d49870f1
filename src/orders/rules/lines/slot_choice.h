// The warehouse slots from which a station may take its parts.
#pragma once

#include "lib/warehouse.h"

namespace vuk::orders {

struct SlotOffer {
    /// "" for a slot whose data are not there.
    QString caption;
    bool usable = false;
};
using SlotOffers = PerSlot<SlotOffer>;

/// What must exist for a slot to be offered.
enum class SlotNeeds { Warehouse, Store };
SlotOffers offer_slots(const Context& ctx, int station, SlotNeeds needs);

/// `glob_mag` when the station may use its store, or else the first usable slot; 0 when there is none.
int starting_slot(const Context& ctx, int station, const SlotOffers& offers);

/// The slot's store. The Refusal's title says whether the warehouse or the store failed.
Store open_slot(const Context& ctx, int slot);

}  // namespace vuk::orders
