// The colours by which the board and the monitor tell an order's state.
#pragma once

#include <QColor>
#include <array>

#include "lib/codes.h"
#include "platform/ui/theme.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::orders::board {

/// For rows, painted exactly as given.
inline QColor handling_colour(const Zlecenia& order) {
    if (order.stat_obs == HandlingState::Finished) return {0, 255, 0};
    return order.stat_obs == HandlingState::InService ? QColor(255, 255, 0) : QColor(255, 127, 0);
}

/// `band` is 1 to 4.
inline QColor band_colour(int band) {
    constexpr std::array colours{QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0), QColor(255, 255, 255)};
    return colours.at(band - 1);
}

/// The monitor's foreman buttons: the chosen one green, the others neutral.
inline constexpr QColor foreman_chosen{0, 255, 0};
inline constexpr QColor foreman_neutral{240, 240, 240};

// For buttons.
inline constexpr QColor chosen_green{0x9f, 0xe0, 0xa8};
inline constexpr QColor blocked_yellow{0xff, 0xe6, 0x6e};
inline constexpr QColor alarm_red{0xf5, 0x9a, 0x92};

inline QColor colour_if(bool condition, const QColor& colour) { return condition ? colour : ui::colours::usual; }

}  // namespace vuk::orders::board
