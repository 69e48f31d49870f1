// How the site benchmarks measure: the two sites take turns, each task's median counts, and a ratio above its limit
// is a miss that the benchmark reports as its error.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "bench_sites.h"
#include "kit/ui/driver.h"

namespace vuk::test {

/// What is released at the end, in this order.
enum class Held { Screen, Workstations, Sites, Databases };
/// Runs `release` before the program ends, while the application still stands.
void at_teardown(Held what, std::function<void()> release);
void tear_down();

/// The one person at the screen, shared by every benchmark: forms are opened and closed again within a task.
Driver& bench_user();
/// Leaves the forms that are open as the user would, with Esc, so that the code that opened them runs to its end, and
/// then closes every window that is left, such as shown pages.
void close_all_windows();

/// Wall time, in milliseconds, since the work is shared with a server.
double milliseconds_of(const std::function<void()>& work);
double median(std::vector<double> times);

/// Adds the figure to the worst figures that the run ends with.
void note_figure(const std::string& name, double value, double limit, bool lower_is_worse = false);
/// The worst figures of the run, in one line, and whether any missed. `failed` says that a benchmark could not be run.
std::string worst_figures(bool failed);
bool any_figure_missed();

/// Runs a benchmark's body, and turns what the person at the screen could not do into the benchmark's error.
void guarded(benchmark::State& state, const std::function<void()>& body);

}  // namespace vuk::test
