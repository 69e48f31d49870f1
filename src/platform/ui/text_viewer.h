// A larger, read-only view of a text, laid over the window of a control: for boxes too small for what they hold. It
// goes away as soon as it loses the focus.
#pragma once

#include <QString>

class QWidget;

namespace vuk::ui {

/// Shows `text` over the middle of `control`'s window and gives it the focus. `name` is the view's object name.
void show_text_over(QWidget& control, const QString& text, const QString& name = "pole_info");

}  // namespace vuk::ui
