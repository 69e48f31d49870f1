/*
 * Builds sample sites that outlast the run and hands each benchmark process a private copy.
 * make_sites clears out other generators' sites and starts this program again for each missing
 * one; the child comes back through make_site into build_site. bench_site also goes through
 * build_site, which returns at once when the site is kept, and then copies the result. The
 * generator's key is part of both the folder and the database names, which is how stale ones are
 * recognised. An empty file named "ready" tells a finished site from an interrupted one.
 */
#include "bench_sites.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
#include <map>

#include "measuring.h"
#include "sample/sample_site.h"

namespace vuk::test {

namespace {

// The key becomes part of a folder name and, unquoted, of a database name. PostgreSQL folds
// unquoted names to lower case, so the key has to be lower case and fit an identifier.
QString key() {
    const QString given = qEnvironmentVariable("VUK_BENCH_KEY");
    return given.isEmpty() ? QString("nokey") : given;
}

QString server() { return qEnvironmentVariable("VUK_BENCH_POSTGRES"); }

Path all_kept() { return build_folder() / "../bench/sites"; }
/// build/bench/sites/<key>: one folder for each version of the generator.
Path kept_folder() { return (all_kept() / key()).make_folder(); }
// Named by scale, not by size, so a large site made with VUK_BENCH_LARGE_SCALE=100 lies in
// "sqlite-100" and does not pass for "sqlite-2500".
Path site_folder(Engine engine, Size size) {
    return kept_folder() / QString("%1-%2").arg(name_of(engine)).arg(scale_of(size));
}
bool is_kept(Engine engine, Size size) { return (site_folder(engine, size) / "ready").exists(); }

// Looks on the PATH first, then takes the last folder by name under /usr/lib/postgresql.
QString psql() {
    QString found = QStandardPaths::findExecutable("psql");
    if (found.isEmpty()) {
        QStringList versions = QDir("/usr/lib/postgresql").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        if (!versions.isEmpty()) found = "/usr/lib/postgresql/" + versions.last() + "/bin/psql";
    }
    return found;
}

/// Runs statements outside a transaction, as CREATE DATABASE must be, and gives the rows' first cells.
QStringList run_psql(const QString& statements, const QString& database = "postgres") {
    QProcess process;
    // -X ignores the user's psqlrc and -At prints bare rows, so the output can be split by lines.
    // ON_ERROR_STOP turns a failed statement into a non-zero exit code, which is checked below.
    process.start(
        psql(), {"-X", "-q", "-At", "-v", "ON_ERROR_STOP=1", "-d", server() + " dbname=" + database, "-c", statements});
    // No time limit, because copying or analysing a large database can outlast Qt's default of 30
    // seconds.
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        throw Failure(Fault::Internal, "psql: " + QString::fromUtf8(process.readAllStandardError()));
    }
    return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

QString kept_database(Size size) { return QString("kept_%1_%2").arg(key()).arg(scale_of(size)); }
// Carries no key, so a run replaces the database that an earlier run left behind.
QString run_database(Size size) { return QString("run_%1").arg(name_of(size)); }

/// Databases of older generators go with their folders.
void drop_old_databases() {
    // The underscore is escaped because LIKE would otherwise take it for any character.
    for (const QString& name : run_psql("SELECT datname FROM pg_database WHERE datname LIKE 'kept\\_%'")) {
        // The closing underscore matters: with key "a1", a database "kept_a12_25" must still count
        // as another generator's.
        if (!name.startsWith("kept_" + key() + "_")) run_psql("DROP DATABASE \"" + name + "\"");
    }
}

Path build_site(Engine engine, Size size) {
    const Path folder = site_folder(engine, size);
    const Path root = folder / "site";
    if (is_kept(engine, size)) return root;

    // A folder without the marker is the rest of an interrupted build, so it is started afresh.
    std::filesystem::remove_all(folder.native().toStdString());
    folder.make_folder();
    sample::Options options;
    options.scale = scale_of(size);
    options.history = true;
    // A fixed moment keeps the site's dates the same on whatever day it is built; the memory probe
    // sets its clock to the same moment.
    options.clock.set(test_moment);
    if (engine == Engine::Postgres) {
        // Two calls, since psql would run two statements in one -c as a single transaction, where
        // neither of these is allowed.
        run_psql("DROP DATABASE IF EXISTS " + kept_database(size));
        run_psql("CREATE DATABASE " + kept_database(size));
        options.site.postgres = server() + " dbname=" + kept_database(size);
    }
    const auto started = std::chrono::steady_clock::now();
    options.progress = [&](const QString& step) {
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        qInfo("%s %s: %5.0f s  %s", name_of(engine), name_of(size), seconds, qPrintable(step));
    };
    sample::new_sample_site(root, options);
    // Until the server has looked at the new rows, its plans suit empty tables (a page of a list cost twenty times as
    // much on the large site in the first minutes), and every first read of a page also writes it.
    if (engine == Engine::Postgres) run_psql("VACUUM ANALYZE", kept_database(size));
    // The marker is written after everything else, the VACUUM included, so a build that stops
    // halfway is never taken for a kept site.
    options.progress("gotowe");
    (folder / "ready").write("");
    return root;
}

/// The copy's containers name the run's own database, a copy of the kept one.
void point_at_run_database(const Site& site, Size size) {
    run_psql("DROP DATABASE IF EXISTS " + run_database(size));
    // PostgreSQL refuses to copy a template that has other sessions, so nothing may be connected
    // to the kept database here.
    run_psql("CREATE DATABASE " + run_database(size) + " TEMPLATE " + kept_database(size));
    QDirIterator files(site.root().native(), {"*.DBC", "*.dbc"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const Path file(files.next());
        QString text = QString::fromUtf8(file.read());
        // For example, "dbname=kept_k_2500" becomes "dbname=run_large". Without this the
        // benchmarks would write into the kept database.
        text.replace("dbname=" + kept_database(size), "dbname=" + run_database(size));
        file.write(text.toUtf8());
    }
}

// The field is given with its colon. A line such as "VmHWM: 204800 kB" yields 200; a missing file
// or field yields 0.
double status_mb(const char* field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed().split(' ')[0].toDouble() / 1024;
    }
    return 0;
}

}  // namespace

const char* name_of(Engine engine) { return engine == Engine::Sqlite ? "sqlite" : "postgres"; }
const char* name_of(Size size) { return size == Size::Small ? "small" : "large"; }
int scale_of(Size size) {
    // Unset, unreadable, zero and negative values all end in the default of 2500.
    const int large = qEnvironmentVariableIntValue("VUK_BENCH_LARGE_SCALE");  // a quicker try of the benchmarks
    return size == Size::Small ? 25 : large > 0 ? large : 2500;
}

bool has_postgres() { return !server().isEmpty(); }

// Failures are only logged, since this runs at teardown and an exception would keep the later
// releases from running.
void drop_database(const QString& name) {
    try {
        run_psql("DROP DATABASE IF EXISTS " + name);
    } catch (const std::exception& error) {
        qWarning("%s", error.what());  // it goes with the next run
    }
}

QString fresh_database(const QString& name) {
    run_psql("DROP DATABASE IF EXISTS " + name);
    run_psql("CREATE DATABASE " + name);
    return server() + " dbname=" + name;
}

void make_sites() {
    // Only the newest generator's sites are kept.
    for (const QString& other : QDir(all_kept().native()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Done here, before any child starts, so that no process deletes a folder another is
        // building.
        if (other != key()) std::filesystem::remove_all((all_kept() / other).native().toStdString());
    }
    if (has_postgres()) drop_old_databases();

    std::vector<std::unique_ptr<QProcess>> makers;
    for (const Engine engine : {Engine::Sqlite, Engine::Postgres}) {
        if (engine == Engine::Postgres && !has_postgres()) continue;
        for (const Size size : {Size::Small, Size::Large}) {
            if (is_kept(engine, size)) continue;
            auto& maker = makers.emplace_back(std::make_unique<QProcess>());
            maker->setProcessChannelMode(QProcess::ForwardedChannels);
            // The children need no lock among themselves: each has its own folder and database.
            // main expects exactly these three arguments.
            maker->start(QCoreApplication::applicationFilePath(), {"--make-site", name_of(engine), name_of(size)});
        }
    }
    // If one fails, the exception destroys the remaining QProcess objects, which kills their
    // children. Those sites lack the marker and are built again next time.
    for (const auto& maker : makers) {
        maker->waitForFinished(-1);
        if (maker->exitStatus() != QProcess::NormalExit || maker->exitCode() != 0)
            throw std::runtime_error("a site could not be made: " + maker->arguments().join(' ').toStdString());
    }
}

void make_site(const QString& engine, const QString& size) {
    // Any name other than "sqlite" means PostgreSQL, and any other than "small" means large.
    build_site(engine == name_of(Engine::Sqlite) ? Engine::Sqlite : Engine::Postgres,
               size == name_of(Size::Small) ? Size::Small : Size::Large);
}

const Site& bench_site(Engine engine, Size size) {
    static std::map<std::pair<Engine, Size>, std::unique_ptr<Site>> copies;
    // Registered once, at the first call. Sites come before Databases in Held, so the copies are
    // gone before their databases are dropped.
    if (copies.empty()) at_teardown(Held::Sites, [] { copies.clear(); });
    // Creates an empty slot. If building throws, the slot stays empty and the next call tries
    // again.
    std::unique_ptr<Site>& copy = copies[{engine, size}];
    if (!copy) {
        copy = std::make_unique<Site>(build_site(engine, size));
        if (engine == Engine::Postgres) {
            point_at_run_database(*copy, size);
            at_teardown(Held::Databases, [size] { drop_database(run_database(size)); });
        }
    }
    return *copy;
}

double peak_resident_mb() { return status_mb("VmHWM:"); }

}  // namespace vuk::test
