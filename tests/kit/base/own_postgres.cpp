/*
 * Makes a fresh PostgreSQL cluster in a scratch folder and controls it through initdb and pg_ctl.
 * Both go through run, which works in that folder, becomes the user postgres when the tests run as
 * root, and throws with the end of tools.log on failure. The constructor leaves the server
 * running; crash waits until its processes are gone, so that start can then recover the same data.
 */
#include "kit/base/own_postgres.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <csignal>

namespace vuk::test {

namespace {

constexpr int patience_ms = 60'000;

/// What /proc says of a process: its state letter and its parent. An empty state when it is gone.
std::pair<QString, pid_t> process_state(pid_t pid) {
    QFile file(QString("/proc/%1/stat").arg(pid));
    const QByteArray stat = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // The program name in brackets may itself hold spaces, so the fields count from the last
    // bracket: "12 (a b) S 1" gives "S" and 1.
    const QList<QByteArray> words = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (words.size() < 2) return {};
    return {QString::fromLatin1(words[0]), pid_t(words[1].toInt())};
}

/// The server's main process and the processes that it started.
std::vector<pid_t> server_processes(pid_t main) {
    std::vector<pid_t> found{main};
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (number && process_state(pid).second == main) found.push_back(pid);
    }
    return found;
}

}  // namespace

OwnPostgres::OwnPostgres() {
    QStringList versions = QDir("/usr/lib/postgresql").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Sorted as numbers, since as text "9.6" would come after "15".
    std::ranges::sort(versions, {}, [](const QString& version) { return version.toDouble(); });
    if (versions.isEmpty()) throw std::runtime_error("install Debian's postgresql package first");
    bin_ = "/usr/lib/postgresql/" + versions.back() + "/bin/";
    if (getuid() == 0) {  // the server refuses to run as root
        const passwd* owner = getpwnam("postgres");
        if (!owner || chown(folder_.path().native().toLocal8Bit().constData(), owner->pw_uid, owner->pw_gid) != 0)
            throw std::runtime_error("the folder of the test's server cannot be given to the user postgres");
    }
    run("initdb", {"-D", "data", "-U", "vuk", "-A", "trust", "-E", "UTF8", "--locale=C.UTF-8", "--no-sync"});
    start();
}

// Runs before folder_ is erased, so the server stops while its files still exist.
OwnPostgres::~OwnPostgres() {
    try {
        run("pg_ctl", {"stop", "-D", "data", "-m", "immediate"});
    } catch (const std::exception&) {
        // It was not running: a test that crashed it has failed already.
    }
}

QString OwnPostgres::conninfo() const {
    // A host that is a path makes libpq use the socket there; the port only forms the socket's
    // name, so several such servers can run at once.
    return "host=" + folder_.path().native() + " port=5432 user=vuk dbname=postgres";
}

void OwnPostgres::crash() {
    const pid_t main = pid_t((folder_ / "data/postmaster.pid").read().split('\n').value(0).toInt());
    if (main <= 0) throw std::runtime_error("the test's server is not running");
    // Listed before the kill, because children of a dead process get another parent and could not
    // be found by it.
    const std::vector<pid_t> processes = server_processes(main);
    for (const pid_t pid : processes) kill(pid, SIGKILL);
    // Until the main process is reaped, its lock file names a process that the next one takes to be running.
    for (int waited = 0; waited < patience_ms; waited += 10) {
        const bool gone = std::ranges::all_of(processes, [main](pid_t pid) {
            const QString state = process_state(pid).first;
            return state.isEmpty() || (state == "Z" && pid != main);
        });
        if (gone) return;
        QThread::msleep(10);
    }
    throw std::runtime_error("the test's server outlived its crash");
}

void OwnPostgres::start() {
    // pg_ctl gives up after 60 seconds, before the 70 that run allows, so its own message reaches
    // the log.
    run("pg_ctl", {"start", "-D", "data", "-w", "-t", QString::number(patience_ms / 1000), "-o",
                   "-k " + folder_.path().native() + " -c listen_addresses= -c port=5432 -c fsync=off"});
}

void OwnPostgres::run(const QString& tool, const QStringList& arguments) const {
    QProcess process;
    process.setWorkingDirectory(folder_.path().native());
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The started server inherits this output and outlives the QProcess, so it needs a file and
    // not a pipe.
    process.setStandardOutputFile((folder_ / "tools.log").native(), QIODevice::Append);
    if (getuid() == 0) {
        process.start(
            "setpriv",
            QStringList{"--reuid", "postgres", "--regid", "postgres", "--init-groups", bin_ + tool} + arguments);
    } else {
        process.start(bin_ + tool, arguments);
    }
    if (!process.waitForFinished(patience_ms + 10'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // Ends a tool that ran out of time before its log is read.
        process.kill();
        process.waitForFinished();
        throw std::runtime_error(
            ("the test's server: " + tool + " failed; " + QString::fromUtf8((folder_ / "tools.log").read()).right(2000))
                .toStdString());
    }
}

}  // namespace vuk::test
