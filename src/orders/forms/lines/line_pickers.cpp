/*
 * Helps the line forms with the choice of a store: one function builds the grid of slot buttons,
 * the other shows a waiting notice while a store is opened. The buttons only report the chosen
 * slot through a callback; their colour follows the slot in glob_mag.
 */
#include "orders/forms/lines/line_pickers.h"

#include <QPushButton>
#include <algorithm>

#include "platform/base/text.h"

namespace vuk::orders {

ui::Item slot_buttons(Screen& form, const SlotOffers& offers, const std::function<void(int)>& choose) {
    constexpr int slots_per_line = 4;
    std::vector<ui::Button*> buttons;
    int widest = 0;
    for (int slot = 1; slot <= slot_count; ++slot) {
        // Copied, since the button's condition outlives this loop and perhaps the caller's offers.
        const SlotOffer offer = offers[slot];
        ui::Button& button = form.button("bt_mag" + str(slot), offer.caption, [choose, slot] { choose(slot); })
                                 .small()
                                 .enabled_when([offer] { return offer.usable; })
                                 .background([&ctx = form.ctx, slot] {
                                     return ctx.glob_mag == slot ? at_hand_ground : ui::colours::usual;
                                 });
        buttons.push_back(&button);
        // The caption is put on at the first refresh; it is measured now.
        auto* shown = static_cast<QPushButton*>(button.widget());
        shown->setText(offer.caption);
        widest = std::max(widest, shown->sizeHint().width());
    }
    // A slot without its data keeps its place as an empty button as wide as the others.
    std::vector<ui::Fields::Line> lines(slot_count / slots_per_line);
    for (int slot = 1; slot <= slot_count; ++slot) {
        buttons[slot - 1]->widget()->setMinimumWidth(widest);
        // Slots count from 1 and lines from 0: slot 4 gives 3 / 4 = 0, slot 5 gives 4 / 4 = 1. The
        // slot count must stay a multiple of four.
        lines[(slot - 1) / slots_per_line].push_back(*buttons[slot - 1]);
    }
    return ui::Fields(lines);
}

void while_opening(const Context& ctx, int slot, const ui::Action& open) {
    ui::WaitNotice notice("Inicjowanie systemu HOX, czekaj...");
    notice.set_text("Inicjowanie magazynu numer: " + str(ctx.settings.hox.hox_m.value(slot), 2) + ", czekaj...");
    open();
}

}  // namespace vuk::orders
