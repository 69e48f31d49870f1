// The screens of a working day must cost no more on a large dealer's site than twice what they cost on a site a
// hundredth of its size. Each is worked through the real forms, on both engines.
#include "lib/vehicle_cards.h"
#include "lib/warehouse.h"
#include "measuring.h"
#include "platform/ui/ending.h"
#include "schema/hox/cennik.h"
#include "schema/vuk/main.h"
#include "schema/vuk/zlecenia.h"
#include "screens/documents.h"
#include "screens/hox.h"
#include "screens/main_page.h"
#include "screens/mainwin.h"
#include "screens/orders.h"
#include "screens/registers.h"
#include "screens/schedule.h"
#include "screens/vehicles.h"

namespace vuk::test {
namespace {

constexpr double worst_ratio = 2;
constexpr int rounds = 15;

/// A workstation on one of the two sites.
struct Desk {
    Desk(Engine engine, Size size) : site(bench_site(engine, size)), station(site) {
        station.ctx.user.has_prac = 0;  // no task list comes first
        cards = station.ctx.table<Main>().record_count();
        orders = station.ctx.table<Zlecenia>().record_count();
        items = require_warehouse(station.ctx).table<hox::Cennik>().record_count();
        // Those that nobody has open.
        for (Zlecenia& order : station.ctx.table<Zlecenia>().order_by(Zlecenia::by::zlec4).limit(50).all())
            if (order.edycja.trimmed().isEmpty()) open_orders.push_back(std::move(order));
    }

    const Site& site;
    Workstation station;
    int cards, orders, items;
    std::vector<Zlecenia> open_orders;
};

Desk& desk(Engine engine, Size size) {
    static std::map<std::pair<Engine, Size>, std::unique_ptr<Desk>> desks;
    auto& found = desks[{engine, size}];
    if (!found) {
        found = std::make_unique<Desk>(engine, size);
        [[maybe_unused]] static const bool released = (at_teardown(Held::Workstations, [] { desks.clear(); }), true);
    }
    return *found;
}

/// Returns the milliseconds of the part that counts.
using Task = double (*)(Desk&, int round);

void show_page(std::unique_ptr<MainPage> page) {
    MainPage& shown = *page;
    bench_user().show(std::move(page));
    bench_user().start([&] { shown.activated(); });
}

/// The workstations that were started, kept to the end: what their windows queued may still come to them.
std::vector<std::unique_ptr<Workstation>>& started() {
    static std::vector<std::unique_ptr<Workstation>> all;
    [[maybe_unused]] static const bool released = (at_teardown(Held::Workstations, [] { all.clear(); }), true);
    return all;
}

double starting(Desk& desk, int) {
    Workstation* fresh = nullptr;
    const double time = milliseconds_of([&] {
        // As the adviser starts it: his tasks come first.
        fresh = started().emplace_back(std::make_unique<Workstation>(desk.site)).get();
        ui::begin_program();
        bench_user().start([&] { screens::main_window(fresh->ctx); });
    });
    if (!screens::main_window_is_open(fresh->ctx)) throw std::runtime_error("the main window did not open");
    // The opening goes on once the tasks are closed.
    if (bench_user().window() == "zadania") bench_user().press("Esc");
    bench_user().click("bt_end");
    close_all_windows();
    return time;
}

/// A registration mark typed all but its last letter, or something that no card begins with.
QString sought(Desk& desk, int round) {
    if (round % 2) return "QQ9";
    const int card = 1 + int(qint64(round) * 7919 % std::max(1, desk.cards - 3));
    return find_vehicle(desk.station.ctx, card).value().nr_rej_pl.trimmed().left(5);
}

/// The last key of `text`, typed into a search field of the page.
double keystroke(std::unique_ptr<MainPage> page, const QString& field, const QString& text) {
    show_page(std::move(page));
    bench_user().type(field, text.chopped(1));
    const double time = milliseconds_of([&] { bench_user().keys(text.right(1)); });
    close_all_windows();
    return time;
}

double searching_vehicles(Desk& desk, int round) {
    return keystroke(screens::vehicles_page(desk.station.ctx), "pole_seek", sought(desk, round));
}

/// The beginning of an item's name, or something that no item begins with.
double searching_prices(Desk& desk, int round) {
    const auto items = require_warehouse(desk.station.ctx).table<hox::Cennik>();
    const int index = 1 + int(qint64(round) * 7919 % std::max(1, desk.items));
    const auto item = items.match(hox::Cennik::by::cennik1, {index}).first();
    const QString text = round % 2 || !item ? QString("QQ9") : item->nazwa.trimmed().left(6);
    return keystroke(screens::store_page(desk.station.ctx), "pole_seek", text);
}

/// An order's number in the sales archive.
double searching_documents(Desk& desk, int round) {
    const int order = 30 + int(qint64(round) * 7919 % std::max(1, desk.orders - 40));
    return keystroke(screens::archive_page(desk.station.ctx), "pole_zlc", QString::number(order));
}

double paging_vehicles(Desk& desk, int round) {
    show_page(screens::vehicles_page(desk.station.ctx));
    bench_user().type("pole_seek", sought(desk, 2 * round));
    bench_user().focus("Grid1");
    const double time = milliseconds_of([&] { bench_user().press(round % 3 ? "PgDown" : "PgUp"); });
    close_all_windows();
    return time;
}

/// A page down from the top of the list, or up from its end.
double paging(std::unique_ptr<MainPage> page, const QString& grid, int round) {
    show_page(std::move(page));
    bench_user().focus(grid);
    if (round % 2) bench_user().press("End");
    const double time = milliseconds_of([&] { bench_user().press(round % 2 ? "PgUp" : "PgDown"); });
    close_all_windows();
    return time;
}

double paging_clients(Desk& desk, int round) {
    return paging(screens::clients_page(desk.station.ctx), "grid_odb", round);
}
double paging_documents(Desk& desk, int round) {
    return paging(screens::archive_page(desk.station.ctx), "Grid1", round);
}
double paging_prices(Desk& desk, int round) { return paging(screens::store_page(desk.station.ctx), "Grid1", round); }

double opening_order(Desk& desk, int round) {
    if (desk.open_orders.empty()) throw std::runtime_error("the site has no open order");
    const Zlecenia& order = desk.open_orders[round % desk.open_orders.size()];
    const double time = milliseconds_of([&] {
        bench_user().start(
            [&] { screens::new_zlec(desk.station.ctx, {.vehicle = order.pozycja, .order = order.zlecenie}); });
    });
    if (bench_user().window() != "new_zlec") throw std::runtime_error("the order did not open");
    bench_user().press("Esc");
    bench_user().messages();
    close_all_windows();
    return time;
}

double board(Desk& desk, int) {
    const double time = milliseconds_of([&] { show_page(screens::board_page(desk.station.ctx)); });
    close_all_windows();
    return time;
}

double day_view(Desk& desk, int round) {
    Context& ctx = desk.station.ctx;
    const double time = milliseconds_of(
        [&] { bench_user().start([&] { screens::rob_rezerw(ctx, ctx.today() + round % 3, "A", true); }); });
    if (bench_user().window().isEmpty()) throw std::runtime_error("the day view did not open");
    close_all_windows();
    return time;
}

/// The two sites take turns, so that whatever else the machine does weighs on both.
void compare(benchmark::State& state, Engine engine, const std::string& name, Task task) {
    guarded(state, [&] {
        Desk& small = desk(engine, Size::Small);
        Desk& large = desk(engine, Size::Large);
        task(small, 0);  // what is read once, such as the settings and the layouts
        task(large, 0);
        std::vector<double> on_small, on_large;
        for ([[maybe_unused]] auto run : state) {
            for (int round = 1; round <= rounds; ++round) {
                on_small.push_back(task(small, round));
                on_large.push_back(task(large, round));
            }
        }
        const double ratio = median(on_large) / std::max(median(on_small), 0.001);
        state.counters["small_ms"] = median(on_small);
        state.counters["large_ms"] = median(on_large);
        state.counters["ratio"] = ratio;
        note_figure(name + "/" + name_of(engine) + "/large:small", ratio, worst_ratio);
        if (ratio > worst_ratio) {
            state.SkipWithError(qPrintable(QString("costs %1 times as much on the large site").arg(ratio, 0, 'f', 2)));
        }
    });
}

const bool registered = [] {
    const std::pair<const char*, Task> tasks[] = {
        {"start", starting},
        {"search_vehicles", searching_vehicles},
        {"search_prices", searching_prices},
        {"search_documents", searching_documents},
        {"page_of_vehicles", paging_vehicles},
        {"page_of_clients", paging_clients},
        {"page_of_documents", paging_documents},
        {"page_of_prices", paging_prices},
        {"open_order", opening_order},
        {"board", board},
        {"day_view", day_view},
    };
    for (const Engine engine : {Engine::Sqlite, Engine::Postgres}) {
        for (const auto& [name, task] : tasks) {
            benchmark::RegisterBenchmark((std::string(name) + "/" + name_of(engine)).c_str(),
                                         [engine, name, task](benchmark::State& state) {
                                             if (engine == Engine::Postgres && !has_postgres()) {
                                                 state.SkipWithError("no PostgreSQL server (VUK_BENCH_POSTGRES)");
                                                 for ([[maybe_unused]] auto run : state) {
                                                 }
                                                 return;
                                             }
                                             compare(state, engine, name, task);
                                         })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace vuk::test
