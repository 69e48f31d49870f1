// The colours and small drawing habits that the grid and the painted views share.
#pragma once

#include <QColor>
#include <QString>

#include "platform/ui/theme.h"

namespace vuk::ui::tint {

inline constexpr QColor accent = colours::accent;
inline constexpr QColor resting_accent{0x58, 0x77, 0x9e};
inline constexpr QColor paper{0xff, 0xff, 0xff};
inline constexpr QColor stripe{0xf7, 0xf9, 0xfb};
inline constexpr QColor ink = colours::text;
inline constexpr QColor faint_ink{0x6b, 0x75, 0x81};
inline constexpr QColor rule = colours::border;
inline constexpr QColor alarm = colours::red;

/// `share` (0 to 1) of the way from one colour to the other.
QColor blend(const QColor& from, const QColor& to, float share);
/// A signal colour as it is shown behind text: the same hue, easier on the eye. Use it for legends too.
QColor soften(const QColor& colour);
/// Dark or white, whichever can be read on `background`.
QColor ink_on(const QColor& background);

/// A tool tip that shows `text` as it is, even when it looks like markup.
QString plain_tip(const QString& text);

}  // namespace vuk::ui::tint
