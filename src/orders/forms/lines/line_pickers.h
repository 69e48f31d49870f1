// The pickers that the line forms open, and the pieces of screen that they share.
#pragma once

#include "orders/rules/lines/slot_choice.h"
#include "screens/screen.h"

namespace vuk::orders {

/// The workshop's own catalogue of operations; gives the chosen code.
std::optional<QString> get_usl(Context& ctx, const QString& start_code, const QString& model_type);

/// The goods picker, standing on item `index`. Gives the chosen index, 0 after Esc in the list, and nothing after
/// "Rezygnacja". The slot that was chosen last stays in `glob_mag` in every case.
std::optional<int> get_tow(Context& ctx, int index, int buyer, int station);

/// Grounds for what is there to be had: in this store, and in another branch.
inline constexpr QColor at_hand_ground{0xb9, 0xe6, 0xc3};
inline constexpr QColor elsewhere_ground{0xff, 0xf3, 0xb0};

/// The buttons "bt_mag1" to "bt_mag8"; that of `glob_mag` is green. A slot that is not set up takes no room.
ui::Item slot_buttons(Screen& form, const SlotOffers& offers, const std::function<void(int slot)>& choose);

/// Shows that the slot's store is being opened, for as long as `open` runs.
void while_opening(const Context& ctx, int slot, const ui::Action& open);

}  // namespace vuk::orders
