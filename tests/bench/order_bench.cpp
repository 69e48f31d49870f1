// Registering an order of twenty lines must cost at most three times what the bare engine needs for the same
// statements, and closing one through the closing form at most twice as much on the large site as on the small one.
#include "lib/codes.h"
#include "lib/vehicle_cards.h"
#include "measuring.h"
#include "orders/rules/editor/order_draft.h"
#include "orders/rules/lines/labour_draft.h"
#include "platform/db/engine/connection.h"
#include "platform/db/engine/select.h"
#include "sample/steps.h"
#include "schema/vuk/operacje.h"
#include "schema/vuk/zlecenia.h"
#include "screens/orders.h"

namespace vuk::test {
namespace {

constexpr double worst_engine_share = 3;
constexpr double worst_ratio = 2;
constexpr int rounds = 7;
constexpr int lines = 20;

/// A workstation of its own on the run's copy of a site.
struct Counter {
    Counter(Engine engine, Size size) : station(bench_site(engine, size)) {
        Context& ctx = station.ctx;
        ctx.user.has_prac = 0;
        cards = ctx.table<Main>().record_count();
        for (const Operacje& operation : ctx.table<Operacje>().limit(lines).all()) codes << operation.kod;
        if (codes.isEmpty()) throw std::runtime_error("the site has no labour catalogue");
    }

    db::Connection& connection() const { return *station.ctx.table<Zlecenia>().any().description().place->connection; }

    Workstation station;
    int cards;
    QStringList codes;
};

/// Kept to the end, as the forms' own code may still come back to them.
Counter& counter(Engine engine, Size size) {
    static std::map<std::pair<Engine, Size>, std::unique_ptr<Counter>> counters;
    auto& found = counters[{engine, size}];
    if (!found) {
        found = std::make_unique<Counter>(engine, size);
        [[maybe_unused]] static const bool released = (at_teardown(Held::Workstations, [] { counters.clear(); }), true);
    }
    return *found;
}

/// An order of a vehicle that has none open, from the middle of the register.
int card_for(const Counter& counter, int round) { return 50 + int(qint64(round) * 104729 % (counter.cards - 60)); }

/// What the order editor and the labour line form do, without the forms.
Zlecenia register_order(Counter& counter, int card) {
    Context& ctx = counter.station.ctx;
    orders::OrderDraft draft(ctx, {.vehicle = card});
    draft.header.depo_dr = YesNo::No;
    draft.header.aktyw_prz = YesNo::No;
    draft.save();
    const Zlecenia order = draft.stored();
    for (int line = 1; line <= lines; ++line) {
        orders::LabourDraft labour(
            ctx,
            {.order = order, .model_type = draft.card().model_typ, .rate_code = order.typ_cen, .line_number = line});
        labour.set_code(counter.codes[(line - 1) % counter.codes.size()]);
        labour.set_mechanic(1, sample::mechanics[line % sample::mechanics.size()]);
        labour.save();
    }
    draft.finish();
    return order;
}

/// The statements of a registration, recorded inside a write that is then undone. Its own transactions are
/// savepoints there; the outermost of them mark where the bare engine begins and commits.
std::vector<db::Sql> record(Counter& counter, int card) {
    struct Undone {};
    std::vector<db::Sql> statements;
    db::Connection& connection = counter.connection();
    connection.watcher = [&](const db::Sql& sql) { statements.push_back(sql); };
    try {
        counter.station.ctx.write([&](db::Tx&) {
            register_order(counter, card);
            throw Undone();
        });
    } catch (const Undone&) {
    }
    connection.watcher = nullptr;
    if (statements.size() < 3) throw std::runtime_error("no statements were recorded");
    // Without the write around it.
    return std::vector<db::Sql>(statements.begin() + 1, statements.end());
}

/// The same statements straight through the engine, each savepoint of the first level a transaction of its own.
void replay(Counter& counter, const std::vector<db::Sql>& statements) {
    db::Driver& engine = counter.connection().driver();
    int depth = 0;
    for (const db::Sql& sql : statements) {
        if (sql.text == "SAVEPOINT nested") {
            if (depth++ == 0) {
                engine.begin();
                continue;
            }
        } else if (sql.text == "RELEASE SAVEPOINT nested") {
            if (--depth == 0) {
                engine.commit();
                continue;
            }
        }
        engine.run(sql, {});  // outside a transaction, a read on its own
    }
}

/// What the adviser does at the closing form: registers the sale, takes what it asks, and leaves.
void close_order(Counter& counter, const Zlecenia& order) {
    Driver& user = bench_user();
    Context& ctx = counter.station.ctx;
    user.start([&] { screens::zlec_zam(ctx, {order.pozycja, order.zlecenie, order.typ_cen}); });
    if (user.window() != "zlec_zam") throw std::runtime_error("the closing form did not open");
    user.choose("opc_ocena", "5-b.zadowolony");
    user.click("bt_rej");
    for (int step = 0; step < 10 && user.window() != "zlec_zam"; ++step) {
        if (user.window() == "message_box") {
            user.answer(true);
        } else if (user.window() == "zaliczki") {
            if (!user.checked("ch_tak")) user.click("ch_tak");
            user.click("bt_rej");
        } else {
            throw std::runtime_error("the closing stopped at " + user.window().toStdString());
        }
    }
    const QStringList said = user.messages();
    const Zlecenia closed = ctx.table<Zlecenia>().match(Zlecenia::by::zlec2, {order.zlecenie}).require();
    if (closed.status != "Z") throw std::runtime_error(qPrintable("the order was not closed: " + said.join(" | ")));
    close_all_windows();
}

struct Figures {
    std::vector<double> bare, through_rules, closing;
};

void one_round(Counter& counter, int round, Figures& figures) {
    const int card = card_for(counter, round);
    const std::vector<db::Sql> statements = record(counter, card);
    figures.bare.push_back(milliseconds_of([&] { replay(counter, statements); }));
    Zlecenia order;
    figures.through_rules.push_back(milliseconds_of([&] { order = register_order(counter, card); }));
    order = counter.station.ctx.table<Zlecenia>().match(Zlecenia::by::zlec2, {order.zlecenie}).require();
    figures.closing.push_back(milliseconds_of([&] { close_order(counter, order); }));
}

void orders_bench(benchmark::State& state, Engine engine) {
    guarded(state, [&] {
        Counter& small = counter(engine, Size::Small);
        Counter& large = counter(engine, Size::Large);
        Figures on_small, on_large;
        one_round(small, 0, on_small);  // what is read once
        one_round(large, 0, on_large);
        on_small = on_large = {};
        for ([[maybe_unused]] auto run : state) {
            for (int round = 1; round <= rounds; ++round) {
                one_round(small, round, on_small);
                one_round(large, round, on_large);
            }
        }
        QStringList misses;
        for (const auto& [size, figures] : {std::pair{Size::Small, &on_small}, {Size::Large, &on_large}}) {
            const double share = median(figures->through_rules) / std::max(median(figures->bare), 0.001);
            state.counters[std::string("register_ms_") + name_of(size)] = median(figures->through_rules);
            state.counters[std::string("bare_ms_") + name_of(size)] = median(figures->bare);
            state.counters[std::string("register_share_") + name_of(size)] = share;
            note_figure(std::string("register_20_lines/") + name_of(engine) + "/" + name_of(size) + "/program:engine",
                        share, worst_engine_share);
            if (share > worst_engine_share) {
                misses << QString("registering costs %1 times the bare engine on the %2 site")
                              .arg(share, 0, 'f', 2)
                              .arg(name_of(size));
            }
        }
        const double ratio = median(on_large.closing) / std::max(median(on_small.closing), 0.001);
        state.counters["close_ms_small"] = median(on_small.closing);
        state.counters["close_ms_large"] = median(on_large.closing);
        state.counters["close_ratio"] = ratio;
        note_figure(std::string("close_order/") + name_of(engine) + "/large:small", ratio, worst_ratio);
        if (ratio > worst_ratio)
            misses << QString("closing costs %1 times as much on the large site").arg(ratio, 0, 'f', 2);
        if (!misses.isEmpty()) state.SkipWithError(qPrintable(misses.join("; ")));
    });
}

const bool registered = [] {
    for (const Engine engine : {Engine::Sqlite, Engine::Postgres}) {
        benchmark::RegisterBenchmark((std::string("orders/") + name_of(engine)).c_str(),
                                     [engine](benchmark::State& state) {
                                         if (engine == Engine::Postgres && !has_postgres()) {
                                             state.SkipWithError("no PostgreSQL server (VUK_BENCH_POSTGRES)");
                                             for ([[maybe_unused]] auto run : state) {
                                             }
                                             return;
                                         }
                                         orders_bench(state, engine);
                                     })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace vuk::test
