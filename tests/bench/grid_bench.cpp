// The lazy grid must cost no more on a million rows than twice what it costs on ten thousand.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <ctime>

#include "kit/base/testing.h"
#include "measuring.h"
#include "platform/base/text.h"
#include "platform/db/maintenance.h"
#include "platform/ui/grid.h"

namespace vuk {
namespace {

constexpr double worst_ratio = 2;
constexpr int rounds = 30;

/// A narrow table, so that the cost of finding rows is not hidden behind that of unpacking them.
struct Card : db::Row {
    QString make;
    QString vin;

    static const db::TableDef& definition() {
        // Must stand before the table, whose column offsets are measured on this object.
        static const Card blank;
        const auto offset = [](const QString& member) {
            return reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&blank);
        };
        static const db::TableDef table{"card",
                                        {{"make", db::Storage::Text, 10, 0, offset(blank.make)},
                                         {"vin", db::Storage::Text, 17, 0, offset(blank.vin)}},
                                        {{"make", {{"make"}}}, {"vin", {{"vin"}}}},
                                        []() -> std::shared_ptr<db::Row> { return std::make_shared<Card>(); }};
        return table;
    }
};

/// Five makes share all rows, which is the hard case for paging by key.
constexpr db::Tag by_make{Card::definition, 0};
// The number is the index's position in definition(): 0 is make, 1 is vin. Reordering the indexes
// there means changing both tags.
constexpr db::Tag by_vin{Card::definition, 1};

// Members are destroyed from the last to the first: the grid, then the table and the database, and
// the folder after them, so nothing still uses the files when it goes.
struct Register {
    explicit Register(int row_count) : size(row_count) {
        db::create_container(folder / "CARDS.DBC", {&Card::definition()});
        cards = database.open(folder / "CARDS.DBC").table<Card>();
        Card card;
        int made = 0;
        // One card is refilled for every call and a null pointer ends the insertion. At made ==
        // size a card is filled once more but not handed over.
        db::insert_rows(cards.any(), [&]() -> db::Row* {
            card = Card();
            card.make = std::array{"FIAT", "FORD", "OPEL", "SKODA", "VOLVO"}[made % 5];
            // 7919 shares no factor with 10,000 or 1,000,000, so every VIN is different: in the
            // small table row 1 gets 7919 and row 2 gets 15838 % 10000 = 5838. The LL is needed
            // because the product passes the range of int in the large table.
            card.vin = vin(made);
            return made++ < size ? &card : nullptr;
        });
        grid.column("Marka", &Card::make);
        grid.column("VIN", &Card::vin);
        // The same size in both registers, so that both paint equally many rows.
        grid.resize(600, 500);
        grid.show();
    }

    /// Scattered over the table, not in entry order.
    QString vin(int index) const { return "VIN" + pad_left(QString::number(index * 7919LL % size), 14, u'0'); }
    // Rounds 0 to 29 give the indexes 17 to 9616, which exist in the small table too. More than 31
    // rounds would go past its end.
    Card any_card(int round) const { return cards.seek(by_vin, {vin(round * 331 + 17)}).require(); }

    int size;
    test::TempFolder folder;
    db::Database database;
    db::Table<Card> cards;
    ui::Grid<Card> grid;
};

using Task = void (*)(Register&, int round);

// Sets the query that seeking and paging then work on, so this task has to run first. Going to the
// last row reaches the far end of the table.
void opening(Register& list, int) {
    list.grid.set_query(list.cards.order_by(by_make));
    list.grid.select_last();
}

void seeking(Register& list, int round) { list.grid.select(list.any_card(round)); }

void paging(Register& list, int round) {
    seeking(list, round);
    for (int page = 0; page < 20; ++page) list.grid.navigate(round % 2 ? Qt::Key_PageUp : Qt::Key_PageDown);
}

// std::clock counts processor time, so waiting for other programs does not weigh in.
double milliseconds(Task task, Register& list, int round) {
    const std::clock_t start = std::clock();
    task(list, round);
    // repaint() paints at once, within the measured time, where update() would leave it to the
    // event loop.
    list.grid.viewport()->repaint();
    return 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC;
}

// For an even count this is the upper of the two middle values: index 15 of 30.
double median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// The two sizes take turns, so that whatever else the machine does weighs on both.
void lazy_grid(benchmark::State& state) {
    Register small(10'000);
    Register large(1'000'000);
    // Deals with the events of showing the windows before anything is timed.
    QCoreApplication::processEvents();
    QString misses;
    for ([[maybe_unused]] auto run : state) {
        for (const auto& [name, task] :
             {std::pair<std::string, Task>{"open", opening}, {"seek", seeking}, {"page", paging}}) {
            std::vector<double> on_small, on_large;
            for (int round = 0; round < rounds; ++round) {
                on_small.push_back(milliseconds(task, small, round));
                on_large.push_back(milliseconds(task, large, round));
            }
            // The floor avoids dividing by zero when the small task is too quick for the clock.
            const double ratio = median(on_large) / std::max(median(on_small), 0.001);
            state.counters[name + "_ms"] = median(on_large);
            state.counters[name + "_ratio"] = ratio;
            // The part after the slash is the kind by which worst_figures groups, so the three
            // tasks compete for one place in the final line.
            test::note_figure("lazy_grid_" + name + "/large:small", ratio, worst_ratio);
            if (ratio > worst_ratio) misses += QString("%1 costs %2 times as much; ").arg(name.c_str()).arg(ratio);
        }
    }
    // Reported after all three tasks, so one miss does not hide the figures of the others.
    if (!misses.isEmpty()) state.SkipWithError(qPrintable(misses));
}
// One iteration, as the body repeats its tasks itself.
BENCHMARK(lazy_grid)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vuk
