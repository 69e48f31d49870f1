#include "orders/forms/lines/line_pickers.h"

#include "platform/base/text.h"

namespace vuk::orders {

ui::Item slot_buttons(Screen& form, const SlotOffers& offers, const std::function<void(int)>& choose) {
    constexpr int slots_per_line = 4;
    std::vector<ui::Fields::Line> lines(slot_count / slots_per_line);
    for (int slot = 1; slot <= slot_count; ++slot) {
        const SlotOffer offer = offers[slot];
        lines[(slot - 1) / slots_per_line].push_back(
            form.button("bt_mag" + str(slot), offer.caption, [choose, slot] { choose(slot); })
                .small()
                .visible_when([offer] { return !offer.caption.isEmpty(); })
                .enabled_when([offer] { return offer.usable; })
                .background(
                    [&ctx = form.ctx, slot] { return ctx.glob_mag == slot ? at_hand_ground : ui::colours::usual; }));
    }
    return ui::Fields(lines);
}

void while_opening(const Context& ctx, int slot, const ui::Action& open) {
    ui::WaitNotice notice("Inicjowanie systemu HOX, czekaj...");
    notice.set_text("Inicjowanie magazynu numer: " + str(ctx.settings.hox.hox_m.value(slot), 2) + ", czekaj...");
    open();
}

}  // namespace vuk::orders
