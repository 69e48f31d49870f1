// An administrator blocks a service station by putting a file "BLOK.n" into the data folder.
#pragma once

namespace vuk {

class Context;

bool is_station_blocked(const Context& ctx, int station);
bool any_station_blocked(const Context& ctx);

}  // namespace vuk
