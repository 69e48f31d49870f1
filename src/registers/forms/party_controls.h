// What the registers' forms share: a few controls, their colours, and the hand-over of a choice.
#pragma once

#include "schema/vuk/odbiorcy.h"
#include "screens/registers.h"
#include "screens/screen.h"

namespace vuk::registers {

namespace signal_colour {
constexpr QColor green{0, 255, 0};
constexpr QColor yellow{255, 255, 0};
constexpr QColor red{255, 160, 150};
constexpr QColor cyan{0, 255, 255};
constexpr QColor grey{218, 218, 218};
constexpr QColor light_grey{240, 240, 240};
}  // namespace signal_colour

/// The boxes "VIP" and "@" over one `vip` field, so that ticking one clears the other, and the label of the mark.
/// `clicked` runs after the user has clicked either box.
ui::Item vip_boxes(ui::Panel& panel, int& vip, const ui::Predicate& editable, ui::Text mark, ui::Action clicked = {});

/// A picker's result. Its name lines become the buffer that the next entry may take.
screens::ChosenParty hand_over(Context& ctx, const Odbiorcy& party);

}  // namespace vuk::registers
