// One workstation of the load test: it opens, fills and closes work orders through the program's own rules, as an
// adviser and a cashier would without the forms, and writes what it saw committed to its log.
#pragma once

#include <random>

#include "lib/context.h"

namespace vuk::stress {

struct WorkOptions {
    /// The site's root, as `prepare` made it.
    Path root;
    /// From 1; it logs in as its own user.
    int worker = 1;
    quint64 seed = 1;
    /// How many orders to close; 0 goes on until it is killed.
    int orders = 0;
    /// Announced advances, corrections and storno documents besides the orders.
    bool extras = true;
};

/// The login of a worker's own user.
QString worker_login(int worker);

/// The items that all workers reserve, so that they meet on the same stock rows.
inline constexpr int shared_items = 12;

class Workstation {
public:
    Workstation(const WorkOptions& options, Context& ctx);

    /// Releases what an earlier run of this worker left marked, and closes its orders that are still open.
    void recover();
    /// One order from its opening to its fiscal receipt, and now and then an advance or a correction beside it.
    /// Returns whether the order was closed. After a lost connection it recovers its orders and goes on.
    bool run_once();

    int refused() const { return refused_; }
    /// Lost connections and waits that ran out, after which it went on.
    int failures() const { return failures_; }

private:
    int open_order();
    void add_lines(int order);
    void change_a_part(int order);
    void close_anothers_order();
    void announce_advance(int buyer);
    bool close_order(int order);
    void correct_a_document();
    void log(const QString& line);
    void note(const Refusal& refusal);
    int pick(int from, int to);

    WorkOptions options_;
    Context& ctx_;
    std::mt19937_64 dice_;
    std::vector<int> items_;
    Path log_file_;
    int refused_ = 0;
    int failures_ = 0;
};

}  // namespace vuk::stress
