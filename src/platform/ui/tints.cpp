/*
 * Colours are mixed channel by channel and judged by a weighted brightness, which decides both how
 * far `soften` pales a colour and which ink `ink_on` picks; `plain_tip` wraps escaped text in HTML
 * for tool tips.
 */
#include "platform/ui/tints.h"

namespace vuk::ui::tint {
namespace {

int brightness(const QColor& colour) {
    return (299 * colour.red() + 587 * colour.green() + 114 * colour.blue()) / 1000;
}

}  // namespace

QColor blend(const QColor& from, const QColor& to, float share) {
    const auto mix = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

QColor soften(const QColor& colour) {
    // A grey has no saturation and so stays as it is. Pure yellow, with brightness 225, goes 0.73
    // of the way to grey; pure red, with 76, only 0.38.
    const float glare = colour.hsvSaturationF();
    const QColor grey = QColor::fromHsvF(0, 0, colour.valueF() * 0.96F);
    // Red is the darkest of them and pales least, or it would pass for pink.
    return blend(colour, grey, (0.2F + 0.6F * brightness(colour) / 255) * glare);
}

QColor ink_on(const QColor& background) { return brightness(background) < 120 ? paper : ink; }

QString plain_tip(const QString& text) {
    QString lines = text.trimmed();
    if (lines.isEmpty()) return {};
    lines.replace("\r\n", "\n").replace(u'\r', u'\n');
    const QStringList parts = lines.split(u'\n');
    // A single line of over 100 characters lets the whole tip wrap.
    const bool wide = std::ranges::any_of(parts, [](const QString& line) { return line.size() > 100; });
    // Both values go in with one `arg` call, so a "%1" within the text is not replaced.
    return QString("<p style='white-space:%1'>%2</p>").arg(wide ? "pre-wrap" : "pre", lines.toHtmlEscaped());
}

}  // namespace vuk::ui::tint
