// The load test's site: the sample site with a user for each worker, a fiscal printer, and a few items that every
// worker draws on. Also how a worker's process connects to it.
#pragma once

#include <memory>

#include "lib/context.h"

namespace vuk::stress {

struct SiteChoice {
    Path root;
    /// A libpq connection string; empty for SQLite.
    QString postgres;
    int workers = 4;
};

/// Makes the site under `root`, which must be empty or missing, and notes the stock as it starts.
void prepare_site(const SiteChoice& choice);

/// A workstation's run of the program on the site, logged in as the worker's user.
class Station {
public:
    Station(const Path& root, int worker);
    ~Station();

    Context& ctx() { return *ctx_; }

private:
    struct World;
    std::unique_ptr<World> world_;
    std::unique_ptr<Context> ctx_;
};

}  // namespace vuk::stress
