// The kit's own rules of focus: the reading order, and what counts as leaving a field.
#pragma once

#include <vector>

#include "platform/ui/action.h"

class QFocusEvent;
class QObject;

namespace vuk::ui {

/// False for the focus events of Alt-Tab, a dialog opening or a menu dropping down.
bool is_users_move(const QFocusEvent& event);

/// Moves the focus on through the window in the order of its layouts. Enter passes over what Tab stops at
/// only in passing: picker buttons and page tabs.
enum class Move { Forward, Back, Enter };
void move_focus(QWidget* window, Move move);

/// Marks a widget for Enter to pass over, and a button that abandons whatever is being typed.
constexpr const char* minor_property = "minor";
constexpr const char* cancels_property = "cancels";

/// Queues what must happen because a field was left. It runs when Qt has finished moving the focus,
/// and in any case before the next action.
void after_leaving(QWidget* field, Action action);

}  // namespace vuk::ui
