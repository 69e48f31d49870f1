/*
 * Holds what the benchmarks share during a run: the figures noted, the releases due at the end and
 * the one simulated user, each in a static inside a function and so made at first use. Benchmarks
 * run their work through guarded and report through note_figure; at the end the program calls
 * tear_down and then prints worst_figures. Closing windows goes through the_user, which may be
 * null, so that cleaning up does not create a user.
 */
#include "measuring.h"

#include <map>

#include "platform/ui/form.h"

namespace vuk::test {

namespace {

struct Figure {
    double value;
    double limit;
    bool lower_is_worse;

    // A value exactly at its limit still passes.
    bool missed() const { return lower_is_worse ? value < limit : value > limit; }
    /// How close to its limit it comes: 1 is at the limit.
    double strain() const { return lower_is_worse ? (value > 0 ? limit / value : 1e9) : value / limit; }
};

std::map<std::string, Figure>& figures() {
    static std::map<std::string, Figure> all;
    return all;
}

}  // namespace

// Sorted by Held, so the releases run in the order of that enum, whenever they were registered;
// those of one kind keep their order of registration.
std::multimap<Held, std::function<void()>>& releases() {
    static std::multimap<Held, std::function<void()>> all;
    return all;
}

void at_teardown(Held what, std::function<void()> release) { releases().emplace(what, std::move(release)); }

void tear_down() {
    // Comes first, because open forms may still use the workstations and sites released next.
    close_all_windows();
    for (const auto& [what, release] : releases()) release();
    releases().clear();
}

std::unique_ptr<Driver>& user_holder() {
    static std::unique_ptr<Driver> user;
    return user;
}

Driver* the_user() { return user_holder().get(); }

Driver& bench_user() {
    std::unique_ptr<Driver>& user = user_holder();
    if (!user) {
        user = std::make_unique<Driver>();
        at_teardown(Held::Screen, [] { user_holder().reset(); });
    }
    return *user;
}

void close_all_windows() {
    if (Driver* user = the_user()) {
        // Ten tries at most, so a form that does not leave on Esc cannot hold the run up forever.
        for (int left = 0; left < 10 && !user->window().isEmpty(); ++left) {
            if (user->window() == "message_box") {
                // A message box gets an answer instead of Esc, and the answer is no.
                user->answer(false);
            } else if (ui::modeless_windows().empty() ||
                       user->window() != ui::modeless_windows().back()->objectName()) {
                user->press("Esc");
            } else {
                // What is on top is a modeless window, which the loop below closes.
                break;
            }
        }
        user->messages();
    }
    // Takes the last window first, and ends only because a hidden and deleted form leaves the
    // list.
    while (!ui::modeless_windows().empty()) {
        ui::Form* form = ui::modeless_windows().back();
        form->hide();
        delete form;
    }
    QApplication::processEvents();
}

double milliseconds_of(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> times) {
    if (times.empty()) return 0;
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void note_figure(const std::string& name, double value, double limit, bool lower_is_worse) {
    // A name noted twice keeps its last figure.
    figures()[name] = {value, limit, lower_is_worse};
}

std::string worst_figures(bool failed) {
    // The worst of each kind: the ratios of the two sites, the engine's share, the memory and the workstations.
    std::map<std::string, std::pair<std::string, Figure>> worst;
    for (const auto& [name, figure] : figures()) {
        // "memory/sqlite/large/MB" is of the kind "MB", so both engines compete there. A name
        // without a slash is its own kind, as npos + 1 is 0.
        const std::string kind = name.substr(name.rfind('/') + 1);
        auto found = worst.find(kind);
        if (found == worst.end() || figure.strain() > found->second.second.strain()) worst[kind] = {name, figure};
    }
    // A missed limit takes precedence over a benchmark that could not be run.
    std::string line = any_figure_missed() ? "MISSED." : failed ? "FAILED." : "Met.";
    line += " Worst:";
    for (const auto& [kind, entry] : worst) {
        const auto& [name, figure] = entry;
        char text[200];
        std::snprintf(text, sizeof text, " %s %.2f (%s %.2f)%s;", name.c_str(), figure.value,
                      figure.lower_is_worse ? "at least" : "at most", figure.limit, figure.missed() ? " MISS" : "");
        line += text;
    }
    return line;
}

bool any_figure_missed() {
    return std::ranges::any_of(figures(), [](const auto& entry) { return entry.second.missed(); });
}

void guarded(benchmark::State& state, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        // Clears the screen before the next benchmark, which shares the same user.
        close_all_windows();
        state.SkipWithError(error.what());
    }
    // A failed GoogleTest expectation does not throw, so it has to be asked for separately.
    if (testing::UnitTest::GetInstance()->Failed()) state.SkipWithError("the person at the screen met a failure");
}

}  // namespace vuk::test
