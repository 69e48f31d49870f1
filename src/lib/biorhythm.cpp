/*
 * Computes cycle positions and affinities from the days between dates, with the enum's value as
 * the period.
 */
#include "lib/biorhythm.h"

#include <cmath>
#include <numbers>

namespace vuk {

int uklad(Date birth, Date day, Cycle cycle) {
    const int length = static_cast<int>(cycle);
    // The minus puts high points above the axis: day 7 of the 28-day cycle gives -150.
    return qRound(-biorhythm_amplitude * std::sin(2 * std::numbers::pi * ((day - birth) % length) / length));
}

bool can_chart_biorhythm(Date birth, Date day, Date today) {
    return birth > Date(1410, 7, 15) && birth <= today && birth <= day && day < Date(2099, 12, 31);
}

double affinity(Date birth, Date other_birth, Cycle cycle) {
    const int length = static_cast<int>(cycle);
    const int apart = std::abs(birth - other_birth) % length;
    // The shorter way round counts: 25 days apart in 28 are 3, about 78.6.
    return 100 - 200.0 * std::min(apart, length - apart) / length;
}

int affinity_percent(Date birth, Date other_birth, Cycle cycle) { return qRound(affinity(birth, other_birth, cycle)); }

}  // namespace vuk
