/*
 * Names part categories, searches for a listed pattern that covers a text, and picks the flag for
 * a vehicle kind. The search holds no list and asks the caller's lookup.
 */
#include "lib/categories.h"

#include <map>

#include "lib/codes.h"

namespace vuk {

QString kat_fun(const QString& code) {
    static const std::map<QString, QString> names{
        {"00", "Inne"},
        {"01", "Części przeglądowe"},
        {"02", "Części eksploatacyjne"},
        {"03", "Części mechaniczne"},
        {"04", "Części blacharskie"},
        {"05", "Akcesoria"},
        {"06", "Opony"},
        {"07", "Oleje"},
        {"08", "Produkty warsztatowe"},
        {"09", "Inne marki"},
    };
    const auto name = names.find(code);
    return name == names.end() ? QString() : name->second;
}

QString test_kat(const PatternLookup& listed, const QString& text, const QString& prefix) {
    constexpr int pattern_length = 15;
    if (listed(prefix + text)) return text;
    QString pattern = text.leftJustified(pattern_length);
    for (int position = pattern_length; position >= 1; --position) {
        if (position == 4 || position == 9) continue;
        pattern[position - 1] = u'?';
        if (listed(prefix + pattern)) return pattern;
    }
    // A single blank, not an empty text, means that nothing was listed.
    return " ";
}

QString get_kat(const PatternLookup& listed, const QString& prefix, const QString& text) {
    return test_kat(listed, text, prefix);
}

bool check_rodzaj(const QString& kind, bool passenger, bool van, bool truck, bool motorcycle, bool other) {
    if (kind == VehicleKind::Passenger) return passenger;
    if (kind == VehicleKind::Van) return van;
    if (kind == VehicleKind::Truck) return truck;
    // Any kind not named above falls under other.
    return kind == VehicleKind::Motorcycle ? motorcycle : other;
}

}  // namespace vuk
