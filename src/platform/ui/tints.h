// The colours and small drawing habits that the grid and the painted views share.
#pragma once

#include <QColor>
#include <QString>

namespace vuk::ui::tint {

inline constexpr QColor accent{0x1f, 0x62, 0xb3};
inline constexpr QColor resting_accent{0x58, 0x77, 0x9e};
inline constexpr QColor paper{0xff, 0xff, 0xff};
inline constexpr QColor stripe{0xf7, 0xf9, 0xfb};
inline constexpr QColor ink{0x1c, 0x23, 0x2b};
inline constexpr QColor faint_ink{0x6b, 0x75, 0x81};
inline constexpr QColor rule{0xd5, 0xda, 0xe0};
inline constexpr QColor alarm{0xd6, 0x2d, 0x2d};

/// `share` (0 to 1) of the way from one colour to the other.
QColor blend(const QColor& from, const QColor& to, float share);
/// A signal colour as it is shown behind text: the same hue, easier on the eye. Use it for legends too.
QColor soften(const QColor& colour);
/// Dark or white, whichever can be read on `background`.
QColor ink_on(const QColor& background);

/// A tool tip that shows `text` as it is, even when it looks like markup.
QString plain_tip(const QString& text);

}  // namespace vuk::ui::tint
