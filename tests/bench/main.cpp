// The entry point of the benchmarks. One that misses its target reports an error, and the program then fails.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <iostream>

#include "measuring.h"
#include "platform/base/path.h"

namespace vuk::test {
int resident_probe(const Path& data, const Path& machine);
}

namespace {

class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) missed = missed || run.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }

    bool missed = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The memory benchmark starts this program again to measure a workstation by itself.
    if (argc == 5 && std::string_view(argv[1]) == "--resident-on") {
        const QApplication application(argc, argv);
        return vuk::test::resident_probe(vuk::Path(argv[2]), vuk::Path(argv[4]));
    }
    if (argc == 4 && std::string_view(argv[1]) == "--make-site") {
        const QApplication application(argc, argv);
        vuk::test::make_site(argv[2], argv[3]);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    const QApplication application(argc, argv);
    try {
        vuk::test::make_sites();
    } catch (const std::exception& error) {
        std::cout << "FAILED. " << error.what() << std::endl;
        return 1;
    }
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The one line that says how the run went.
    vuk::test::tear_down();
    std::cout << vuk::test::worst_figures(reporter.missed) << std::endl;
    return reporter.missed || vuk::test::any_figure_missed() ? 1 : 0;
}
