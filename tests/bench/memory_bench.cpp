// The program must stay under 200 MB resident on the large site. A fresh process of this program opens the main
// window on the run's copy of the site, turns to every page, and opens an order, the board and the day view; its peak
// resident memory is the figure.
#include <QProcess>

#include "lib/login.h"
#include "lib/settings/loading.h"
#include "measuring.h"
#include "platform/ui/ending.h"
#include "schema/vuk/kody.h"
#include "schema/vuk/zlecenia.h"
#include "screens/mainwin.h"
#include "screens/orders.h"
#include "screens/schedule.h"

namespace vuk::test {

namespace {

// In units of 1024 kB, as peak_resident_mb gives them; exactly 200 still passes.
constexpr double most_mb = 200;

void memory_bench(benchmark::State& state, Engine engine) {
    guarded(state, [&] {
        // The copy is made in this process, so the work of building and copying does not count in
        // the probe's peak.
        const Site& site = bench_site(engine, Size::Large);
        double peak = 0;
        for ([[maybe_unused]] auto run : state) {
            QProcess probe;
            // Errors go straight to the console, which leaves standard output for the figure.
            probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // A process of its own is needed because the peak covers a process's whole life,
            // earlier benchmarks included. main recognises the probe by exactly these four
            // arguments and reads the machine's folder from the last one.
            probe.start(QCoreApplication::applicationFilePath(),
                        {"--resident-on", site.data_folder().native(), "--machine", site.new_machine().native()});
            probe.waitForFinished(-1);
            const QString said = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
            if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0 || said.isEmpty())
                throw std::runtime_error("the probe failed: " + said.toStdString());
            // The figure is the last line, whatever was printed before it.
            peak = said.split(u'\n').last().toDouble();
        }
        state.counters["peak_mb"] = peak;
        // Noted before the check, so that a miss also shows in the final line.
        note_figure(std::string("memory/") + name_of(engine) + "/large/MB", peak, most_mb);
        if (peak > most_mb) state.SkipWithError(qPrintable(QString("%1 MB resident").arg(peak, 0, 'f', 0)));
    });
}

// Runs while globals are initialised, before main, so the benchmarks are known when the library
// starts them.
const bool registered = [] {
    for (const Engine engine : {Engine::Sqlite, Engine::Postgres}) {
        benchmark::RegisterBenchmark((std::string("memory/") + name_of(engine)).c_str(),
                                     [engine](benchmark::State& state) {
                                         if (engine == Engine::Postgres && !has_postgres()) {
                                             // Without a server the run fails visibly instead of
                                             // passing with half its measurements.
                                             state.SkipWithError("no PostgreSQL server (VUK_BENCH_POSTGRES)");
                                             // After SkipWithError the loop makes no passes.
                                             for ([[maybe_unused]] auto run : state) {
                                             }
                                             return;
                                         }
                                         memory_bench(state, engine);
                                     })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

int resident_probe(const Path& data, const Path& machine) {
    FakePrinters printers;
    FakePrograms programs;
    FakeDesktop desktop;
    RecordedPrints prints(data);
    Context ctx({data, machine / "program", machine / "drives"}, {&printers, &programs, &desktop, &prints});
    // Set before the settings and the login, so that both see the moment for which the sample was
    // made.
    ctx.clock.set(test_moment);
    load_settings(ctx);
    log_in(ctx, ctx.table<Kody>().where(&Kody::kod, admin_login).require());
    ctx.user.has_prac = 0;

    Driver& user = bench_user();
    ui::begin_program();
    // Started through the user, so that control comes back here while the window is open and the
    // clicks below can reach it.
    user.start([&] { screens::main_window(ctx); });
    for (const char* page : {"Page2", "Page3", "Page4", "Page5", "Page6", "pg_pracownicy", "Page1"}) user.click(page);
    // Forms that are closed again still count, since the figure is a peak and not the use at the
    // end.
    for (const Zlecenia& order : ctx.table<Zlecenia>().order_by(Zlecenia::by::zlec4).limit(5).all()) {
        user.start([&] { screens::new_zlec(ctx, {.vehicle = order.pozycja, .order = order.zlecenie}); });
        user.press("Esc");
        user.messages();
    }
    user.start([&] { screens::rob_rezerw(ctx, ctx.today(), "A", true); });
    user.press("Esc");
    // Must stay the last thing printed, as the parent reads the last line.
    std::printf("%.1f\n", peak_resident_mb());
    // _Exit does not flush stdio's buffers. Without this the figure could be lost, and the parent
    // takes empty output for a failure.
    std::fflush(stdout);
    std::_Exit(0);  // what is left open does not matter to the figure
}

}  // namespace vuk::test
