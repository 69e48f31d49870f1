// How the site benchmarks measure: the two sites take turns, each task's median counts, and a ratio above its limit
// is a miss that the benchmark reports as its error.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "bench_sites.h"
#include "kit/ui/driver.h"

namespace vuk::test {

/// The one person at the screen, shared by every benchmark: forms are opened and closed again within a task.
Driver& bench_user();
/// Closes every window that a task left open.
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
