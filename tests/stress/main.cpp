// vuk-stress: the load test's workstation, its checker and its throughput run. tests/stress/README.md describes them.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "lib/new_site.h"
#include "platform/base/text.h"
#include "stress/checker.h"
#include "stress/site.h"
#include "stress/workstation.h"

namespace vuk::stress {

namespace {

const char usage[] =
    "usage: vuk-stress prepare ROOT [--postgres CONNINFO] [--workers N]\n"
    "       vuk-stress work ROOT WORKER [--seed S] [--orders N] [--plain] [--go FILE]\n"
    "       vuk-stress check ROOT\n"
    "       vuk-stress bench --workers N --orders TOTAL [--postgres CONNINFO]\n";

struct Arguments {
    QStringList plain;
    std::map<QString, QString> options;
    QSet<QString> switches;

    QString option(const QString& name, const QString& fallback = {}) const {
        const auto found = options.find(name);
        return found == options.end() ? fallback : found->second;
    }
};

Arguments parse(const QStringList& words) {
    Arguments arguments;
    for (qsizetype at = 0; at < words.size(); ++at) {
        const QString& word = words[at];
        if (word == "--plain") {
            arguments.switches.insert(word);
        } else if (word.startsWith("--") && at + 1 < words.size()) {
            arguments.options[word] = words[++at];
        } else {
            arguments.plain << word;
        }
    }
    return arguments;
}

void say(const QString& line) {
    std::fputs((line + "\n").toUtf8().constData(), stdout);
    std::fflush(stdout);
}

int prepare(const Arguments& arguments) {
    prepare_site({.root = Path(arguments.plain.value(1)),
                  .postgres = arguments.option("--postgres"),
                  .workers = arguments.option("--workers", "4").toInt()});
    return 0;
}

/// Workers are killed at any moment; one that meets a failure it cannot help ends, and is started again.
int work(const Arguments& arguments) {
    const Path root(arguments.plain.value(1));
    const int worker = arguments.plain.value(2).toInt();
    Station station(root, worker);
    Workstation workstation({.root = root,
                             .worker = worker,
                             .seed = arguments.option("--seed", "1").toULongLong(),
                             .orders = arguments.option("--orders", "0").toInt(),
                             .extras = !arguments.switches.contains("--plain")},
                            station.ctx());
    workstation.recover();
    const QString go = arguments.option("--go");
    say("ready");
    while (!go.isEmpty() && !QFileInfo::exists(go)) QThread::msleep(5);
    const int wanted = arguments.option("--orders", "0").toInt();
    int closed = 0;
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; wanted == 0 || closed < wanted; ++round) {
        if (workstation.run_once()) ++closed;
        if (wanted > 0 && round > 20 * wanted) throw Failure(Fault::Internal, "Too many orders were refused.");
    }
    say(QString("closed %1 refused %2 seconds %3")
            .arg(closed)
            .arg(workstation.refused())
            .arg(timer.elapsed() / 1000.0));
    return 0;
}

int check(const Arguments& arguments) {
    const Path root(arguments.plain.value(1));
    Station station(root, 1);
    const Findings findings = check_site(station.ctx(), root);
    for (const QString& fault : findings.faults) std::fputs(("MISS " + fault + "\n").toUtf8().constData(), stderr);
    QStringList figures;
    for (const auto& [name, value] : findings.figures) figures << name + "=" + str(value);
    say("check " + figures.join(' '));
    return findings.misses() == 0 ? 0 : 1;
}

/// N workers close TOTAL orders between them on a fresh site, and the orders closed a second are reported.
int bench(const Arguments& arguments) {
    const int workers = arguments.option("--workers", "1").toInt();
    const int total = arguments.option("--orders", "100").toInt();
    const QString postgres = arguments.option("--postgres", qEnvironmentVariable("VUK_TEST_POSTGRES"));
    const QTemporaryDir folder;
    const Path root(folder.path() + "/site");
    prepare_site({.root = root, .postgres = postgres, .workers = workers});
    const QString go = folder.path() + "/go";

    std::vector<std::unique_ptr<QProcess>> processes;
    for (int worker = 1; worker <= workers; ++worker) {
        const int share = total / workers + (worker <= total % workers ? 1 : 0);
        auto& process = processes.emplace_back(std::make_unique<QProcess>());
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(
            QCoreApplication::applicationFilePath(),
            {"work", root.native(), str(worker), "--plain", "--orders", str(share), "--go", go, "--seed", str(worker)});
    }
    for (auto& process : processes) {
        while (!process->canReadLine()) {
            if (!process->waitForReadyRead(60'000)) throw Failure(Fault::Internal, "A worker did not start.");
        }
        process->readLine();
    }
    Path(go).write("go");
    QElapsedTimer timer;
    timer.start();
    int closed = 0;
    for (auto& process : processes) {
        process->waitForFinished(-1);
        const QStringList words = QString::fromUtf8(process->readAllStandardOutput()).split(' ', Qt::SkipEmptyParts);
        if (process->exitCode() != 0 || words.size() < 2) throw Failure(Fault::Internal, "A worker failed.");
        closed += words[1].toInt();
    }
    const double seconds = timer.elapsed() / 1000.0;
    say(QString("stress-bench engine=%1 workers=%2 orders=%3 seconds=%4 orders_per_second=%5")
            .arg(postgres.isEmpty() ? "sqlite" : "postgresql")
            .arg(workers)
            .arg(closed)
            .arg(seconds, 0, 'f', 2)
            .arg(closed / seconds, 0, 'f', 2));
    return 0;
}

int run(const QStringList& words) {
    const Arguments arguments = parse(words);
    const QString command = arguments.plain.value(0);
    if (command == "prepare" && arguments.plain.size() == 2) return prepare(arguments);
    if (command == "work" && arguments.plain.size() == 3) return work(arguments);
    if (command == "check" && arguments.plain.size() == 2) return check(arguments);
    if (command == "bench") return bench(arguments);
    std::fputs(usage, stderr);
    return 2;
}

}  // namespace

}  // namespace vuk::stress

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    try {
        return vuk::stress::run(QCoreApplication::arguments().mid(1));
    } catch (const vuk::Failure& failure) {
        std::fputs(("vuk-stress: " + failure.message() + "\n").toUtf8().constData(), stderr);
        return 3;
    } catch (const vuk::Refusal& refusal) {
        std::fputs((QString("vuk-stress: refused: ") + refusal.what() + "\n").toUtf8().constData(), stderr);
        return 4;
    }
}
