// What must hold after any number of workstations were killed at any moment: every number once, every header equal to
// its lines, the stock equal to its movements and reservations, every advance settled once, and nothing lost that a
// worker saw committed.
#pragma once

#include <map>

#include "lib/context.h"

namespace vuk::stress {

struct Findings {
    /// Each figure by name: counts of what was checked and of what failed.
    std::map<QString, int> figures;
    /// One line for each fault found.
    QStringList faults;

    int misses() const { return int(faults.size()); }
};

/// `root` holds the snapshot of the start and the workers' logs.
Findings check_site(const Context& ctx, const Path& root);

}  // namespace vuk::stress
