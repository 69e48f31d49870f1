#include "lib/showroom_rows.h"

namespace vuk {

std::optional<jaq::Odbiorcy> showroom_client(const Context& ctx, int code) {
    const auto showroom = ctx.jaq();
    if (!showroom || !showroom->has_table("odbiorcy")) return std::nullopt;
    return showroom->table<jaq::Odbiorcy>().match(jaq::Odbiorcy::by::odbior1, {code}).first();
}

std::optional<jaq::Pojazdy> showroom_vehicle(const Context& ctx, int number) {
    const auto showroom = ctx.jaq();
    if (number == 0 || !showroom || !showroom->has_table("pojazdy")) return std::nullopt;
    return showroom->table<jaq::Pojazdy>().match(jaq::Pojazdy::by::pojazdy1, {number}).first();
}

}  // namespace vuk
