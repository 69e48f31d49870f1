// Biorhythms, for the start menu's pastimes.
#pragma once

#include "platform/base/date.h"

namespace vuk {

/// The values are the cycles' lengths in days.
enum class Cycle { Physical = 23, Psychical = 28, Intellectual = 33 };

inline constexpr int biorhythm_amplitude = 150;

/// How many pixels below the chart's axis the cycle stands on `day`.
int uklad(Date birth, Date day, Cycle cycle);
bool can_chart_biorhythm(Date birth, Date day, Date today);

/// 100 when two people's phases coincide, 0 when they are half a cycle apart.
double affinity(Date birth, Date other_birth, Cycle cycle);
/// The same, to a whole percent.
int affinity_percent(Date birth, Date other_birth, Cycle cycle);

}  // namespace vuk
