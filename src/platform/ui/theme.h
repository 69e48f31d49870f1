// The program's look: one style, one font and a few named colours.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace vuk::ui {

namespace colours {
constexpr QColor window{0xec, 0xef, 0xf3};
constexpr QColor card{0xfa, 0xfb, 0xfc};
constexpr QColor border{0xcf, 0xd5, 0xdd};
constexpr QColor text{0x16, 0x1b, 0x22};
constexpr QColor label{0x42, 0x4b, 0x57};
constexpr QColor accent{0x1c, 0x5c, 0xa8};
constexpr QColor read_only{0xee, 0xf1, 0xf4};
constexpr QColor invalid{0xff, 0xdd, 0xd9};
constexpr QColor red{0xc4, 0x1e, 0x1e};
constexpr QColor green{0x17, 0x75, 0x35};
constexpr QColor amber{0xa8, 0x60, 0x00};
/// The background of a field that has the focus, on forms that ask for it.
constexpr QColor focused{255, 255, 0};
/// Leaves a control its usual colour.
constexpr QColor usual{};
}  // namespace colours

/// Called once, before the first window opens.
void apply_theme();

/// A widget with this property set to true has its button face painted flat in exactly its palette's colour, where
/// the style would lighten and grey it.
inline constexpr char exact_face_property[] = "vuk_exact_face";

/// Sets the colour that the widget has while it is enabled.
void set_colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
void set_bold(QWidget* widget, bool bold = true);

}  // namespace vuk::ui
