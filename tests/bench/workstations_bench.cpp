// Thirty-two PostgreSQL workstations together must close at least 60 % as many orders a second as one alone. The load
// test's workstation program does the work (tests/stress/README.md); this runs it with one worker and with 32.
#include <QProcess>
#include <QRegularExpression>

#include "measuring.h"

namespace vuk::test {
namespace {

constexpr double least_share = 0.6;
constexpr int many = 32;

/// Orders a second, as the load test's throughput run reports them.
double orders_per_second(int workers, int orders) {
    const QString program = QCoreApplication::applicationDirPath() + "/vuk-stress";
    if (!QFileInfo(program).isExecutable()) throw std::runtime_error("vuk-stress is not built beside the benchmarks");
    const QString server = fresh_database(QString("stress_%1").arg(workers));
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(program, {"bench", "--workers", QString::number(workers), "--orders", QString::number(orders),
                        "--postgres", server});
    run.waitForFinished(-1);
    drop_database(QString("stress_%1").arg(workers));
    const QString said = QString::fromUtf8(run.readAllStandardOutput());
    const QRegularExpressionMatch found = QRegularExpression("orders_per_second=([0-9.]+)").match(said);
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0 || !found.hasMatch())
        throw std::runtime_error("vuk-stress bench failed: " + said.toStdString());
    qInfo("%s", qPrintable(said.trimmed()));
    return found.captured(1).toDouble();
}

void workstations(benchmark::State& state) {
    guarded(state, [&] {
        if (!has_postgres()) throw std::runtime_error("no PostgreSQL server (VUK_BENCH_POSTGRES)");
        double alone = 0, together = 0;
        for ([[maybe_unused]] auto run : state) {
            alone = orders_per_second(1, 60);
            together = orders_per_second(many, 20 * many);
        }
        const double share = together / std::max(alone, 0.001);
        state.counters["alone_per_s"] = alone;
        state.counters["together_per_s"] = together;
        state.counters["share"] = share;
        note_figure("close_orders/postgres/32:1", share, least_share, true);
        if (share < least_share)
            state.SkipWithError(qPrintable(QString("32 workstations close %1 of what one does").arg(share, 0, 'f', 2)));
    });
}
BENCHMARK(workstations)->Name("workstations/postgres")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vuk::test
