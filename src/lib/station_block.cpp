#include "lib/station_block.h"

#include "lib/context.h"

namespace vuk {

bool is_station_blocked(const Context& ctx, int station) {
    return (ctx.data_folder / QString("BLOK.%1").arg(station)).exists();
}

bool any_station_blocked(const Context& ctx) {
    constexpr int stations = 8;
    for (int station = 1; station <= stations; ++station) {
        if (is_station_blocked(ctx, station)) return true;
    }
    return false;
}

}  // namespace vuk
