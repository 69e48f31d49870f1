// The two sample sites that the benchmarks compare, a large dealer's and one a hundredth of its size, on either engine.
// They are made once and kept under build/bench; every run works on a copy of its own.
#pragma once

#include "kit/site/site.h"

namespace vuk::test {

enum class Engine { Sqlite, Postgres };
enum class Size { Small, Large };

const char* name_of(Engine engine);
const char* name_of(Size size);
/// The sample's scale: 25 makes 2,000 vehicles and 1,500 clients, 2,500 makes a hundred times as many. For a quick
/// try, VUK_BENCH_LARGE_SCALE makes the large site smaller.
int scale_of(Size size);

/// Whether the run was given a PostgreSQL server (VUK_BENCH_POSTGRES, a libpq connection string without a database).
bool has_postgres();

/// An empty database of that name on the run's server, and the connection string that reaches it.
QString fresh_database(const QString& name);
void drop_database(const QString& name);

/// Makes the sites that are not kept yet, side by side in processes of their own (`--make-site`), and drops those of
/// older generators.
void make_sites();
/// What such a process does.
void make_site(const QString& engine, const QString& size);

/// A private copy of the kept site, made at the first call in the run, and built first if it is not kept yet (or was
/// kept by another version of the generator, which VUK_BENCH_KEY names).
const Site& bench_site(Engine engine, Size size);

/// The most resident memory this process has had, in MB.
double peak_resident_mb();

}  // namespace vuk::test
